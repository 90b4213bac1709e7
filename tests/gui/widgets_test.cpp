#include "gui/widgets.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

namespace kvarvin {
namespace {

QImage picture(QWidget& w) {
    return w.grab().toImage();
}

std::unique_ptr<GlowButton> totalButton() {
    auto b = std::make_unique<GlowButton>(QStringLiteral("Итог"), QColor(0xF4, 0xFF, 0xF2),
                                          QColor(0xA9, 0xE2, 0x9E));
    b->resize(120, 30);
    return b;
}

// A button keeps the pictures of the looks it has shown; after each change it must look
// exactly like a new button that went through the same changes, and a release must bring
// back the picture from before the press.
TEST(GlowButtonTest, LooksLikeANewButtonAfterEveryChange) {
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    const std::vector<std::pair<const char*, std::function<void(GlowButton&)>>> changes = {
        {"pressed", [](GlowButton& b) { b.setDown(true); }},
        {"released", [](GlowButton& b) { b.setDown(false); }},
        {"caption", [](GlowButton& b) { b.setText(QStringLiteral("Прибавить")); }},
        {"colour", [](GlowButton& b) { b.setSingleColor(QColor(0xC0, 0x39, 0x2B)); }},
        {"disabled", [](GlowButton& b) { b.setEnabled(false); }},
        {"font",
         [](GlowButton& b) {
             QFont f = b.font();
             f.setPixelSize(15);
             f.setBold(true);
             b.setFont(f);
         }},
        {"size", [](GlowButton& b) { b.resize(150, 40); }},
        {"picture", [icon](GlowButton& b) { b.setIcon(QIcon(icon)); }},
    };

    auto button = totalButton();
    const QImage first = picture(*button);
    QImage before = first;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(changes[i].first);
        changes[i].second(*button);
        auto twin = totalButton();
        for (std::size_t j = 0; j <= i; ++j)
            changes[j].second(*twin);
        const QImage now = picture(*button);
        EXPECT_EQ(now, picture(*twin));
        if (i == 1)
            EXPECT_EQ(now, first);  // released, as before the press
        else
            EXPECT_NE(now, before);
        before = now;
    }
}

// The looks painted ahead are the ones a button paints when it first needs them.
TEST(GlowButtonTest, LooksPaintedAheadAreTheOnesShownLater) {
    auto ahead = totalButton();
    ahead->paintLooksAhead();
    auto later = totalButton();
    for (auto* b : {ahead.get(), later.get()})
        b->setAttribute(Qt::WA_UnderMouse);  // highlighted, as under the pointer
    EXPECT_EQ(picture(*ahead), picture(*later));
    ahead->setDown(true);
    later->setDown(true);
    EXPECT_EQ(picture(*ahead), picture(*later));
    for (auto* b : {ahead.get(), later.get()}) {
        b->setDown(false);
        b->setAttribute(Qt::WA_UnderMouse, false);
    }
    EXPECT_EQ(picture(*ahead), picture(*later));
}

// Strips of the tab set drawn on their own (a button over its edge, one tab, two tabs' gap)
// must show what the whole set shows there.
TEST(SideTabSetTest, AStripDrawsWhatTheWholeSetShowsThere) {
    SideTabSet tabs({QStringLiteral("Приступая к работе..."), QStringLiteral("Гипсокартон помещение"),
                     QStringLiteral("Гипсокартон потолок")});
    tabs.resize(201, 289);
    QPixmap tabPicture(48, 48);
    tabPicture.fill(Qt::darkCyan);
    tabs.setTabPicture(1, tabPicture);
    tabs.selectTab(1);
    const QImage whole = picture(tabs);
    for (const QRect strip : {QRect(0, 283, 201, 6), tabs.tabRect(1), QRect(0, 50, 201, 12),
                              QRect(100, 0, 20, 289)}) {
        SCOPED_TRACE(QStringLiteral("%1,%2 %3x%4")
                         .arg(strip.x())
                         .arg(strip.y())
                         .arg(strip.width())
                         .arg(strip.height())
                         .toStdString());
        QImage part(whole.size(), whole.format());
        part.fill(Qt::magenta);
        tabs.render(&part, strip.topLeft(), QRegion(strip));
        EXPECT_EQ(part.copy(strip), whole.copy(strip));
    }
}

// Pictures read ahead are the ones readPicture() gives, each for its own path: a PNG, a file
// whose ending does not tell its format, a missing file, and one that was not read ahead.
TEST(PicturesAheadTest, HandsOverWhatReadPictureReads) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto save = [&dir](const char* name, Qt::GlobalColor color) {
        QImage image(5, 4, QImage::Format_ARGB32);
        image.fill(color);
        const QString path = dir.filePath(QLatin1String(name));
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    };
    const QString png = save("red.png", Qt::red);
    const QString unnamed = save("green.dat", Qt::green);
    const QString later = save("blue.png", Qt::blue);
    const QString missing = dir.filePath(QStringLiteral("none.png"));

    PicturesAhead ahead({png, unnamed, missing});
    for (const QString& path : {unnamed, png, later, missing}) {
        const QImage expected = readPicture(path).toImage();
        const QImage got = ahead.take(path).toImage();
        EXPECT_EQ(got.isNull(), path == missing) << path.toStdString();
        EXPECT_EQ(got, expected) << path.toStdString();
    }
}

}  // namespace
}  // namespace kvarvin
