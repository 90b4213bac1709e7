/*
 * Tests FetchPage. The fetch helper calls it with a receiver object and a callback, checks that
 * the callback has not run before control returns to the event loop, then spins the loop until the
 * page arrives or the wait ends. The checks cover decoding a page by its charset, getting
 * kPageUnavailableNotice exactly once for each kind of failure within a time bound, and getting no
 * callback once the receiver has been destroyed.
 */
#include "online/page_fetch.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <chrono>
#include <memory>

#include "local_http_server.h"

namespace kvarvin {
namespace {

using namespace std::chrono_literals;
using Kind = LocalHttpServer::Kind;

// Counts the callbacks as well as keeping the last HTML, so a page shown twice is caught.
struct Shown {
    int times = 0;
    QString html;
};

// Fetches and waits until the page is shown or `wait` has passed.
Shown fetch(const std::optional<QUrl>& address, const FetchLimits& limits = {},
            std::chrono::milliseconds wait = 3000ms) {
    // Stays alive for the whole wait, so the callback's receiver still exists when the page
    // arrives.
    QObject receiver;
    Shown shown;
    FetchPage(
        address, &receiver,
        [&shown](const QString& html) {
            ++shown.times;
            shown.html = html;
        },
        limits);
    EXPECT_EQ(shown.times, 0);  // never before the caller has gone back to the event loop
    // qWaitFor spins the event loop, which lets both the server and FetchPage run; it returns
    // false if the wait ends first.
    EXPECT_TRUE(
        QTest::qWaitFor([&shown] { return shown.times > 0; }, static_cast<int>(wait.count())));
    return shown;
}

TEST(PageFetchTest, ShowsThePageInItsOwnCharset) {
    LocalHttpServer server;
    const QByteArray cp1251Page = "<p>\xD1\xF2\xE0\xF2\xE8\xF1\xF2\xE8\xEA\xE0</p>";  // Статистика
    server.answer("/header.htm",
                  LocalHttpServer::body(cp1251Page, "text/html; charset=windows-1251"));
    // Here the charset appears only in the meta tag, while the header says text/html with no
    // charset.
    server.answer("/meta.htm",
                  LocalHttpServer::body("<meta http-equiv=\"Content-Type\" content=\"text/html; "
                                        "charset=windows-1251\">" +
                                            cp1251Page,
                                        "text/html"));
    // No charset anywhere: the UTF-8 bytes must still come out as the same text.
    server.answer("/utf8.htm",
                  LocalHttpServer::body(QStringLiteral("<p>Статистика</p>").toUtf8(), "text/html"));
    for (const char* path : {"/header.htm", "/meta.htm", "/utf8.htm"}) {
        SCOPED_TRACE(path);
        const Shown shown = fetch(server.url(path));
        EXPECT_EQ(shown.times, 1);
        EXPECT_TRUE(shown.html.contains(QStringLiteral("<p>Статистика</p>")))
            << shown.html.toStdString();
    }
    // All three fetches go to this server; only the last request's header is checked.
    EXPECT_EQ(server.requests().last().userAgent, "Mozilla/3.0 (compatible; Indy Library)");
}

TEST(PageFetchTest, AnythingButThePageShowsTheLocalNotice) {
    LocalHttpServer server;
    server.answer("/slow.htm", LocalHttpServer::with(Kind::Slow, QByteArray(100, 's')));
    server.answer("/big.htm", LocalHttpServer::endless());
    server.answer("/file.htm", LocalHttpServer::redirect("file:///etc/passwd"));
    // Short transfer time and small size cap, so the slow and endless answers fail inside the 1500
    // ms bound.
    FetchLimits quick;
    quick.transfer = 500ms;
    quick.maxBytes = 64 * 1024;
    const struct {
        const char* name;
        std::optional<QUrl> address;
    } cases[] = {
        {"no address (network off)", std::nullopt},
        {"not a web address", QUrl(QStringLiteral("file:///etc/passwd"))},
        {"not found", server.url("/missing.htm")},
        {"too slow", server.url("/slow.htm")},
        {"too big", server.url("/big.htm")},
        {"redirect to a file", server.url("/file.htm")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QElapsedTimer clock;
        clock.start();
        const Shown shown = fetch(c.address, quick);
        EXPECT_EQ(shown.times, 1);
        // Every failure, including having no address at all, shows the same notice in place of the
        // page.
        EXPECT_EQ(shown.html, kPageUnavailableNotice);
        EXPECT_LT(clock.elapsed(), 1500);
    }
}

TEST(PageFetchTest, AGoneReceiverGetsNothingAndEndsTheRequest) {
    LocalHttpServer server;
    // Three bytes at one a second would finish in about 3 s, within the 3.5 s wait below, if the
    // request were not ended.
    server.answer("/slow.htm", LocalHttpServer::with(Kind::Slow, QByteArray(3, 's')));
    int shown = 0;
    auto receiver = std::make_unique<QObject>();
    FetchPage(server.url("/slow.htm"), receiver.get(), [&shown](const QString&) { ++shown; });
    QTest::qWait(200);
    // The receiver is destroyed while the body is still trickling in.
    receiver.reset();
    QTest::qWait(3500);
    EXPECT_EQ(shown, 0);
    // A single request shows the fetch was not tried again after the receiver went away.
    EXPECT_EQ(server.requests().size(), 1);
}

}  // namespace
}  // namespace kvarvin
