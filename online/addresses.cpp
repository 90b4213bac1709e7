/*
 * Works out the content server folder and the web panel page from an optional environment
 * variable, and checks that an address is http or https with a host. An unset variable gives the
 * built-in addresses; a set but blank one gives nothing, which keeps the program off the network.
 */
#include "online/addresses.h"

#include <QtGlobal>

namespace kvarvin::addresses {
namespace {

std::optional<QByteArray> variable() {
    // Tells an unset variable apart from a set but empty one, which qgetenv alone does not.
    if (!qEnvironmentVariableIsSet(kContentAddressVariable))
        return std::nullopt;
    return qgetenv(kContentAddressVariable);
}

// A folder address ends in "/", so that file names resolve inside it.
QUrl asFolder(QUrl url) {
    if (!url.path().endsWith(QLatin1Char('/')))
        url.setPath(url.path() + QLatin1Char('/'));
    return url;
}

}  // namespace

std::optional<QUrl> contentServerFolder(const std::optional<QByteArray>& value) {
    if (!value)
        return QUrl(kContentServerFolder);
    const QByteArray text = value->trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // StrictMode makes a malformed value an invalid address rather than a repaired one.
    return asFolder(QUrl(QString::fromUtf8(text), QUrl::StrictMode));
}

std::optional<QUrl> webPanelPage(const std::optional<QByteArray>& value) {
    if (!value)
        return QUrl(kWebPanelPage);
    const std::optional<QUrl> folder = contentServerFolder(value);
    if (!folder)
        return std::nullopt;
    return folder->resolved(QUrl(kWebPanelPageOnMirror));
}

std::optional<QUrl> contentServerFolder() {
    return contentServerFolder(variable());
}

std::optional<QUrl> webPanelPage() {
    return webPanelPage(variable());
}

bool isWebAddress(const QUrl& address) {
    const QString scheme = address.scheme().toLower();
    return address.isValid() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !address.host().isEmpty();
}

bool isWebAddress(const QString& address) {
    return isWebAddress(QUrl(address.trimmed(), QUrl::StrictMode));
}

}  // namespace kvarvin::addresses
