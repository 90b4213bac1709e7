/*
 * Tests the drawing window TForm4, which the main window opens after a calculation, and the
 * helpers that read its content file. The fixture builds two folders: the user folder, holding the
 * content subfolder with six pictures and a 38-line CRLF content file written from contentLines,
 * and a shipped folder holding only the window's own picture; ProgramWindows is built over both
 * with the recording platform. calculate presses a total button on the main window and returns
 * whatever drawing window exists afterwards. The content file is read again at each calculation,
 * so a test may rewrite it between calls. The free-function tests check parseShortDate,
 * parseContentInteger, webAddress and readContentFile directly.
 */
#include "gui/drawing_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <vector>

#include "gui/drawing_content.h"
#include "gui/program_windows.h"
#include "gui/remote_page_view.h"
#include "gui/widgets.h"
#include "support/qstring_print.h"
#include "support/recording_platform.h"
#include "support/test_folder.h"

namespace kvarvin {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = KVARVIN_ASSETS;

// A content file of 38 lines; `changes` replaces single lines.
std::vector<std::string> contentLines(
    const std::vector<std::pair<int, std::string>>& changes = {}) {
    std::vector<std::string> lines(38);
    lines[1] = "17.03.2023";
    lines[3] = "Строка сообщения";
    lines[5] = "https://one.example/1";
    lines[7] = "https://one.example/2";
    lines[9] = "https://one.example/3";
    lines[11] = "https://one.example/message";
    lines[14] = "255";
    lines[16] = "100";
    lines[18] = "100";
    lines[20] = "https://one.example/overlay";
    lines[23] = "https://one.example/";
    lines[25] = "https://one.example/vk";
    lines[31] = "https://one.example/banner";
    lines[33] = "подсказка";
    lines[35] = "Текст под чертежом";
    lines[37] = "https://one.example/tools";
    // Changes are applied over the defaults; an index must be below 38.
    for (const auto& [index, text] : changes)
        lines[index] = text;
    return lines;
}

class DrawingWindowTest : public ::testing::Test {
  protected:
    // The content folder is the user's, the window's own picture is shipped.
    void SetUp() override {
        // The pictures and the content file are put in place before ProgramWindows is built over
        // the two folders.
        fs::create_directories(folder_ / "ruredevazuz");
        fs::create_directories(shipped_ / "picture");
        for (const char* name : {"1.bmp", "2.bmp", "3.bmp", "4.bmp", "5.bmp", "6.bmp"})
            fs::copy_file(kAssets / "ruredevazuz" / name, folder_ / "ruredevazuz" / name);
        fs::copy_file(kAssets / "picture" / "thanks.png", shipped_ / "picture" / "thanks.png");
        writeContent(contentLines());
        windows_ =
            std::make_unique<ProgramWindows>(ProgramFolders{shipped_, folder_, {}}, platform_);
        w_ = &windows_->main();
        w_->move(100, 50);
    }
    void TearDown() override { windows_.reset(); }

    void writeContent(const std::vector<std::string>& lines) {
        std::ofstream out(folder_ / "ruredevazuz" / "sap.ini", std::ios::binary);
        for (const auto& l : lines)
            out << l << "\r\n";
    }
    // Returns the drawing window held after the click: a new one when a drawing was made, the
    // previous one otherwise.
    TForm4& calculate(QPushButton* total) {
        QTest::mouseClick(total, Qt::LeftButton);
        return windows_->drawing();
    }
    void expectNoErrors() {
        EXPECT_TRUE(platform_.errors.isEmpty()) << platform_.errors.join("; ").toStdString();
    }

    // Declared before the paths that use it, and the platform before the windows that report to
    // it.
    TestFolder testFolder_{"kvarvin-drawing-"};
    const fs::path folder_ = testFolder_.path();
    const fs::path shipped_ = folder_ / "shipped";
    RecordingPlatform platform_;
    std::unique_ptr<ProgramWindows> windows_;
    TForm1* w_ = nullptr;
};

// Pixels of two pictures that differ, as a bounding rectangle.
QRect difference(const QImage& a, const QImage& b) {
    QRect changed;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    return changed;
}

TEST_F(DrawingWindowTest, EachKindOpensANewWindowBesideTheMainWindowSizedForTheJob) {
    // Per kind: the window size, Image1's size, Image3's place (room only) and the top of Image12.
    const struct {
        const char* name;
        GlowButton* TForm1::*button;
        int kind;
        QSize window, image1;
        QRect image3;
        int below;  // top of Image12
    } kinds[] = {
        {"room", &TForm1::AdvGlowButton5, 1, {905, 635}, {740, 800}, {0, 800, 740, 435}, 1315},
        {"ceiling", &TForm1::AdvGlowButton6, 2, {905, 635}, {740, 575}, {}, 680},
        {"grid", &TForm1::AdvGlowButton1, 3, {906, 634}, {740, 575}, {}, 680},
        {"wall", &TForm1::AdvGlowButton8, 4, {910, 585}, {730, 525}, {}, 630},
    };
    // A QPointer becomes null when its window is deleted, which proves each calculation replaces
    // the window instead of reusing it.
    QPointer<TForm4> previous = &windows_->drawing();
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        TForm4& d = calculate(w_->*k.button);
        EXPECT_TRUE(previous.isNull());  // the old window and its drawing are gone
        previous = &d;
        EXPECT_EQ(w_->state().lastCalculationKind, k.kind);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Кварвин + (чертеж)"));
        EXPECT_EQ(d.pos(), QPoint(508, 10));
        EXPECT_EQ(d.size(), k.window);
        EXPECT_EQ(d.Image1->geometry(), QRect(QPoint(0, 0), k.image1));
        EXPECT_EQ(d.Image1->picture().size(), k.image1);
        EXPECT_EQ(d.Image3->isVisibleTo(d.Client), k.kind == 1);
        if (k.kind == 1) {
            EXPECT_EQ(d.Image3->geometry(), k.image3);
            EXPECT_EQ(d.Image3->picture().size(), k.image3.size());
        }
        // Buttons and texts are placed from the last picture; for the ceiling, Button1 goes to
        // (740 - 170, 575 - 100) = (570, 475) and Label2 to y 575 + 60 = 635.
        const QRect last = k.kind == 1 ? k.image3 : QRect(QPoint(0, 0), k.image1);
        EXPECT_EQ(d.Button1->pos(), QPoint(last.width() - 170, last.bottom() + 1 - 100));
        EXPECT_EQ(d.Image12->pos(), QPoint(50, k.below));
        EXPECT_EQ(d.Memo1->pos(), QPoint(320, k.below + 10));
        EXPECT_EQ(d.Image13->pos(), QPoint(50, k.below + 250));
        EXPECT_TRUE(d.Image12->isVisibleTo(d.Client) && d.Image13->isVisibleTo(d.Client));
        EXPECT_EQ(d.Memo1->toPlainText(), QStringLiteral("Текст под чертежом"));
        EXPECT_EQ(d.Panel1->geometry(), QRect(750, k.kind == 1 ? 1200 : 700, 150, 170));
        // The side column beside the drawing; the room has a fourth picture.
        EXPECT_EQ(d.Image4->geometry(), QRect(k.image1.width() + 10, 20, 250, 250));
        EXPECT_EQ(d.Image11->geometry(), QRect(k.image1.width() + 10, 560, 250, 140));
        EXPECT_EQ(d.Image6->isVisibleTo(d.Client), k.kind == 1);
        const int bottom = last.bottom() + 1;
        EXPECT_EQ(d.Label2->pos(), QPoint(50, bottom + 60));
        EXPECT_EQ(d.Label2->text(), QStringLiteral("Строка сообщения"));
        EXPECT_EQ(d.Label1->isVisibleTo(d.Client), false);  // same date as the program's
        EXPECT_EQ(d.Image8->isVisibleTo(d.Client), k.kind != 4);
        if (k.kind != 4) {
            EXPECT_EQ(d.Image8->geometry(), QRect(100, 100, 250, 250));
            EXPECT_EQ(d.Button6->geometry(), QRect(365, 100, 180, 45));
            EXPECT_EQ(d.Button7->geometry(), QRect(365, 155, 180, 43));
        }
    }
    // Four windows were opened, one page fetch each.
    EXPECT_EQ(platform_.webPanelFetches, 4);  // the web panel's page, once per window
    EXPECT_EQ(windows_->drawing().WebBrowser1->toPlainText(), QStringLiteral("web panel page"));
    expectNoErrors();

    // Without "чертеж" no window opens and the kind stays.
    w_->CheckBox4->setChecked(false);
    // With the drawing box unticked, the same window object is returned and the last kind stays
    // the wall.
    TForm4& same = calculate(w_->AdvGlowButton6);
    EXPECT_EQ(&same, previous.data());
    EXPECT_EQ(w_->state().lastCalculationKind, 4);
}

// Only the room's panel depends on the refresh flag; the ceiling shows it regardless.
TEST_F(DrawingWindowTest, TheWebPanelOfTheRoomHidesWhenTheContentRefreshFailed) {
    w_->state().contentRefreshFailed = true;
    EXPECT_FALSE(calculate(w_->AdvGlowButton5).Panel1->isVisibleTo(windows_->drawing().Client));
    EXPECT_TRUE(calculate(w_->AdvGlowButton6).Panel1->isVisibleTo(windows_->drawing().Client));
}

// Shrink divides the window and Image1 sizes by 1.15 and rounds, e.g. 870 / 1.15 = 756.5 becomes
// 757. The picture keeps its pixels and cache key through resizing and scrolling, so nothing is
// redrawn.
TEST_F(DrawingWindowTest, ShrinkDividesBy115AndNothingIsDrawnAgain) {
    w_->Edit1->setText(QStringLiteral("7,6"));  // Image1 1000 wide
    TForm4& d = calculate(w_->AdvGlowButton6);
    ASSERT_EQ(d.Image1->width(), 1000);
    const qint64 drawn = d.Image1->picture().cacheKey();
    const QSize window = d.size();
    d.Shrink->trigger();
    EXPECT_EQ(d.Image1->width(), 870);
    EXPECT_EQ(d.Image1->height(), 500);     // 575 / 1.15 = 500
    EXPECT_EQ(d.size(), QSize(1013, 552));  // 1165 and 635 by 1.15: 1013.04 and 552.17
    d.Shrink->trigger();
    EXPECT_EQ(d.Image1->width(), 757);
    EXPECT_EQ(d.Image1->picture().size(), QSize(1000, 575));  // the picture keeps its pixels
    d.resize(window);
    d.ScrollBox->verticalScrollBar()->setValue(40);
    EXPECT_EQ(d.Image1->picture().cacheKey(), drawn);

    // "Исходный масштаб" from the current inputs: ceiling 7,6 x 4.
    d.OriginalScale->trigger();
    EXPECT_EQ(d.size(), QSize(885, 550));
    EXPECT_EQ(d.Image1->size(), QSize(870, 490));

    // After a wall it changes nothing.
    TForm4& wall = calculate(w_->AdvGlowButton8);
    wall.Shrink->trigger();
    const QSize shrunk = wall.size(), image = wall.Image1->size();
    wall.OriginalScale->trigger();
    EXPECT_EQ(wall.size(), shrunk);
    EXPECT_EQ(wall.Image1->size(), image);
}

// One notch of 120 scrolls 20 pixels, so -240 on the memo moves the scroll box 40, which shows the
// memo passes wheel events on.
TEST_F(DrawingWindowTest, TheWheelScrolls20PixelsANotchAnywhereInTheWindow) {
    TForm4& d = calculate(w_->AdvGlowButton5);
    QScrollBar* bar = d.ScrollBox->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 100);
    ASSERT_EQ(bar->value(), 0);
    const auto wheel = [](QWidget* target, int delta) {
        // Arguments: position, global position, no pixel delta, vertical angle delta, no buttons
        // or modifiers, no scroll phase, not inverted.
        QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &e);
    };
    wheel(d.ScrollBox->viewport(), -120);
    EXPECT_EQ(bar->value(), 20);
    wheel(d.Memo1->viewport(), -240);
    EXPECT_EQ(bar->value(), 60);
    wheel(d.ScrollBox->viewport(), 120);
    EXPECT_EQ(bar->value(), 40);
}

// Saving writes a JPEG and adds ".jpg" unless the name already ends in it, in any letter case, so
// ".jpeg" still gets the suffix.
TEST_F(DrawingWindowTest, SavingWritesAJpegAndAddsJpgOnlyWhenTheNameLacksIt) {
    TForm4& d = calculate(w_->AdvGlowButton5);
    const struct {
        const char* chosen;
        const char* written;
    } names[] = {
        {"plan", "plan.jpg"},
        {"plan2.jpg", "plan2.jpg"},
        {"plan3.JPG", "plan3.JPG"},
        {"plan4.jpeg", "plan4.jpeg.jpg"},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.chosen);
        platform_.nextSaveFileName = QString::fromStdString((folder_ / n.chosen).string());
        d.SaveDrawingAs->trigger();
        // Reading with the format forced to JPG checks the file's content, whatever its extension
        // says.
        const QImage saved(QString::fromStdString((folder_ / n.written).string()), "JPG");
        EXPECT_EQ(saved.size(), d.Image1->picture().size());
    }
    EXPECT_EQ(platform_.saveDialogs.back(),
              QStringLiteral("сохранить чертеж как|JPEG Image File (*.jpg)"));

    // Image3 from its own popup menu; Image1's popup menu does what the main menu does.
    platform_.nextSaveFileName = QString::fromStdString((folder_ / "short").string());
    d.Image3->saveAsAction()->trigger();
    EXPECT_EQ(QImage(QString::fromStdString((folder_ / "short.jpg").string())).size(),
              QSize(740, 435));
    platform_.nextSaveFileName = QString::fromStdString((folder_ / "popup").string());
    d.Image1->saveAsAction()->trigger();
    EXPECT_TRUE(fs::exists(folder_ / "popup.jpg"));
    expectNoErrors();

    // Cancelled: nothing. A folder that does not exist: told in Russian, no file left.
    const auto before = std::distance(fs::directory_iterator(folder_), {});
    platform_.nextSaveFileName.clear();
    d.SaveDrawingAs->trigger();
    platform_.nextSaveFileName = QString::fromStdString((folder_ / "missing" / "plan").string());
    d.SaveDrawingAs->trigger();
    ASSERT_EQ(platform_.errors.size(), 1);
    EXPECT_TRUE(platform_.errors[0].startsWith(QStringLiteral("Чертеж не сохранен")));
    // The message names the path with ".jpg" already added.
    EXPECT_TRUE(platform_.errors[0].contains(QStringLiteral("missing/plan.jpg")));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), {}), before);
}

TEST_F(DrawingWindowTest, ContentThatCannotBeShownIsLeftOutAndTheDrawingStays) {
    // A grid drawing is always 740x575 and visible with no note, whatever the content file holds;
    // only the overlay and Button6 depend on the case, and no error may be recorded.
    const auto check = [&](const char* what, bool overlay) {
        SCOPED_TRACE(what);
        platform_.errors.clear();
        TForm4& d = calculate(w_->AdvGlowButton1);
        EXPECT_EQ(d.Image1->picture().size(), QSize(740, 575));
        EXPECT_TRUE(d.Image1->isVisibleTo(d.Client));
        EXPECT_FALSE(d.DrawingNote->isVisibleTo(d.Client));
        EXPECT_EQ(d.Image8->isVisibleTo(d.Client), overlay);
        EXPECT_EQ(d.Button6->isVisibleTo(d.Client), overlay);
        expectNoErrors();
        return &d;
    };
    // No file, something else in its place, rubbish: nothing around the drawing to place.
    fs::remove(folder_ / "ruredevazuz" / "sap.ini");
    check("missing file", false);
    fs::create_directory(folder_ / "ruredevazuz" / "sap.ini");
    check("a folder in its place", false);
    fs::remove(folder_ / "ruredevazuz" / "sap.ini");
    // A six-byte file that is not text.
    std::ofstream(folder_ / "ruredevazuz" / "sap.ini", std::ios::binary)
        << std::string("\x00\xff\xfe\n\x01\x02", 6);
    check("rubbish", false);

    // Non-numeric or absurd places and opacity.
    writeContent(contentLines({{16, "abc"}}));
    check("left", false);
    writeContent(contentLines({{18, ""}}));
    check("top", false);
    writeContent(contentLines({{18, "99999999999"}}));
    check("top out of range", false);
    writeContent(contentLines({{14, "x"}}));
    // A bad opacity keeps the overlay, unlike a bad place.
    check("opacity", true);
    writeContent(contentLines({{14, "300"}}));
    check("opacity out of range", true);

    // A bad date: no notice, no new-version picture.
    writeContent(contentLines({{1, "32.13.2023"}}));
    TForm4* d = check("bad date", true);
    EXPECT_FALSE(d->Label1->isVisibleTo(d->Client));
    // An unreadable date also keeps the main window's new-version picture hidden.
    EXPECT_TRUE(w_->Image24->isHidden());

    // A missing picture is left out, the others stay.
    fs::remove(folder_ / "ruredevazuz" / "2.bmp");
    writeContent(contentLines());
    d = check("missing picture", true);
    EXPECT_TRUE(d->Image4->isVisibleTo(d->Client));
    EXPECT_FALSE(d->Image5->isVisibleTo(d->Client));

    // A short file keeps the lines it lacks from the previous read.
    writeContent(contentLines({{3, "первая"}}));
    // A full read first, so the short file below has earlier values to keep.
    check("full", true);
    writeContent({"", "17.03.2023", "", "вторая"});
    d = check("short", true);
    EXPECT_EQ(d->Label2->text(), QStringLiteral("вторая"));
    EXPECT_EQ(d->Memo1->toPlainText(), QStringLiteral("Текст под чертежом"));
}

// A newer date shows the notice and Button3 under the drawing, 30 and 15 pixels below its
// 575-pixel height, and unhides Image24 on the main window; Button3 records one click and passes
// an https address.
TEST_F(DrawingWindowTest, ANewerPublishedDateShowsTheNoticeAndTheMainWindowPicture) {
    writeContent(contentLines({{1, "01.09.2024"}}));
    EXPECT_TRUE(w_->Image24->isHidden());
    TForm4& d = calculate(w_->AdvGlowButton6);
    EXPECT_TRUE(d.Label1->isVisibleTo(d.Client));
    EXPECT_EQ(d.Label1->y(), 575 + 30);
    EXPECT_EQ(d.Button3->y(), 575 + 15);
    EXPECT_FALSE(w_->Image24->isHidden());
    platform_.clicks = 0;
    d.Button3->click();
    EXPECT_EQ(platform_.clicks, 1);
    EXPECT_TRUE(platform_.addresses.back().startsWith(QStringLiteral("https://")));
}

TEST_F(DrawingWindowTest, OnlyWebAddressesFromTheContentFileReachTheBrowser) {
    writeContent(contentLines({{5, "javascript:alert(1)"},
                               {7, "file:///etc/passwd"},
                               {9, " HTTPS://ok.example/3 "},
                               {11, "https://ok.example/a b"},
                               {25, "ftp://ok.example/"},
                               {31, "http://"},
                               {3, "<b>не жирный</b>"},
                               {33, "<img src=x>"},
                               {35, "<i>как есть</i>"}}));
    TForm4& d = calculate(w_->AdvGlowButton5);
    platform_.clicks = 0;
    for (PictureLabel* p : {d.Image4, d.Image5, d.Image6, d.Label2, d.Image11})
        emit p->clicked();
    d.Button7->click();
    d.Button6->click();
    EXPECT_EQ(platform_.addresses, QStringList({QStringLiteral("HTTPS://ok.example/3"),
                                                QStringLiteral("https://one.example/")}));
    EXPECT_EQ(platform_.clicks, 6);  // every link but Label2 plays the click, opened or not

    // Texts stay texts.
    EXPECT_EQ(d.Label2->textFormat(), Qt::PlainText);
    EXPECT_EQ(d.Label2->text(), QStringLiteral("<b>не жирный</b>"));
    EXPECT_EQ(d.Image11->toolTip(), QStringLiteral("<qt>&lt;img src=x&gt;</qt>"));
    EXPECT_EQ(d.Memo1->toPlainText(), QStringLiteral("<i>как есть</i>"));
}

// With the overlay's opacity 0, the grid drawing is the reference; with 128, every changed pixel
// must lie in the 250-pixel square at left 300, top 200.
TEST_F(DrawingWindowTest, TheOverlayIsBlendedWhereTheContentFileSaysUnlessHidden) {
    // Grid ceiling: the overlay goes onto Image1; with opacity 0 or hidden it leaves no trace.
    writeContent(contentLines({{14, "0"}, {16, "300"}, {18, "200"}}));
    const QImage clear = calculate(w_->AdvGlowButton1).Image1->picture();
    writeContent(contentLines({{14, "128"}, {16, "300"}, {18, "200"}}));
    const QImage blended = calculate(w_->AdvGlowButton1).Image1->picture();
    EXPECT_TRUE(QRect(300, 200, 250, 250).contains(difference(clear, blended)));
    EXPECT_FALSE(difference(clear, blended).isEmpty());

    // Hidden ad blocks leave no trace in the drawing but keep Image8 as a place to click; the
    // ceiling's Image8 has no picture.
    w_->state().settings.hideAdBlocks = 1;
    TForm4& hidden = calculate(w_->AdvGlowButton1);
    EXPECT_TRUE(difference(clear, hidden.Image1->picture()).isEmpty());
    EXPECT_TRUE(hidden.Image8->isVisibleTo(hidden.Client));  // still a place to click
    TForm4& ceiling = calculate(w_->AdvGlowButton6);
    EXPECT_TRUE(ceiling.Image8->pixmap().isNull());

    // The drawing buttons: hidden, except the room's first, which shrinks to a point.
    w_->state().settings.hideDrawingButtons = 1;
    TForm4& grid = calculate(w_->AdvGlowButton1);
    EXPECT_FALSE(grid.Button6->isVisibleTo(grid.Client));
    EXPECT_FALSE(grid.Button7->isVisibleTo(grid.Client));
    TForm4& room = calculate(w_->AdvGlowButton5);
    EXPECT_TRUE(room.Button6->isVisibleTo(room.Client));
    // The room's Button6 stays visible at one pixel square while its other button hides.
    EXPECT_EQ(room.Button6->size(), QSize(1, 1));
    EXPECT_FALSE(room.Button7->isVisibleTo(room.Client));
}

// Both sides are too large to draw: the note replaces the drawing and the side column, the window
// gets a fixed size, the report still names the side, and saving writes no file. Errors the save
// may record are cleared before the next side.
TEST_F(DrawingWindowTest, ADrawingTooLargeShowsTheNoteAndTheCalculationStands) {
    for (const char* side : {"200", "1000000"}) {
        SCOPED_TRACE(side);
        w_->Edit1->setText(QString::fromLatin1(side));
        TForm4& d = calculate(w_->AdvGlowButton6);
        EXPECT_TRUE(d.DrawingNote->isVisibleTo(d.Client));
        EXPECT_TRUE(d.DrawingNote->text().startsWith(QStringLiteral("Чертеж не построен")));
        EXPECT_FALSE(d.Image1->isVisibleTo(d.Client));
        EXPECT_FALSE(d.Image4->isVisibleTo(d.Client));
        EXPECT_EQ(d.size(), QSize(912, 684));
        EXPECT_TRUE(w_->Memo2->toPlainText().contains(QString::fromLatin1(side)));
        expectNoErrors();
        platform_.nextSaveFileName = QString::fromStdString((folder_ / "none").string());
        d.SaveDrawingAs->trigger();
        EXPECT_FALSE(fs::exists(folder_ / "none.jpg"));
        platform_.errors.clear();
    }
}

TEST_F(DrawingWindowTest, AZeroSizedDrawingHasNoPeripheralContent) {
    w_->Edit1->setText(QStringLiteral("0"));
    TForm4& d = calculate(w_->AdvGlowButton6);
    // A zero-width ceiling still gives a 240-pixel-wide picture, with no message, side picture or
    // overlay around it, though Image12 stays.
    EXPECT_EQ(d.Image1->picture().size(), QSize(240, 575));
    for (QWidget* w : std::initializer_list<QWidget*>{d.Label2, d.Image4, d.Image8, d.Button6})
        EXPECT_FALSE(w->isVisibleTo(d.Client)) << w->objectName().toStdString();
    EXPECT_TRUE(d.Image12->isVisibleTo(d.Client));
    expectNoErrors();
}

TEST_F(DrawingWindowTest, AboutWritesTheProductCaptionOnTheDrawing) {
    TForm4& d = calculate(w_->AdvGlowButton6);  // the wall drawing has the caption already
    const QImage before = d.Image1->picture();
    d.About->trigger();
    const QRect changed = difference(before, d.Image1->picture());
    EXPECT_FALSE(changed.isEmpty());
    // The caption must stay within a band starting 10 pixels from the left and the top edges and
    // ending before y 30.
    EXPECT_GE(changed.left(), 10);
    EXPECT_GE(changed.top(), 10);
    EXPECT_LT(changed.bottom(), 10 + 20);
}

// Dates are day.month.year with surrounding spaces and a carriage return trimmed, and one-digit
// parts allowed; a two-digit year counts in the 2000s. A day missing in its year, another order or
// trailing characters give no date.
TEST(DrawingContentTest, ReadsDatesNumbersAndAddresses) {
    const struct {
        const char* text;
        std::optional<CalendarDate> date;
    } dates[] = {
        {"17.03.2023", CalendarDate{2023, 3, 17}},
        {" 1.9.2024\r", CalendarDate{2024, 9, 1}},
        {"29.02.2024", CalendarDate{2024, 2, 29}},
        {"29.02.2023", std::nullopt},
        {"17.03.23", CalendarDate{2023, 3, 17}},
        {"2023-03-17", std::nullopt},
        {"", std::nullopt},
        {"17.03.2023x", std::nullopt},
    };
    for (const auto& d : dates)
        EXPECT_EQ(parseShortDate(d.text), d.date) << d.text;

    const struct {
        const char* text;
        std::optional<int> value;
    } numbers[] = {{"255", 255},
                   {" -20 ", -20},
                   {"+7", 7},
                   {"", std::nullopt},
                   {"1e3", std::nullopt},
                   {"12a", std::nullopt},
                   {"99999999999", std::nullopt},
                   {"-", std::nullopt}};
    for (const auto& n : numbers)
        EXPECT_EQ(parseContentInteger(n.text), n.value) << n.text;

    const struct {
        const char* text;
        // An address must be http or https in any letter case, trimmed, with a host and no control
        // characters.
        std::optional<std::string> address;
    } addresses[] = {
        {"https://a.example/x", "https://a.example/x"},
        {" Http://a.example ", "Http://a.example"},
        {"file:///etc/passwd", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"https:///path", std::nullopt},
        {"https://a.example/\x01", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& a : addresses)
        EXPECT_EQ(webAddress(a.text), a.address) << a.text;
}

TEST(DrawingContentTest, ReadsWindows1251AndUtf8Files) {
    TestFolder folder("kvarvin-content-");
    const fs::path file = folder.path() / "sap.ini";
    std::ofstream(file, std::ios::binary) << "0\r\n\xD2\xE5\xEA\xF1\xF2"
                                             "\r\n";  // "Текст"
    DrawingContent content;
    content.lines[5] = "kept";
    ASSERT_TRUE(readContentFile(file, content));
    EXPECT_EQ(content.line(1), "Текст");
    EXPECT_EQ(content.line(5), "kept");
    // With the UTF-8 byte-order mark the file is read as UTF-8, and a lone line feed also ends a
    // line.
    std::ofstream(file, std::ios::binary) << "\xEF\xBB\xBF"
                                             "a\nТекст";
    ASSERT_TRUE(readContentFile(file, content));
    EXPECT_EQ(content.line(0), "a");
    EXPECT_EQ(content.line(1), "Текст");
    // A missing file returns false.
    EXPECT_FALSE(readContentFile(folder.path() / "missing.ini", content));
}

// The shipped content file must pass each reader: the date parses, every address line is a web
// address, the three number lines parse, the text lines are not empty and the six pictures load.
TEST(DrawingContentTest, TheShippedContentFileIsComplete) {
    DrawingContent content;
    ASSERT_TRUE(readContentFile(kAssets / "ruredevazuz" / "sap.ini", content));
    EXPECT_EQ(parseShortDate(content.line(content_line::kNewestVersionDate)),
              (CalendarDate{2023, 3, 17}));
    for (int line : {5, 7, 9, 11, 20, 23, 25, 31, 37})
        EXPECT_TRUE(webAddress(content.line(line))) << line;
    for (int line : {14, 16, 18})
        EXPECT_TRUE(parseContentInteger(content.line(line))) << line;
    for (int line : {3, 33, 35})
        EXPECT_FALSE(content.line(line).empty()) << line;
    for (const char* name : {"1.bmp", "2.bmp", "3.bmp", "4.bmp", "5.bmp", "6.bmp"})
        EXPECT_FALSE(
            QImage(QString::fromStdString((kAssets / "ruredevazuz" / name).string())).isNull())
            << name;
}

}  // namespace
}  // namespace kvarvin
