/*
 * Runs a test HTTP server on the loopback address. Tests register an Answer for each exact request
 * path with answer(). Each accepted socket collects bytes until a blank line, parse() turns that
 * head into a Request and records it, and respond() writes the registered answer, or a 404 for a
 * path with none. The Kind values make the server misbehave on purpose: short bodies, endless or
 * trickling bodies, redirects, or silence. Nothing moves unless the test's event loop runs.
 */
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace kvarvin {

// A small HTTP server on 127.0.0.1 that answers each path the way a test asks, including the
// ways a real server misbehaves. It runs on the test's own event loop.
class LocalHttpServer : public QObject {
  public:
    enum class Kind {
        Body,      // 200 with the body and its length
        Status,    // `status` with the body
        Cut,       // announces the body's length, sends half of it, closes
        Endless,   // 200, sends until the client stops reading (`length` announced if set)
        Slow,      // 200 with the length, one byte a second
        Redirect,  // 302 to `location`
        Silent,    // reads the request and never answers
    };
    // Which fields are used depends on kind: body for Body, Status, Cut and Slow, status only for
    // Status, location only for Redirect, and length only for Endless. contentType is sent for
    // Body, Cut, Endless and Slow.
    struct Answer {
        Kind kind = Kind::Body;
        QByteArray body;
        int status = 200;
        QByteArray location;
        QByteArray contentType = "application/octet-stream";
        // Negative means Endless sends no Content-Length header.
        qint64 length = -1;
    };
    static Answer body(QByteArray body, QByteArray type = "application/octet-stream") {
        Answer a;
        a.body = std::move(body);
        a.contentType = std::move(type);
        return a;
    }
    // Shared base for status, redirect and endless; it keeps the default status and content type.
    static Answer with(Kind kind, QByteArray body = {}) {
        Answer a;
        a.kind = kind;
        a.body = std::move(body);
        return a;
    }
    static Answer status(int status, QByteArray body) {
        Answer a = with(Kind::Status, std::move(body));
        a.status = status;
        return a;
    }
    static Answer redirect(QByteArray location) {
        Answer a = with(Kind::Redirect);
        a.location = std::move(location);
        return a;
    }
    static Answer endless(qint64 announcedLength = -1) {
        Answer a = with(Kind::Endless);
        a.length = announcedLength;
        return a;
    }

    struct Request {
        QByteArray path;
        QByteArray accept;
        QByteArray userAgent;
    };

    LocalHttpServer() {
        // With no port given, listen takes a free one, which url() reads back.
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            // Drains every pending connection per signal, since several may be queued when it
            // fires.
            while (QTcpSocket* socket = server_.nextPendingConnection())
                serve(socket);
        });
    }

    // The address of `path` on this server ("/sap/ruredevazuz/").
    QUrl url(const QByteArray& path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2")
                        .arg(server_.serverPort())
                        .arg(QString::fromLatin1(path)));
    }

    // A later answer for the same path replaces the earlier one; tests use this to override a file
    // that serveFirst already registered.
    void answer(const QByteArray& path, Answer answer) { answers_[path] = std::move(answer); }
    // Every parsed request head in arrival order, including those that got a 404.
    const QList<Request>& requests() const { return requests_; }

  private:
    void serve(QTcpSocket* socket) {
        // Parenting the socket to the server ends its life with the server even if the client
        // never disconnects.
        socket->setParent(this);
        // Shared buffer that keeps a partial head between readyRead signals.
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
            // One connection may carry one request after another.
            request->append(socket->readAll());
            // Bytes after the blank line are kept as the start of the next request head.
            for (qsizetype end; (end = request->indexOf("\r\n\r\n")) >= 0;) {
                const QByteArray head = request->left(end);
                // The extra 4 drops the CRLFCRLF itself.
                request->remove(0, end + 4);
                respond(socket, parse(head));
            }
        });
        // deleteLater instead of an immediate delete, because the signal comes from the socket
        // itself.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    // Splits on \n only, so each line keeps its trailing \r, which trimmed() strips from header
    // values. The path is the request line's second word, so "GET /a.htm HTTP/1.1" gives "/a.htm".
    Request parse(const QByteArray& text) {
        Request r;
        const QList<QByteArray> lines = text.split('\n');
        r.path = lines.value(0).split(' ').value(1);
        for (const QByteArray& line : lines) {
            const QByteArray lower = line.toLower();
            // Header names match in any case; mid(7) and mid(11) cut the name from the original
            // line, so the value keeps its case.
            if (lower.startsWith("accept:"))
                r.accept = line.mid(7).trimmed();
            if (lower.startsWith("user-agent:"))
                r.userAgent = line.mid(11).trimmed();
        }
        requests_.append(r);
        return r;
    }

    void respond(QTcpSocket* socket, const Request& request) {
        // Unregistered paths get a 404 whose Content-Length of 9 is the length of "not found".
        if (!answers_.contains(request.path)) {
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot found");
            return;
        }
        const Answer a = answers_[request.path];
        // Taken from the whole body even for Cut, so that header promises twice what Cut sends.
        const QByteArray length = "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n";
        const QByteArray type = "Content-Type: " + a.contentType + "\r\n";
        switch (a.kind) {
            case Kind::Body:
                socket->write("HTTP/1.1 200 OK\r\n" + type + length + "\r\n" + a.body);
                break;
            case Kind::Status:
                socket->write("HTTP/1.1 " + QByteArray::number(a.status) + " Answer\r\n" + length +
                              "\r\n" + a.body);
                break;
            case Kind::Cut:
                socket->write("HTTP/1.1 200 OK\r\n" + type + length + "\r\n" +
                              a.body.left(a.body.size() / 2));
                // flush pushes the half body out, and disconnectFromHost then closes the
                // connection, leaving the client short of the announced length.
                socket->flush();
                socket->disconnectFromHost();
                break;
            case Kind::Endless: {
                const QByteArray announced =
                    a.length < 0 ? QByteArray()
                                 : "Content-Length: " + QByteArray::number(a.length) + "\r\n";
                // Connection: close and, by default, no length, so the body has no end but the
                // connection's.
                socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n" + type + announced +
                              "\r\n");
                const QByteArray block(64 * 1024, 'x');
                auto feed = [socket, block] {
                    // Keeps up to four 64 KiB blocks queued; each bytesWritten tops the queue up,
                    // so data keeps coming for as long as the client reads.
                    while (socket->bytesToWrite() < 4 * block.size())
                        socket->write(block);
                };
                connect(socket, &QTcpSocket::bytesWritten, socket, feed);
                feed();
                break;
            }
            case Kind::Slow: {
                socket->write("HTTP/1.1 200 OK\r\n" + type + length + "\r\n");
                // Parented to the socket, so the timer goes away with the connection.
                auto* timer = new QTimer(socket);
                // Bytes sent so far, shared with the timer lambda; a 100-byte body takes about 100
                // s.
                auto sent = std::make_shared<int>(0);
                connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body = a.body] {
                    if (*sent < body.size())
                        socket->write(body.mid((*sent)++, 1));
                    else
                        timer->stop();
                });
                timer->start(1000);
                break;
            }
            case Kind::Redirect:
                // location is sent as given, so it may be absolute, relative or a file: URL.
                socket->write("HTTP/1.1 302 Found\r\nLocation: " + a.location +
                              "\r\nContent-Length: 0\r\n\r\n");
                break;
            case Kind::Silent:
                // parse() has already recorded the request; nothing is written, so only the
                // client's own limits end the wait.
                break;
        }
    }

    QTcpServer server_;
    // Keyed by the exact request path.
    QMap<QByteArray, Answer> answers_;
    QList<Request> requests_;
};

}  // namespace kvarvin
