#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <chrono>

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace kvarvin {

// How long and how much one request may take, whatever the server does.
struct FetchLimits {
    // Until the request has been sent: a server that never accepts ends here.
    std::chrono::milliseconds connect{1500};
    // From the request to the last byte of the body.
    std::chrono::milliseconds transfer{2500};
    // A larger body fails the request.
    qint64 maxBytes = 4 * 1024 * 1024;
    // Redirects followed, each only to an http or https address.
    int maxRedirects = 3;
};

// One GET whose body is written into `sink` as it arrives; `finished(true)` once the whole body
// has arrived with status 200 and went into the sink, `finished(false)` on anything else
// (error status, refused or cut connection, time-out, size cap, redirect elsewhere). The
// caller keeps or discards what the sink holds. Emits `finished` exactly once.
class BoundedGet : public QObject {
    Q_OBJECT
  public:
    BoundedGet(QNetworkAccessManager& network, const QUrl& address, QIODevice& sink,
               const FetchLimits& limits, QObject* parent = nullptr);
    ~BoundedGet() override;

    // The request's headers: what the content server has always been sent.
    static void setContentRequestHeaders(QNetworkRequest& request);
    // The Content-Type header of the answer, once it has come.
    const QByteArray& contentType() const { return contentType_; }

  signals:
    void finished(bool ok);

  private:
    void send(const QUrl& address);
    void onMetaData();
    void onReadyRead();
    void follow();
    void dropReply();
    void onFinished();
    void fail();
    void finish(bool ok);

    QNetworkAccessManager& network_;
    QPointer<QNetworkReply> reply_;
    QIODevice& sink_;
    FetchLimits limits_;
    QTimer connectTimer_;
    QTimer transferTimer_;
    QByteArray contentType_;
    qint64 received_ = 0;
    int redirects_ = 0;
    bool done_ = false;
};

}  // namespace kvarvin
