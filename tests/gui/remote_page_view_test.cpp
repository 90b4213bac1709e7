#include "gui/remote_page_view.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QTextDocument>

#include "support/recording_platform.h"

namespace kvarvin {
namespace {

// A page from the web names a local picture and links to a web page and to a local file.
TEST(RemotePageViewTest, ShowsThePageWithoutReadingLocalFilesAndSendsLinksToTheBrowser) {
    const QString picture = QStringLiteral(KVARVIN_ASSETS "/picture/home.png");
    RecordingPlatform platform;
    platform.webPanelPage = QStringLiteral(
                                "<p>Статистика</p><img src=\"%1\">"
                                "<p><a href=\"https://example.org/stat\">web</a></p>")
                                .arg(picture);
    RemotePageView view(platform);
    view.resize(150, 170);
    view.showWebPanelPage();
    EXPECT_EQ(platform.webPanelFetches, 1);
    EXPECT_TRUE(view.toPlainText().startsWith(QStringLiteral("Статистика")));
    const auto holdsPicture = [&picture](QTextBrowser& browser) {
        const QVariant r =
            browser.document()->resource(QTextDocument::ImageResource, QUrl(picture));
        if (r.typeId() == QMetaType::QPixmap)
            return !r.value<QPixmap>().isNull();
        return !QImage::fromData(r.toByteArray()).isNull();
    };
    EXPECT_FALSE(holdsPicture(view));
    QTextBrowser ordinary;  // what the view keeps away: an ordinary browser reads the file
    ordinary.setHtml(platform.webPanelPage);
    EXPECT_TRUE(holdsPicture(ordinary));

    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Tab);
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(platform.addresses, QStringList{QStringLiteral("https://example.org/stat")});
    EXPECT_TRUE(view.toPlainText().startsWith(QStringLiteral("Статистика")));  // stays
}

}  // namespace
}  // namespace kvarvin
