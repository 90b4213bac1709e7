#include "gui/qt_platform_services.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QTest>
#include <QUrl>

#include "core/file_io.h"
#include "online/addresses.h"
#include "online/content_refresh.h"
#include "online/local_http_server.h"
#include "online/page_fetch.h"
#include "support/test_folder.h"

namespace kvarvin {
namespace {

// Stands in for the browser: every scheme the program could hand over ends up here.
class BrowserStandIn : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public slots:
    void open(const QUrl& url) { opened.append(url); }
};

const char* const kSchemes[] = {"http", "https", "file", "ftp", "mailto", "javascript", "smb"};

TEST(QtPlatformServicesTest, OnlyWebAddressesReachTheBrowser) {
    BrowserStandIn browser;
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &browser, "open");
    QtPlatformServices platform;
    for (const char* address :
         {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@example.org", "ftp://example.org/",
          "smb://server/share", "http://", "/etc/passwd", ""})
        platform.openAddress(QString::fromLatin1(address));
    // If an address got through, the message names the first one.
    EXPECT_TRUE(browser.opened.isEmpty()) << browser.opened.value(0).toString().toStdString();
    platform.openAddress(addresses::kHomePage);
    // Spaces around the address are trimmed away, and the loopback host is accepted.
    platform.openAddress(QStringLiteral(" http://127.0.0.1/page "));
    EXPECT_EQ(browser.opened, (QList<QUrl>{QUrl(addresses::kHomePage),
                                           QUrl(QStringLiteral("http://127.0.0.1/page"))}));
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

// KVARVIN_CONTENT_URL names the server for the refresh and the web panel; empty, it keeps the
// program off the network.
TEST(QtPlatformServicesTest, TheContentVariableNamesTheServerOrTurnsItOff) {
    TestFolder folder("kvarvin-platform-");
    LocalHttpServer server;
    for (const char* name : kContentFiles)
        server.answer(QByteArray("/mirror/") + name, LocalHttpServer::body(name));
    server.answer("/mirror/panel.htm", LocalHttpServer::body("<p>panel</p>", "text/html"));
    QtPlatformServices platform;
    QObject receiver;
    QString panel;
    auto fetchPanel = [&] {
        panel.clear();
        platform.fetchWebPanelPage(&receiver, [&panel](const QString& html) { panel = html; });
        // The fetch is asynchronous, so the event loop runs until the callback fills the panel or
        // three seconds pass.
        EXPECT_TRUE(QTest::qWaitFor([&panel] { return !panel.isEmpty(); }, 3000));
    };

    qputenv(addresses::kContentAddressVariable, server.url("/mirror").toEncoded());
    EXPECT_TRUE(platform.refreshContent(folder.path()));
    // Each file the server sends holds its own name, so this shows the refresh stored it.
    EXPECT_EQ(readFileBytes(folder.path() / kContentFolderName / "6.bmp"), "6.bmp");
    fetchPanel();
    EXPECT_EQ(panel, QStringLiteral("<p>panel</p>"));
    EXPECT_EQ(server.requests().size(), 9);

    qputenv(addresses::kContentAddressVariable, QByteArray());
    EXPECT_FALSE(platform.refreshContent(folder.path()));
    fetchPanel();
    EXPECT_EQ(panel, kPageUnavailableNotice);
    // The count stays at 9 because with the variable empty neither the refresh nor the panel fetch
    // sent a request.
    EXPECT_EQ(server.requests().size(), 9);
    qunsetenv(addresses::kContentAddressVariable);
}

}  // namespace
}  // namespace kvarvin

#include "qt_platform_services_test.moc"
