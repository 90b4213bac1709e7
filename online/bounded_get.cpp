#include "online/bounded_get.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "online/addresses.h"

namespace kvarvin {
namespace {

constexpr int kStatusOk = 200;
// Reading in slices keeps memory flat and lets the size cap act before a large body piles up.
constexpr qint64 kReadSlice = 64 * 1024;

int statusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool isRedirect(int status) {
    return status >= 300 && status < 400;
}

}  // namespace

void BoundedGet::setContentRequestHeaders(QNetworkRequest& request) {
    request.setRawHeader("Accept", "text/html, */*");
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QByteArrayLiteral("Mozilla/3.0 (compatible; Indy Library)"));
}

BoundedGet::BoundedGet(QNetworkAccessManager& network, const QUrl& address, QIODevice& sink,
                       const FetchLimits& limits, QObject* parent)
    : QObject(parent), network_(network), sink_(sink), limits_(limits) {
    connectTimer_.setSingleShot(true);
    transferTimer_.setSingleShot(true);
    connect(&connectTimer_, &QTimer::timeout, this, &BoundedGet::fail);
    connect(&transferTimer_, &QTimer::timeout, this, &BoundedGet::fail);

    if (!addresses::isWebAddress(address)) {
        // Reported from the event loop, like every other outcome.
        QMetaObject::invokeMethod(this, &BoundedGet::fail, Qt::QueuedConnection);
        return;
    }
    send(address);
    transferTimer_.start(limits.transfer);
}

void BoundedGet::send(const QUrl& address) {
    QNetworkRequest request(address);
    setContentRequestHeaders(request);
    // Each redirect gets a reply of its own: a reply that follows redirects itself may mix the
    // redirect's headers (its Content-Length among them) into those of the final answer.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);

    reply_ = network_.get(request);
    reply_->setReadBufferSize(kReadSlice);
    connect(reply_, &QNetworkReply::requestSent, &connectTimer_, &QTimer::stop);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &BoundedGet::onMetaData);
    connect(reply_, &QNetworkReply::readyRead, this, &BoundedGet::onReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &BoundedGet::onFinished);
    connectTimer_.start(limits_.connect);  // each address may be another server
}

BoundedGet::~BoundedGet() {
    done_ = true;
    dropReply();
}

// Nothing more of the reply reaches this request; a reply still under way stops.
void BoundedGet::dropReply() {
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
        reply_ = nullptr;
    }
}

void BoundedGet::onMetaData() {
    const int status = statusOf(*reply_);
    if (isRedirect(status))
        return;  // a redirect: followed once it has finished
    contentType_ = reply_->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    if (status != kStatusOk || (length.isValid() && length.toLongLong() > limits_.maxBytes))
        fail();
}

void BoundedGet::onReadyRead() {
    if (done_ || !reply_)
        return;
    if (statusOf(*reply_) != kStatusOk) {
        reply_->readAll();  // a redirect's or an error's own body is not content
        return;
    }
    while (reply_ && reply_->bytesAvailable() > 0) {
        const QByteArray slice = reply_->read(kReadSlice);
        received_ += slice.size();
        if (received_ > limits_.maxBytes || sink_.write(slice) != slice.size()) {
            fail();
            return;
        }
    }
}

void BoundedGet::follow() {
    const QUrl target = reply_->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    const QUrl next = reply_->url().resolved(target);
    if (target.isEmpty() || ++redirects_ > limits_.maxRedirects || !addresses::isWebAddress(next)) {
        fail();
        return;
    }
    dropReply();
    send(next);
}

void BoundedGet::onFinished() {
    if (done_ || !reply_)
        return;
    onReadyRead();
    if (done_)
        return;
    if (isRedirect(statusOf(*reply_))) {
        follow();
        return;
    }
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    const bool complete = !length.isValid() || length.toLongLong() == received_;
    finish(reply_->error() == QNetworkReply::NoError && statusOf(*reply_) == kStatusOk && complete);
}

void BoundedGet::fail() {
    finish(false);
}

void BoundedGet::finish(bool ok) {
    if (done_)
        return;
    done_ = true;
    connectTimer_.stop();
    transferTimer_.stop();
    dropReply();
    emit finished(ok);
}

}  // namespace kvarvin
