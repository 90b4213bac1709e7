/*
 * Tests the main window's start, input fields, tabs, picture windows and links, dragging and
 * closing, driving real widgets with QTest against a RecordingPlatform that records click sounds,
 * click preparations, messages, opened addresses and standard-error reports. The fixture builds
 * ProgramWindows over a temporary folder only when start() is called, so a test can first install
 * the assets or plant files such as an unusable settings file. stop() destroys the windows so that
 * the files left after closing can be checked. Free helpers find top-level windows by object name,
 * replace a field's text the way typing does and check the values a start puts into the pages.
 */
#include "gui/main_window.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/file_io.h"
#include "core/settings_file.h"
#include "estimate/slot_file.h"
#include "gui/program_windows.h"
#include "gui/widgets.h"
#include "support/recording_platform.h"
#include "support/test_folder.h"

namespace kvarvin {
namespace {

namespace fs = std::filesystem;

class MainWindowTest : public ::testing::Test {
  protected:
    void TearDown() override { windows_.reset(); }

    // Optional: tests that skip it check a start with no settings file and no pictures.
    void installAssets() { fs::copy(KVARVIN_ASSETS, folder_, fs::copy_options::recursive); }
    TForm1& start() {
        windows_ = std::make_unique<ProgramWindows>(folder_, platform_);
        return windows_->main();
    }
    void stop() { windows_.reset(); }
    // An unreadable file gives "<missing>", so a comparison with expected contents fails with a
    // readable value.
    std::string file(const char* name) {
        return readFileBytes(folder_ / name).value_or("<missing>");
    }

    TestFolder testFolder_{"kvarvin-main-"};
    const fs::path folder_ = testFolder_.path();
    RecordingPlatform platform_;
    std::unique_ptr<ProgramWindows> windows_;
};

// A top-level window of the program by its name; null when there is none.
QWidget* topLevel(const char* name) {
    // Returns the first top-level widget with the name; secondary windows are found this way
    // without holding pointers to them.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String(name))
            return top;
    }
    return nullptr;
}

// Replaces a field's text the way typing does: the field is emptied, then the new text
// arrives (key by key where it is plain ASCII, which the test key tables cover).
void typeInto(QLineEdit* edit, const QString& text) {
    // Selecting all and pressing Backspace empties the field in one edit, as a user would.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii) {
        QTest::keyClicks(edit, text);
    } else {
        // Non-ASCII text arrives in one insertion at the cursor.
        edit->insert(text);
    }
}

// What a start puts into the pages and the state, whenever the pages not shown at first are
// built.
void expectDesignedPages(TForm1& w) {
    // Both decimal separators appear at start: the room height shows a dot and the wall height a
    // comma.
    EXPECT_EQ(w.Edit11->text(), QStringLiteral("2.6"));
    EXPECT_EQ(w.Edit3->text(), QStringLiteral("2,8"));
    const MeasurementInputs& m = w.state().inputs;
    const MeasurementInputs expected = startupMeasurementInputs();
    // memcmp compares every byte of the structure, so all its fields, not only the ones named
    // here, must hold the start values.
    EXPECT_EQ(std::memcmp(&m, &expected, sizeof m), 0);
    EXPECT_EQ(m.roomHeight, 2.6);
    EXPECT_TRUE(w.CheckBox1->isChecked());
    EXPECT_FALSE(w.CheckBox2->isChecked());
    EXPECT_TRUE(w.RadioButton1->isChecked());
    EXPECT_EQ(w.AdvGlowButton14->text(), QStringLiteral("Настройки программы"));
    EXPECT_EQ(w.AdvGlowButton17->text(), QStringLiteral("Связаться с автором"));
    EXPECT_TRUE(w.Image24->isHidden());
    EXPECT_EQ(w.Edit5->text(), QStringLiteral("рос руб"));
    EXPECT_TRUE(w.RadioButton3->isChecked());
    EXPECT_TRUE(w.CheckBox3->isChecked() && w.CheckBox4->isChecked());
    EXPECT_TRUE(w.Memo4->toPlainText().startsWith(
        QStringLiteral("Всегда рады ответить на любые вопросы - \n \nСкайп - ")));
    EXPECT_TRUE(
        w.Memo5->toPlainText().startsWith(QStringLiteral("Настройки:\n \nЗелёная шестеренка")));
}

TEST_F(MainWindowTest, StartsWithTheDesignedWindowAndValues) {
    installAssets();
    // A non-zero estimate file is planted before start; the checks below show that start replaces
    // it with 208 zero bytes and writes the last-result file the same way.
    std::ofstream(folder_ / kEstimateFileName, std::ios::binary) << std::string(208, '\x11');
    TForm1& w = start();
    // The window has a fixed size and no system frame.
    EXPECT_EQ(w.size(), QSize(818, 360));
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Кварвин"));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("V.7.17"));
    expectDesignedPages(w);
    EXPECT_EQ(w.AdvOfficeTabSet->currentIndex(), 0);
    EXPECT_EQ(w.Notebook->currentIndex(), 0);
    EXPECT_EQ(w.Notebook1->currentIndex(), 0);
    EXPECT_FALSE(w.Image8->pixmap().isNull());
    EXPECT_FALSE(w.AdvOfficeTabSet->tabPicture(4).isNull());
    EXPECT_EQ(file(kEstimateFileName), std::string(208, '\0'));
    EXPECT_EQ(file(kLastResultFileName), std::string(208, '\0'));
    EXPECT_TRUE(platform_.errors.isEmpty()) << platform_.errors.join("; ").toStdString();
    // Starting plays no click sound.
    EXPECT_EQ(platform_.clicks, 0);

    // The other pages have their pictures and the guide once a page changes.
    w.AdvOfficeTabSet->selectTab(1);
    EXPECT_FALSE(w.Image1->pixmap().isNull());
    EXPECT_FALSE(w.Image9->pixmap().isNull());
    EXPECT_TRUE(w.WebBrowser1->source().toLocalFile().endsWith(QStringLiteral("/hlp.htm")));
    EXPECT_TRUE(w.WebBrowser1->toPlainText().contains(QStringLiteral("Гипсокартон потолок")));

    // The secondary windows exist, hidden, under their names.
    for (const char* name : {"Form2", "Form3", "Form4", "Form6", "Form7", "Form8", "Form9"}) {
        const QWidget* window = topLevel(name);
        ASSERT_NE(window, nullptr) << name;
        EXPECT_FALSE(window->isVisible()) << name;
    }
}

TEST_F(MainWindowTest, BuildsTheHiddenPagesAfterTheFirstPaintOrTheFirstTabClick) {
    installAssets();
    const auto startDeferred = [this]() -> TForm1& {
        windows_ = std::make_unique<ProgramWindows>(folder_, platform_,
                                                    TForm1::PageBuilding::afterFirstPaint);
        return windows_->main();
    };
    TForm1& w = startDeferred();
    // With deferred building the fields do not exist yet, but the state already holds the start
    // values.
    EXPECT_EQ(w.Edit9, nullptr);
    const MeasurementInputs expected = startupMeasurementInputs();
    EXPECT_EQ(std::memcmp(&w.state().inputs, &expected, sizeof expected), 0);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Building happens from the event loop once the window is exposed, so the check is retried
    // until it holds.
    QTRY_VERIFY(w.Edit9 != nullptr);
    // The built widgets are placed into the second page of each notebook.
    EXPECT_EQ(w.Edit9->parentWidget(), w.Notebook->widget(1));
    EXPECT_EQ(w.Memo2->parentWidget(), w.Notebook1->widget(1));
    expectDesignedPages(w);
    w.AdvOfficeTabSet->selectTab(1);
    // Typing into a field built late still updates the state, so deferred fields are connected
    // like the others.
    typeInto(w.Edit9, QStringLiteral("6"));
    EXPECT_EQ(w.state().inputs.roomLength, 6.0);
    EXPECT_TRUE(platform_.errors.isEmpty()) << platform_.errors.join("; ").toStdString();
    stop();

    // A tab chosen before any paint builds them first.
    TForm1& v = startDeferred();
    // Choosing a tab before any paint builds the pages at once: Edit1 exists right after the call.
    v.AdvOfficeTabSet->selectTab(2);
    ASSERT_NE(v.Edit1, nullptr);
    EXPECT_EQ(v.Notebook->currentIndex(), 2);
    EXPECT_EQ(v.Notebook1->currentIndex(), 1);
    expectDesignedPages(v);
}

// The content refresh runs once per start, in the program folder; its failure is never shown
// and only sets the flag that the drawing window reads.
TEST_F(MainWindowTest, ContentRefreshFailureOnlySetsTheFlag) {
    for (const bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds);
        // Each iteration records into its own platform so the refresh count and the flag belong to
        // one start.
        RecordingPlatform platform;
        platform.contentRefreshSucceeds = succeeds;
        // The window is built directly, without ProgramWindows and without assets in the folder.
        TForm1 w(folder_, platform);
        ASSERT_EQ(platform.refreshedFolders.size(), 1u);
        EXPECT_EQ(platform.refreshedFolders[0], folder_);
        EXPECT_EQ(w.state().contentRefreshFailed, !succeeds);
        EXPECT_TRUE(platform.informations.empty());
        EXPECT_TRUE(platform.errors.isEmpty());
        // A start with a failed refresh still writes the zeroed estimate file.
        EXPECT_EQ(file(kEstimateFileName), std::string(208, '\0'));
    }
}

TEST_F(MainWindowTest, FieldsStoreWhatIsTypedAndKeepTheValueOnBadText) {
    TForm1& w = start();
    const struct {
        QLineEdit* edit;
        // A pointer to member lets the same steps check each field against the value it stores.
        double MeasurementInputs::*value;
    } fields[] = {
        {w.Edit9, &MeasurementInputs::roomLength},   {w.Edit10, &MeasurementInputs::roomWidth},
        {w.Edit11, &MeasurementInputs::roomHeight},  {w.Edit15, &MeasurementInputs::windowArea},
        {w.Edit16, &MeasurementInputs::doorArea},    {w.Edit1, &MeasurementInputs::ceilingLength},
        {w.Edit2, &MeasurementInputs::ceilingWidth}, {w.Edit3, &MeasurementInputs::wallHeight},
        {w.Edit4, &MeasurementInputs::wallLength},   {w.Edit12, &MeasurementInputs::gridLength},
        {w.Edit13, &MeasurementInputs::gridWidth},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.edit->objectName().toStdString());
        platform_.errors.clear();
        // A dot and a comma are both accepted as the decimal separator.
        typeInto(f.edit, QStringLiteral("3.5"));
        EXPECT_EQ(w.state().inputs.*f.value, 3.5);
        typeInto(f.edit, QStringLiteral("3,25"));
        EXPECT_EQ(w.state().inputs.*f.value, 3.25);
        QTest::keyClicks(f.edit, QStringLiteral(".1"));  // "3,25.1" is not a number
        EXPECT_EQ(w.state().inputs.*f.value, 3.25);
        EXPECT_EQ(f.edit->text(), QStringLiteral("3,25.1"));
        ASSERT_FALSE(platform_.errors.isEmpty());
        // The message shows the text with the dot turned into a comma, while the field keeps what
        // was typed.
        EXPECT_EQ(platform_.errors.last(),
                  QStringLiteral("'3,25,1' is not a valid floating point value"));
        // An emptied field stores zero.
        f.edit->clear();
        EXPECT_EQ(w.state().inputs.*f.value, 0.0);
    }
    // None of these inputs produced an information message.
    EXPECT_TRUE(platform_.informations.empty());
}

TEST_F(MainWindowTest, WallHeightStopsAtTenMetresWithTheMessage) {
    TForm1& w = start();
    // Ten itself is accepted without a message.
    typeInto(w.Edit3, QStringLiteral("10"));
    EXPECT_EQ(w.state().inputs.wallHeight, 10.0);
    EXPECT_TRUE(platform_.informations.empty());
    typeInto(w.Edit3, QStringLiteral("1"));
    EXPECT_EQ(w.state().inputs.wallHeight, 1.0);
    // Appending "2" to "1" makes 12, above the limit: one message is shown at its place, the
    // stored value becomes 10 and the field text is reset to "10".
    QTest::keyClicks(w.Edit3, QStringLiteral("2"));
    ASSERT_EQ(platform_.informations.size(), 1u);
    EXPECT_EQ(platform_.informations[0].text,
              QStringLiteral("Высота стены a рассматривается\n                  до 10 метров  "));
    EXPECT_EQ(platform_.informations[0].place, QPoint(378, 341));
    EXPECT_EQ(w.state().inputs.wallHeight, 10.0);
    EXPECT_EQ(w.Edit3->text(), QStringLiteral("10"));
}

TEST_F(MainWindowTest, SharedCheckBoxesAndSpacingCodes) {
    TForm1& w = start();
    // The ceiling's box stores 1.0 when ticked and 0.0 when cleared.
    w.CheckBox2->click();  // the ceiling's "краб" now ticked
    EXPECT_EQ(w.state().inputs.crabConnectors, 1.0);
    w.CheckBox2->click();
    EXPECT_EQ(w.state().inputs.crabConnectors, 0.0);
    EXPECT_TRUE(w.CheckBox1->isChecked());  // the room's box keeps its own tick
    w.RadioButton2->click();
    // The two radio buttons store 0.6 and 1.0 as the spacing code.
    EXPECT_EQ(w.state().inputs.profileSpacingChoice, 0.6);
    w.RadioButton1->click();
    EXPECT_EQ(w.state().inputs.profileSpacingChoice, 1.0);
    // Only the first word of the currency name is stored in the settings, while the field keeps
    // the whole text.
    typeInto(w.Edit5, QStringLiteral("российский рубль"));
    EXPECT_EQ(w.state().settings.currencyName1, "российский");
    EXPECT_EQ(w.Edit5->text(), QStringLiteral("российский рубль"));
}

TEST_F(MainWindowTest, TabsSwitchPagesWithTheClick) {
    TForm1& w = start();
    // Tab 3 shows page 3 of Notebook and page 1 of Notebook1, with one click sound.
    w.AdvOfficeTabSet->selectTab(3);
    EXPECT_EQ(w.Notebook->currentIndex(), 3);
    EXPECT_EQ(w.Notebook1->currentIndex(), 1);
    EXPECT_EQ(platform_.clicks, 1);
    // Notebook1 is moved by hand so that the tab change below shows tab 0 setting it back to 0.
    w.Notebook1->setCurrentIndex(3);
    w.AdvOfficeTabSet->selectTab(0);
    EXPECT_EQ(w.Notebook->currentIndex(), 0);
    EXPECT_EQ(w.Notebook1->currentIndex(), 0);
    EXPECT_EQ(w.Label4->y(), 7);
    EXPECT_EQ(platform_.clicks, 2);

    // These buttons switch Notebook1 to pages 2, 3 and 4; only the guide's button plays no sound,
    // so the count goes from 2 to 4.
    QTest::mouseClick(w.AdvGlowButton3, Qt::LeftButton);
    EXPECT_EQ(w.Notebook1->currentIndex(), 2);
    EXPECT_EQ(platform_.clicks, 2);  // the guide opens without a click
    QTest::mouseClick(w.AdvGlowButton17, Qt::LeftButton);
    EXPECT_EQ(w.Notebook1->currentIndex(), 3);
    QTest::mouseClick(w.AdvGlowButton14, Qt::LeftButton);
    EXPECT_EQ(w.Notebook1->currentIndex(), 4);
    EXPECT_EQ(platform_.clicks, 4);

    w.Notebook1->setCurrentIndex(0);
    // Pressing alone switches the page before any release; the release follows so no button is
    // left held.
    QTest::mousePress(w.AdvGlowButton8, Qt::LeftButton);
    EXPECT_EQ(w.Notebook1->currentIndex(), 1);
    QTest::mouseRelease(w.AdvGlowButton8, Qt::LeftButton);
}

TEST_F(MainWindowTest, AMissingClickSoundStopsTheAction) {
    TForm1& w = start();
    // With the sound missing, neither the tab change nor the button changes a page, and two errors
    // are recorded for the two actions.
    platform_.soundMissing = true;
    w.AdvOfficeTabSet->selectTab(2);
    EXPECT_EQ(w.Notebook->currentIndex(), 0);
    QTest::mouseClick(w.AdvGlowButton17, Qt::LeftButton);
    EXPECT_EQ(w.Notebook1->currentIndex(), 0);
    ASSERT_EQ(platform_.errors.size(), 2);
    EXPECT_EQ(platform_.errors[0], QStringLiteral("Cannot read MyWave"));
}

// The first "Итог" pays for nothing the others do not: the sound and the scheme window are
// got ready once the main window is painted, without a click and without showing anything.
TEST_F(MainWindowTest, GetsTheFirstCalculationReadyOnceTheWindowIsPainted) {
    TForm1& w = start();
    // Events are processed without showing the window: nothing is got ready before a paint.
    QCoreApplication::processEvents();
    EXPECT_EQ(platform_.clickPreparations, 0);
    QWidget* scheme = topLevel("Form3");
    ASSERT_NE(scheme, nullptr);
    EXPECT_EQ(scheme->findChild<QWidget*>(QStringLiteral("Image1")), nullptr);

    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Retried until the work queued after the first paint has run; it runs exactly once.
    QTRY_COMPARE(platform_.clickPreparations, 1);
    EXPECT_NE(scheme->findChild<QWidget*>(QStringLiteral("Image1")), nullptr);
    EXPECT_FALSE(scheme->isVisible());
    // Got ready with sample values, it keeps none of them.
    for (const char* name : {"Label2", "Label18", "Label25"})
        EXPECT_EQ(scheme->findChild<QLabel*>(QLatin1String(name))->text(), QString()) << name;
    // A later repaint does not get things ready again and plays no click.
    w.repaint();
    QTest::qWait(10);
    EXPECT_EQ(platform_.clickPreparations, 1);
    EXPECT_EQ(platform_.clicks, 0);
}

// Got ready, the scheme window waits hidden, its native window included, where "Итог" will
// show it, and still follows the main window when that has moved since.
TEST_F(MainWindowTest, TheSchemeWindowWaitsWhereItWillShow) {
    TForm1& w = start();
    // With the main window at (20, 50), the hidden scheme window's native window waits at (228,
    // 59), an offset of (208, 9).
    w.move(20, 50);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTRY_COMPARE(platform_.clickPreparations, 1);
    QWidget* scheme = topLevel("Form3");
    ASSERT_NE(scheme, nullptr);
    EXPECT_FALSE(scheme->isVisible());
    ASSERT_NE(scheme->windowHandle(), nullptr);
    EXPECT_EQ(scheme->windowHandle()->geometry(), QRect(QPoint(228, 59), scheme->size()));

    // After moving to (40, 70), clicking the calculation button shows the scheme at (248, 79), the
    // same offset from the new place.
    w.move(40, 70);
    w.AdvGlowButton6->click();
    ASSERT_TRUE(scheme->isVisible());
    EXPECT_EQ(scheme->pos(), QPoint(248, 79));
    EXPECT_EQ(scheme->windowHandle()->geometry().topLeft(), QPoint(248, 79));
}

TEST_F(MainWindowTest, PicturesOpenWindowsBesideTheMainWindowAndLinks) {
    installAssets();
    TForm1& w = start();
    // Each window below opens at a fixed place for the main window at (20, 50); two pictures open
    // the same window at different places.
    w.move(20, 50);
    const struct {
        PictureLabel* opener;
        const char* window;
        QPoint place;
    } cases[] = {
        {w.Image10, "Form6", {190, 54}}, {w.Image27, "Form6", {230, 54}},
        {w.Image13, "Form7", {230, 54}}, {w.Image14, "Form8", {180, 75}},
        {w.Image25, "Form2", {114, 37}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        QTest::mouseClick(c.opener, Qt::LeftButton);
        QWidget* window = topLevel(c.window);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->pos(), c.place);
        // The controls made on first showing are shown with the window.
        for (QWidget* control : window->findChildren<QLineEdit*>())
            EXPECT_TRUE(control->isVisible());
        window->hide();
    }
    // One click sound per picture: five.
    EXPECT_EQ(platform_.clicks, 5);

    // Near the screen's edge a window opens just inside it rather than partly off it.
    const QRect screen = w.screen()->availableGeometry();
    // The main window is moved near the bottom-right corner of the available screen area.
    w.move(screen.right() - 100, screen.bottom() - 50);
    QTest::mouseClick(w.Image25, Qt::LeftButton);
    QWidget* prices = topLevel("Form2");
    ASSERT_NE(prices, nullptr);
    EXPECT_TRUE(screen.contains(prices->frameGeometry()));
    prices->hide();
    // Clicking the same picture twice opens the same address twice.
    QTest::mouseClick(w.Image21, Qt::LeftButton);
    QTest::mouseClick(w.Image21, Qt::LeftButton);
    QTest::mouseClick(w.Image15, Qt::LeftButton);
    QTest::mouseClick(w.Image28, Qt::LeftButton);
    ASSERT_EQ(platform_.addresses.size(), 4);
    EXPECT_TRUE(platform_.addresses[3].startsWith(QStringLiteral("https://t.me/")));
    // Five pictures, the prices window opened again and four links give ten clicks.
    EXPECT_EQ(platform_.clicks, 10);  // every link sounds the click
    EXPECT_EQ(platform_.addresses[0], platform_.addresses[1]);
    EXPECT_TRUE(
        platform_.addresses[0].endsWith(QStringLiteral("/programma/programma-dlya-gipsokartona/")));
    EXPECT_TRUE(platform_.addresses[2].endsWith(
        QStringLiteral("/programma/poblagodarit-za-raschet-gipsokartona/")));
}

TEST_F(MainWindowTest, DragsByTitleAndNeverMaximises) {
    TForm1& w = start();
    w.show();
    w.move(100, 100);
    const QPoint before = w.pos();
    const QPoint grab = w.Label32->mapToGlobal(QPoint(2, 2));
    // The events are sent straight to the title label, so the drag needs no real mouse; the right
    // button is used throughout.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(grab), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(w.Label32, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(grab + QPoint(40, 25)), Qt::NoButton,
                     Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(w.Label32, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(grab + QPoint(40, 25)),
                        Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.Label32, &release);
    // The window moves by exactly the mouse's displacement, (40, 25).
    EXPECT_EQ(w.pos(), before + QPoint(40, 25));

    // A maximise request is ignored: the window keeps its fixed size.
    w.showMaximized();
    QTest::qWait(20);
    EXPECT_FALSE(w.isMaximized());
    EXPECT_EQ(w.size(), QSize(818, 360));
}

TEST_F(MainWindowTest, ClosingSavesSettingsAndRemovesWorkingFiles) {
    installAssets();
    const std::string shipped = file(kSettingsFileName);
    TForm1& w = start();
    std::ofstream(folder_ / kResultFileName) << "report";
    // Each change below is undone in the saved settings: the scheme window flag and the
    // first-currency choice become false, and the second currency name is stored.
    QTest::mouseClick(w.CheckBox3, Qt::LeftButton);
    QTest::mouseClick(w.RadioButton4, Qt::LeftButton);
    typeInto(w.Edit6, QStringLiteral("гривна"));
    bool closed = false;
    QObject::connect(&w, &TForm1::closed, [&] { closed = true; });
    // Clicking this picture closes the window, emits closed and plays one click.
    QTest::mouseClick(w.Image20, Qt::LeftButton);
    EXPECT_TRUE(closed);
    EXPECT_EQ(platform_.clicks, 1);
    stop();
    // Closing removes the estimate, last-result and result files.
    for (const char* name : {kEstimateFileName, kLastResultFileName, kResultFileName}) {
        EXPECT_FALSE(fs::exists(folder_ / name)) << name;
    }
    const ProgramSettings saved = loadSettings(folder_);
    EXPECT_FALSE(saved.showSchemeWindow);
    EXPECT_FALSE(saved.useFirstCurrency);
    EXPECT_EQ(saved.currencyName2, "гривна");
    // The saved file differs from the shipped one because of the changes made above.
    EXPECT_NE(file(kSettingsFileName), shipped);
}

TEST_F(MainWindowTest, StartsAndEndsWellWithoutSettingsOrPictures) {
    TForm1& w = start();
    // Without assets the pictures stay empty and the settings take their defaults, such as a sheet
    // length of 250 cm.
    EXPECT_TRUE(w.Image1->pixmap().isNull());
    EXPECT_EQ(w.state().settings.sheetLengthCm, 250);
    EXPECT_EQ(w.Edit6->text(), QStringLiteral("укр грн"));
    EXPECT_TRUE(fs::exists(folder_ / kEstimateFileName));
    EXPECT_TRUE(platform_.errors.isEmpty());
    stop();
    // Stopping without changes writes a settings file equal, byte for byte, to the shipped one.
    EXPECT_EQ(file(kSettingsFileName),
              readFileBytes(fs::path(KVARVIN_ASSETS) / kSettingsFileName).value());
}

TEST_F(MainWindowTest, AnUnusableSettingsFileIsToldAtStartAndAFailedSaveAtExit) {
    const struct {
        const char* kind;
        void (*make)(const fs::path&);
        bool bySignal;
    } cases[] = {
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, false},
        {"pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, false},
        // At logout nobody may be there to press OK: the failure goes to standard error.
        {"folder, ended by a signal", [](const fs::path& p) { fs::create_directory(p); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Each case starts from a fresh platform so message counts are its own.
        platform_ = RecordingPlatform{};
        c.make(folder_ / kSettingsFileName);
        TForm1& w = start();
        ASSERT_EQ(platform_.informations.size(), 1u);
        EXPECT_TRUE(platform_.informations[0].text.startsWith(
            QStringLiteral("Файл настроек kvarvin.ini не используется: ")));
        // The start message is placed at a fixed offset, (235, 114), from the main window.
        EXPECT_EQ(platform_.informations[0].place, w.pos() + QPoint(235, 114));
        if (c.bySignal)
            w.closeForTermination();
        stop();
        // Only a close for termination sends the failed save to standard error; otherwise it
        // becomes a second information message.
        const QStringList& exitReports = c.bySignal ? platform_.standardErrors : QStringList{};
        if (c.bySignal) {
            EXPECT_EQ(platform_.informations.size(), 1u);
            ASSERT_EQ(exitReports.size(), 1);
            EXPECT_TRUE(exitReports[0].startsWith(QStringLiteral("Настройки не сохранены.")));
        } else {
            ASSERT_EQ(platform_.informations.size(), 2u);
            EXPECT_TRUE(platform_.informations[1].text.startsWith(
                QStringLiteral("Настройки не сохранены.")));
            EXPECT_TRUE(platform_.standardErrors.isEmpty());
        }
        // The entry itself is checked without following links: the folder or pipe is still there
        // and was not replaced by a regular file.
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder_ / kSettingsFileName)));
        EXPECT_FALSE(fs::is_regular_file(folder_ / kSettingsFileName));
        // The estimate file is still removed at exit even though the settings could not be saved.
        EXPECT_FALSE(fs::exists(folder_ / kEstimateFileName));
        // Removed so the next case can plant its own entry.
        fs::remove(folder_ / kSettingsFileName);
    }
}

TEST_F(MainWindowTest, StartRemovesTheLeftoversOfKilledSavesOnly) {
    installAssets();
    // Names with the "kvarvin-tmp-" marker before the suffix are removed at start; a similar name
    // without the marker is kept.
    for (const char* name : {"kvarvin.ini.kvarvin-tmp-kmGjYT", "rezsave.txt.kvarvin-tmp-000000"})
        std::ofstream(folder_ / name) << "half";
    std::ofstream(folder_ / "kvarvin.ini.kmGjYT") << "not ours";
    start();
    EXPECT_FALSE(fs::exists(folder_ / "kvarvin.ini.kvarvin-tmp-kmGjYT"));
    EXPECT_FALSE(fs::exists(folder_ / "rezsave.txt.kvarvin-tmp-000000"));
    EXPECT_TRUE(fs::exists(folder_ / "kvarvin.ini.kmGjYT"));
}

TEST_F(MainWindowTest, AProgramFolderWhoseNameIsNotUtf8StillFindsPicturesAndPages) {
    const fs::path folder =
        folder_ / "\xcf\xf0\xee\xe3\xf0\xe0\xec\xec\xe0";  // "Программа" in CP1251
    // The assets are copied under a folder whose name is not valid UTF-8, and the windows are
    // built there.
    fs::copy(KVARVIN_ASSETS, folder, fs::copy_options::recursive);
    windows_ = std::make_unique<ProgramWindows>(folder, platform_);
    TForm1& w = windows_->main();
    EXPECT_FALSE(w.Image16->pixmap().isNull());
    w.Notebook->setCurrentIndex(1);  // the other pages are read when a page first changes
    EXPECT_FALSE(w.Image1->pixmap().isNull());
    // The guide page's text is read from that folder too, not only the pictures.
    EXPECT_TRUE(w.WebBrowser1->toPlainText().contains(QStringLiteral("Кварвин")))
        << w.WebBrowser1->toPlainText().left(200).toStdString();
    EXPECT_FALSE(w.WebBrowser1->source().isEmpty());
    EXPECT_TRUE(platform_.errors.isEmpty());
}

}  // namespace
}  // namespace kvarvin
