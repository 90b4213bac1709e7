#include "gui/qt_platform_services.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include "online/addresses.h"
#include "online/content_refresh.h"
#include "online/page_fetch.h"

namespace kvarvin {
namespace {

const QString kBoxTitle = QStringLiteral("Кварвин");

}  // namespace

void QtPlatformServices::showInformation(const QString& text, QPoint topLeft) {
    QMessageBox box(QMessageBox::Information, kBoxTitle, text, QMessageBox::Ok);
    box.move(topLeft);  // an explicit position keeps the box where the caller put it
    box.exec();
}

void QtPlatformServices::showError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, kBoxTitle, text, QMessageBox::Ok);
    box.exec();
}

void QtPlatformServices::openAddress(const QString& address) {
    // Addresses come from downloaded content too: nothing but a web page reaches the browser.
    const QUrl url(address.trimmed());
    if (addresses::isWebAddress(url))
        QDesktopServices::openUrl(url);
}

void QtPlatformServices::click() {
    clickSound_.play();
}

bool QtPlatformServices::refreshContent(const std::filesystem::path& folder) {
    const std::optional<QUrl> server = addresses::contentServerFolder();
    return server && RefreshContent(*server, folder);
}

void QtPlatformServices::fetchWebPanelPage(QObject* receiver,
                                           std::function<void(const QString& html)> shown) {
    FetchPage(addresses::webPanelPage(), receiver, std::move(shown));
}

}  // namespace kvarvin
