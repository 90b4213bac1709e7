#include "online/page_fetch.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <memory>

#include "core/cp1251.h"

namespace kvarvin {
namespace {

// One page on its way: lives as a child of the receiver, so that it ends with it.
class PageFetch : public QObject {
  public:
    PageFetch(const QUrl& address, QObject* receiver, std::function<void(const QString&)> shown,
              const FetchLimits& limits)
        : QObject(receiver), shown_(std::move(shown)) {
        network_.setProxy(QNetworkProxy::NoProxy);
        buffer_.open(QIODevice::WriteOnly);
        get_ = std::make_unique<BoundedGet>(network_, address, buffer_, limits);
        connect(get_.get(), &BoundedGet::finished, this, [this](bool ok) {
            const QString html =
                ok ? PageText(buffer_.data(), get_->contentType()) : kPageUnavailableNotice;
            auto shown = std::move(shown_);
            deleteLater();
            shown(html);
        });
    }

  private:
    // Ends first: the request lets go of the buffer before the buffer and the network go.
    QNetworkAccessManager network_;
    QBuffer buffer_;
    std::function<void(const QString&)> shown_;
    std::unique_ptr<BoundedGet> get_;
};

QByteArray charsetOf(const QByteArray& text) {
    static const QRegularExpression charset(
        QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_.:-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = charset.match(QString::fromLatin1(text));
    return match.hasMatch() ? match.captured(1).toLatin1().toLower() : QByteArray();
}

}  // namespace

QString PageText(const QByteArray& body, const QByteArray& contentType) {
    QByteArray charset = charsetOf(contentType);
    if (charset.isEmpty())
        charset = charsetOf(body.left(1024));
    if (charset.isEmpty() || charset == "utf-8" || charset == "utf8")
        return QString::fromUtf8(body);
    if (charset == "windows-1251" || charset == "cp1251")
        return QString::fromStdString(cp1251ToUtf8(std::string_view(body.data(), body.size())));
    return QString::fromLatin1(body);
}

void FetchPage(const std::optional<QUrl>& address, QObject* receiver,
               std::function<void(const QString& html)> shown, const FetchLimits& limits) {
    // Without an address the request fails at once, and the notice still comes later.
    new PageFetch(address.value_or(QUrl()), receiver, std::move(shown), limits);
}

}  // namespace kvarvin
