/*
 * Tests RefreshContent against a LocalHttpServer. The fixture fills the content folder with "old
 * <name>" files, and each test serves chosen files as "new <name>" and runs a refresh. It then
 * checks each file's bytes, the requests the server saw, and that the folder holds only its eight
 * files. Files are fetched in kContentFiles order. The tests expect a failure to stop the refresh:
 * files before it are already replaced, the failing file and those after it keep their old bytes,
 * and later files are never requested. Time bounds check that each refresh ends within its
 * RefreshLimits.
 */
#include "online/content_refresh.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <chrono>
#include <filesystem>
#include <string>

#include "core/file_io.h"
#include "local_http_server.h"
#include "support/test_folder.h"

namespace kvarvin {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Kind = LocalHttpServer::Kind;

// Folder path on the test server; each file name is appended to it, and the request paths in the
// checks are built the same way.
const QByteArray kFolderPath = "/sap/ruredevazuz/";

class ContentRefreshTest : public ::testing::Test {
  protected:
    // Every content file holds "old <name>" before the refresh.
    void SetUp() override {
        fs::create_directories(content_);
        // Rewriting every file restores the old state when SetUp is called again inside a test.
        for (const char* name : kContentFiles)
            replaceFileAtomically(content_ / name, oldContent(name), name);
    }

    static std::string oldContent(const char* name) { return std::string("old ") + name; }
    static QByteArray newContent(const char* name) { return QByteArray("new ") + name; }
    std::string file(const char* name) const {
        // A missing file reads as "<missing>", which equals neither old nor new content, so a
        // deleted file fails the comparison.
        return readFileBytes(content_ / name).value_or("<missing>");
    }
    // Serves the first `count` files of the order with their new content.
    void serveFirst(std::size_t count) {
        // Follows kContentFiles order: with count 3, test.ini, sap.ini and 1.bmp are answered and
        // every later path gets the server's 404.
        for (std::size_t i = 0; i < count; ++i)
            server_.answer(kFolderPath + kContentFiles[i],
                           LocalHttpServer::body(newContent(kContentFiles[i])));
    }
    bool refresh(const RefreshLimits& limits = {}) {
        // The test folder is passed, not content_; the tests show the files landing under
        // kContentFolderName beneath it.
        return RefreshContent(server_.url(kFolderPath), folder_.path(), limits);
    }
    // Nothing but the eight content files: no temporary file is left behind.
    std::size_t filesInContentFolder() const {
        // A temporary file left beside the content files would raise the count above eight.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(content_), {}));
    }

    // Declared before content_ so it is built first, because content_ is computed from its path.
    TestFolder folder_{"kvarvin-refresh-"};
    const fs::path content_ = folder_.path() / kContentFolderName;
    // Shared server for the simpler tests; the misbehaving-server test makes a fresh one for each
    // case.
    LocalHttpServer server_;
};

TEST_F(ContentRefreshTest, ReplacesAllEightFilesInOrderWithTheContentServersHeaders) {
    fs::remove_all(content_);  // a missing folder is made again
    serveFirst(kContentFiles.size());
    EXPECT_TRUE(refresh());
    for (const char* name : kContentFiles)
        EXPECT_EQ(file(name), newContent(name).toStdString()) << name;
    // Eight requests, one per file, show that no file was fetched twice or skipped.
    ASSERT_EQ(server_.requests().size(), 8);
    for (std::size_t i = 0; i < kContentFiles.size(); ++i) {
        const auto& request = server_.requests()[static_cast<qsizetype>(i)];
        EXPECT_EQ(request.path, kFolderPath + kContentFiles[i]);
        // Every request must carry exactly these Accept and User-Agent values, as the server
        // parsed them from the request head.
        EXPECT_EQ(request.accept, "text/html, */*");
        EXPECT_EQ(request.userAgent, "Mozilla/3.0 (compatible; Indy Library)");
    }
}

TEST_F(ContentRefreshTest, StopsAtTheFirstFileTheServerDoesNotAnswer) {
    serveFirst(3);  // test.ini, sap.ini, 1.bmp; 2.bmp is not found
    EXPECT_FALSE(refresh());
    for (const char* name : {"test.ini", "sap.ini", "1.bmp"})
        EXPECT_EQ(file(name), newContent(name).toStdString()) << name;
    for (const char* name : {"2.bmp", "3.bmp", "4.bmp", "5.bmp", "6.bmp"})
        EXPECT_EQ(file(name), oldContent(name)) << name;
    EXPECT_EQ(server_.requests().size(), 4);  // nothing asked after 2.bmp
    // The old files after 2.bmp remain and no partial download sits beside them.
    EXPECT_EQ(filesInContentFolder(), 8u);
}

TEST_F(ContentRefreshTest, FollowsAFewRedirectsWithinTheWeb) {
    serveFirst(kContentFiles.size());
    // sap.ini redirects to an absolute URL. 1.bmp below takes three hops: a relative path that
    // resolves from /sap/ruredevazuz/ to /sap/moved/1.bmp, then a root-relative path, then an
    // absolute URL.
    server_.answer(kFolderPath + "sap.ini",
                   LocalHttpServer::redirect(server_.url("/moved/sap.ini").toEncoded()));
    server_.answer("/moved/sap.ini", LocalHttpServer::body("moved sap.ini"));
    // As many hops as allowed, each Location written another way.
    server_.answer(kFolderPath + "1.bmp", LocalHttpServer::redirect("../moved/1.bmp"));
    server_.answer("/sap/moved/1.bmp", LocalHttpServer::redirect("/final/1.bmp"));
    server_.answer("/final/1.bmp",
                   LocalHttpServer::redirect(server_.url("/last/1.bmp").toEncoded()));
    server_.answer("/last/1.bmp", LocalHttpServer::body("moved 1.bmp"));
    EXPECT_TRUE(refresh());
    EXPECT_EQ(file("sap.ini"), "moved sap.ini");
    EXPECT_EQ(file("1.bmp"), "moved 1.bmp");
    // 2.bmp shows that the refresh went on after the redirected files.
    EXPECT_EQ(file("2.bmp"), newContent("2.bmp").toStdString());
}

// Whatever the server does with 1.bmp, that file keeps its old bytes, the files before it are
// new, the files after it are not asked for, and the refresh ends within its bounds.
TEST_F(ContentRefreshTest, AMisbehavingServerNeverDamagesAFileAndEndsInTime) {
    // Tight limits so that each failure below is reached fast; the whole refresh is cut at 1200
    // ms.
    RefreshLimits quick;
    quick.file.connect = 600ms;
    quick.file.transfer = 900ms;
    quick.file.maxBytes = 64 * 1024;
    quick.whole = 1200ms;
    const QByteArray bmp = kFolderPath + "1.bmp";
    // Each case gives an answer for 1.bmp, the limits to use and the time the refresh must end
    // within. The bound is 500 ms where the failure shows at once and 1500 ms where a 900 ms or
    // 1200 ms limit must run out first. The case with usual bounds allows 3000 ms.
    const struct {
        const char* name;
        LocalHttpServer::Answer answer;
        RefreshLimits limits;
        std::chrono::milliseconds bound;
    } cases[] = {
        {"error status with a body", LocalHttpServer::status(500, "server error page"), quick,
         500ms},
        {"transfer cut half-way", LocalHttpServer::with(Kind::Cut, QByteArray(4000, 'c')), quick,
         500ms},
        {"body over the size cap", LocalHttpServer::body(QByteArray(64 * 1024 + 1, 'b')), quick,
         500ms},
        {"endless body", LocalHttpServer::endless(), quick, 1500ms},
        {"a gigabyte announced", LocalHttpServer::endless(1LL << 30), quick, 500ms},
        {"one byte a second", LocalHttpServer::with(Kind::Slow, QByteArray(100, 's')), quick,
         1500ms},
        {"one byte a second, usual bounds",
         LocalHttpServer::with(Kind::Slow, QByteArray(100, 's')),
         {},
         3000ms},
        {"never answers", LocalHttpServer::with(Kind::Silent), quick, 1500ms},
        {"redirect to a local file", LocalHttpServer::redirect("file:///etc/passwd"), quick, 500ms},
        {"redirect in a circle", LocalHttpServer::redirect(bmp), quick, 500ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets test.ini and sap.ini, which the previous case made new, back to their old
        // content.
        SetUp();
        // A new server per case keeps one case's answers and recorded requests out of the next.
        LocalHttpServer server;
        // Only test.ini and sap.ini are served normally; 1.bmp, the third file, gets the case's
        // answer.
        for (std::size_t i = 0; i < 2; ++i)
            server.answer(kFolderPath + kContentFiles[i],
                          LocalHttpServer::body(newContent(kContentFiles[i])));
        server.answer(bmp, c.answer);
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(RefreshContent(server.url(kFolderPath), folder_.path(), c.limits));
        // elapsed() is in milliseconds, the same unit as bound.count().
        EXPECT_LT(clock.elapsed(), c.bound.count());
        EXPECT_EQ(file("sap.ini"), "new sap.ini");
        for (const char* name : {"1.bmp", "2.bmp", "6.bmp"})
            EXPECT_EQ(file(name), oldContent(name)) << name;
        EXPECT_EQ(filesInContentFolder(), 8u);
        // 2.bmp follows 1.bmp, so any request for it would mean the refresh continued after a
        // failure.
        for (const auto& request : server.requests())
            EXPECT_NE(request.path, kFolderPath + "2.bmp");
    }
}

TEST_F(ContentRefreshTest, ARefusedConnectionEndsAtOnce) {
    const QUrl nobody = server_.url(kFolderPath);
    QUrl refused = nobody;
    {
        QTcpServer closed;  // a port that was free a moment ago and now refuses
        closed.listen(QHostAddress::LocalHost);
        // The QTcpServer is destroyed at the closing brace, so its port refuses the connection
        // RefreshContent makes.
        refused.setPort(closed.serverPort());
    }
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(RefreshContent(refused, folder_.path()));
    // A refused connection must end far sooner than any timeout would.
    EXPECT_LT(clock.elapsed(), 500);
    for (const char* name : kContentFiles)
        EXPECT_EQ(file(name), oldContent(name)) << name;
}

}  // namespace
}  // namespace kvarvin
