/*
 * Drives the three settings dialogs, Form6, Form7 and Form8, inside a running program whose
 * platform only records errors, informations, clicks and saves instead of showing them. Each test
 * copies the shipped assets into its own folder, builds ProgramWindows with start(), finds a
 * dialog among the top-level widgets, works its controls with QTest or setText, and then reads the
 * result from ProgramSettings, the widgets, the platform records or the settings file. The
 * settings file is CRLF text addressed by zero-based line index. writeSettings must run before
 * start so the program reads the changed file. savedLines sees the program's writing only after
 * stop has destroyed the windows.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "calc/calculation_common.h"
#include "calc/grid_ceiling.h"
#include "calc/report_text.h"
#include "calc/wall.h"
#include "core/file_io.h"
#include "core/settings_file.h"
#include "gui/dialogs/calculation_settings_dialog.h"
#include "gui/dialogs/grid_settings_dialog.h"
#include "gui/dialogs/openings_dialog.h"
#include "gui/program_windows.h"
#include "gui/widgets.h"
#include "support/recording_platform.h"
#include "support/test_folder.h"

namespace kvarvin {
namespace {

namespace fs = std::filesystem;

// Expected place of every limit message, compared with the place the platform records next to the
// message text.
const QPoint kLimitMessagePlace{378, 341};

// Splits on CRLF only, so a lone line feed stays inside its line; "a\r\nb\r\n" gives {"a","b"}
// with no empty last entry, "a\r\n\r\nb" gives {"a","","b"}, and empty input gives an empty
// vector.
std::vector<std::string> splitCrLf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos)
            end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        // Skips the two-byte separator; after the last piece start passes the size and the loop
        // ends.
        start = end + 2;
    }
    return lines;
}

// A limit message as the box shows it: first text, line feed, eighteen spaces, second text and
// two spaces.
QString limitMessage(const char* first, const char* second) {
    return QString::fromUtf8(first) + QStringLiteral("\n") + QString(18, QLatin1Char(' ')) +
           QString::fromUtf8(second) + QStringLiteral("  ");
}

// Both sides of an image comparison go through this, so QImage equality compares pixels and not
// how the pixmap happened to be stored.
QImage imageOf(const QPixmap& picture) {
    return picture.toImage().convertToFormat(QImage::Format_ARGB32);
}

class SettingsDialogsTest : public ::testing::Test {
  protected:
    // Each test works on its own copy of the asset tree, so it may rewrite the settings file or
    // delete an icon without touching other tests.
    void SetUp() override { fs::copy(KVARVIN_ASSETS, folder_, fs::copy_options::recursive); }
    // Closes the windows while the test folder still exists, so anything the program writes on
    // closing lands in it.
    void TearDown() override { windows_.reset(); }

    // Calling it again after stop acts as a restart that reads whatever the previous run saved;
    // the fixed position matters because dialog positions are checked relative to the main window.
    TForm1& start() {
        windows_ = std::make_unique<ProgramWindows>(folder_, platform_);
        windows_->main().move(30, 40);
        return windows_->main();
    }
    void stop() { windows_.reset(); }

    // The shipped settings file with some of its value lines replaced.
    void writeSettings(const std::map<int, std::string>& values) {
        // value() throws if the file cannot be read, and at() throws for a line index past the end
        // of the file, so a wrong index fails the test instead of growing the file; every line is
        // written back with CRLF, the last one included.
        auto lines = splitCrLf(readFileBytes(folder_ / kSettingsFileName).value());
        for (const auto& [number, text] : values)
            lines.at(number) = text;
        std::ofstream out(folder_ / kSettingsFileName, std::ios::binary);
        for (const auto& line : lines)
            out << line << "\r\n";
    }
    // A missing file gives an empty vector rather than an exception, which the callers' size
    // assertions then catch.
    std::vector<std::string> savedLines() {
        return splitCrLf(readFileBytes(folder_ / kSettingsFileName).value_or(""));
    }

    // A dialog of the running program, its controls made.
    template <class Form>
    Form& dialog(const char* name) {
        // Matches both the type and the object name; ensureCreated must run before member pointers
        // such as Edit1 are used, because a dialog builds its controls only then. Throws
        // runtime_error when no window matches.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* form = qobject_cast<Form*>(top); form && top->objectName() == name) {
                form->ensureCreated();
                return *form;
            }
        }
        throw std::runtime_error(std::string("no window ") + name);
    }
    TForm6& form6() { return dialog<TForm6>("Form6"); }
    TForm7& form7() { return dialog<TForm7>("Form7"); }
    TForm8& form8() { return dialog<TForm8>("Form8"); }
    // The settings live in the main window's state, so this is valid only between start and stop.
    ProgramSettings& settings() { return windows_->main().state().settings; }

    // Reads from the test folder's copy, so an icon removed by a test yields a null image.
    QImage themeIcon(const char* file) {
        return imageOf(QPixmap(QString::fromStdString((folder_ / "picture" / file).string())));
    }
    // Checks tabs 1 to 4 of the main tab set; tab 0 is left out of every theme check.
    void expectTabsShow(const QImage& icon) {
        for (int tab = 1; tab <= 4; ++tab)
            EXPECT_EQ(imageOf(windows_->main().AdvOfficeTabSet->tabPicture(tab)), icon) << tab;
    }

    // Declaration order matters: testFolder_ comes before folder_, so its path exists when folder_
    // is initialised, and platform_ comes before windows_, so the windows are destroyed while the
    // platform they report to is still alive.
    TestFolder testFolder_{"kvarvin-dialogs-"};
    const fs::path folder_ = testFolder_.path();
    RecordingPlatform platform_;
    std::unique_ptr<ProgramWindows> windows_;
};

TEST_F(SettingsDialogsTest, DialogsShowTheirDesignedControls) {
    start();
    TForm6& d6 = form6();
    TForm7& d7 = form7();
    TForm8& d8 = form8();
    // Per dialog: the expected size and the heights of the top and bottom picture strips; the
    // bottom strip must end at the lower edge, e.g. Form6 at 352 - 32 = 320.
    const struct {
        QWidget* dialog;
        QSize size;
        int topStrip, bottomStrip;
    } windows[] = {{&d6, {471, 352}, 33, 32}, {&d7, {297, 352}, 33, 32}, {&d8, {545, 313}, 41, 41}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.dialog->objectName().toStdString());
        EXPECT_EQ(w.dialog->size(), w.size);
        EXPECT_TRUE(w.dialog->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_FALSE(w.dialog->isVisible());
        EXPECT_EQ(w.dialog->palette().color(QPalette::Window), colorFromBgr(14872574));
        const auto* top = w.dialog->findChild<PictureLabel*>(QStringLiteral("Image1"));
        const auto* bottom = w.dialog->findChild<PictureLabel*>(QStringLiteral("Image2"));
        ASSERT_TRUE(top && bottom);
        EXPECT_EQ(top->geometry(), QRect(0, 0, w.size.width(), w.topStrip));
        EXPECT_EQ(bottom->geometry(),
                  QRect(0, w.size.height() - w.bottomStrip, w.size.width(), w.bottomStrip));
        EXPECT_FALSE(top->pixmap().isNull());
    }

    // Every caption and hint, by control.
    const struct {
        QWidget* dialog;
        const char* control;
        const char* text;
        const char* hint;
    } captions[] = {
        {&d6, "Label1", "Размер листа гипсокартона:", ""},
        {&d6, "Label2", "См", ""},
        {&d6, "Label3", "См", ""},
        {&d6, "CheckBox1", "Округлять листы в смете",
         "При составлении сметы округлять количество листов"},
        {&d6, "Label4", "Профиль cd 60 и ud 27 (длина):", ""},
        {&d6, "RadioButton1", "3 и 4 метра", ""},
        {&d6, "RadioButton2", "только 3 метра", ""},
        {&d6, "RadioButton3", "только 4 метра", ""},
        {&d6, "RadioGroup1", " Выбор темы ", ""},
        {&d6, "CheckBox2", "Клён", ""},
        {&d6, "CheckBox3", "Стандарт", ""},
        {&d6, "CheckBox4", "Канада", ""},
        {&d6, "CheckBox5", "Лайм", ""},
        {&d6, "CheckBox6", "Футбол", ""},
        {&d6, "Label5", "Расстояние между подвесами 'es':", ""},
        {&d6, "Label6", "потолок (см)", ""},
        {&d6, "Label7", "стены (см)", ""},
        {&d6, "RadioGroup2", "Отключить", ""},
        {&d6, "CheckBox7", "®", "Рекламные блоки"},
        {&d6, "CheckBox8", "Кнопки", "Кнопки на чертеже"},
        {&d6, "Label8", "Потолок из Гипсокартона:", ""},
        {&d6, "CheckBox9", "Показывать обрезки", ""},
        {&d6, "Label9", "Считать обрезками:", ""},
        {&d6, "SpinEdit1", "", "И меньше"},
        {&d6, "Label10", "Сантиметров", ""},
        {&d6, "Button1", "Ок", ""},
        {&d7, "Label1", "Расстояние между подвесами S3:", ""},
        {&d7, "Label2", "См", ""},
        {&d7, "Label3", "Длина несущего профиля:", ""},
        {&d7, "Label4", "См", ""},
        {&d7, "Button1", "Ok", ""},
        {&d8, "Label1", "Все размеры в метрах!", ""},
        {&d8, "WindowNote", "(размеры для окна)", ""},
        {&d8, "DoorNote", "(размеры для двери)", ""},
        {&d8, "Button1", "Ok", ""},
    };
    // A control is read as a label, a button or a group box; anything else keeps an empty text,
    // which is what SpinEdit1 is expected to show.
    for (const auto& c : captions) {
        SCOPED_TRACE(c.control);
        auto* control = c.dialog->findChild<QWidget*>(QLatin1String(c.control));
        ASSERT_NE(control, nullptr);
        QString text;
        if (auto* l = qobject_cast<QLabel*>(control))
            text = l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(control))
            text = b->text();
        if (auto* g = qobject_cast<QGroupBox*>(control))
            text = g->title();
        EXPECT_EQ(text, QString::fromUtf8(c.text));
        EXPECT_EQ(control->toolTip(), QString::fromUtf8(c.hint));
    }

    // Headings in Comic Sans MS, bold, 13 pixels; the rest in Tahoma 11.
    for (QLabel* headingLabel :
         {d6.Label1, d6.Label4, d6.Label5, d6.Label8, d7.Label1, d7.Label3, d8.Label1}) {
        SCOPED_TRACE(headingLabel->text().toStdString());
        EXPECT_EQ(headingLabel->font().family(), QStringLiteral("Comic Sans MS"));
        EXPECT_TRUE(headingLabel->font().bold());
        EXPECT_EQ(headingLabel->font().pixelSize(), 13);
    }
    EXPECT_EQ(d6.CheckBox1->font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(d6.CheckBox1->font().pixelSize(), 11);

    EXPECT_EQ(d7.Button1->geometry(), QRect(248, 32, 49, 25));
    EXPECT_EQ(d8.Button1->pos(), QPoint(484, 40));
    EXPECT_EQ(d8.Image3->pos(), QPoint(24, 56));
    EXPECT_EQ(d8.Image4->geometry(), QRect(12, 87, 509, 81));
    EXPECT_FALSE(d8.Image4->pixmap().isNull());

    // With the shipped settings the fields show their designed values, the window and door
    // sizes in their shortest form.
    const struct {
        QLineEdit* edit;
        const char* text;
    } fields[] = {
        {d6.Edit1, "250"},  {d6.Edit2, "120"},  {d6.Edit3, "50"},  {d6.Edit4, "57"},
        {d7.Edit1, "120"},  {d7.Edit2, "370"},  {d8.Edit1, "2,1"}, {d8.Edit2, "1,45"},
        {d8.Edit3, "0,7"},  {d8.Edit4, "0,45"}, {d8.Edit5, "0,9"}, {d8.Edit6, "2,1"},
        {d8.Edit7, "0,02"}, {d8.Edit8, "0,45"},
    };
    for (const auto& f : fields)
        EXPECT_EQ(f.edit->text(), QString::fromUtf8(f.text)) << f.edit->objectName().toStdString();
    // Edit2 accepts no typing; with the shipped settings the first profile choice is set and no
    // theme box is ticked.
    EXPECT_TRUE(d6.Edit2->isReadOnly());
    EXPECT_TRUE(d6.RadioButton1->isChecked());
    for (int theme = 1; theme <= 5; ++theme)
        EXPECT_FALSE(d6.themeBox(theme)->isChecked()) << theme;
    EXPECT_EQ(d6.SpinEdit1->value(), 50);
    // Building and filling the dialogs must report nothing.
    EXPECT_TRUE(platform_.errors.isEmpty()) << platform_.errors.join("; ").toStdString();
    EXPECT_TRUE(platform_.informations.empty());
}

// The title row and close button are made with the dialog's controls, not at start.
TEST_F(SettingsDialogsTest, TitleRowComesWithTheControlsAndItsButtonClosesTheDialog) {
    start();
    // The lookup skips ensureCreated on purpose, so the check before show() sees the dialog as
    // start left it.
    for (const char* name : {"Form6", "Form7", "Form8"}) {
        SCOPED_TRACE(name);
        QWidget* top = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String(name))
                top = w;
        }
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->findChild<QLabel*>(QStringLiteral("TitleRow")), nullptr);

        // Showing the dialog creates its controls, the title row among them.
        top->show();
        const auto* title = top->findChild<QLabel*>(QStringLiteral("TitleRow"));
        auto* close = top->findChild<QPushButton*>(QStringLiteral("CloseButton"));
        ASSERT_TRUE(title && close);
        EXPECT_EQ(title->text(), top->windowTitle());
        // The title row is 26 pixels tall and spans the full width of the dialog.
        EXPECT_EQ(title->geometry(), QRect(0, 0, top->width(), 26));
        EXPECT_TRUE(title->isVisible() && close->isVisible());
        const int clicks = platform_.clicks;
        // The close button hides the dialog and records exactly one click.
        QTest::mouseClick(close, Qt::LeftButton);
        EXPECT_FALSE(top->isVisible());
        EXPECT_EQ(platform_.clicks, clicks + 1);
    }
}

// Every edit stores at once: clearing stores 0, typing "300" stores 300, a refused text keeps 300
// and records one error quoting the text, and a negative number is stored as typed.
TEST_F(SettingsDialogsTest, WholeNumberFieldsStoreAtOnceAndRefuseWhatIsNotAWholeNumber) {
    start();
    const struct {
        QLineEdit* edit;
        std::int32_t ProgramSettings::*setting;
    } fields[] = {
        {form6().Edit1, &ProgramSettings::sheetLengthCm},
        {form6().Edit3, &ProgramSettings::ceilingHangerStepCm},
        {form6().Edit4, &ProgramSettings::wallHangerStepCm},
        {form7().Edit1, &ProgramSettings::gridHangerStepCm},
        {form7().Edit2, &ProgramSettings::gridMainProfileLengthCm},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.edit->objectName().toStdString() + " of " +
                     f.edit->window()->objectName().toStdString());
        // Errors are cleared for each field, so the four refused texts must leave exactly four
        // errors.
        platform_.errors.clear();
        f.edit->selectAll();
        QTest::keyClick(f.edit, Qt::Key_Backspace);
        // An empty field counts as zero rather than as an error.
        EXPECT_EQ(settings().*f.setting, 0);
        EXPECT_EQ(f.edit->text(), QString());
        QTest::keyClicks(f.edit, QStringLiteral("300"));
        EXPECT_EQ(settings().*f.setting, 300);

        // A pasted text that is not a whole number leaves the setting as it was.
        const struct {
            const char* text;
            const char* message;
        } refused[] = {
            {"2,5", "'2,5' is not a valid integer value"},
            {"2.5", "'2,5' is not a valid integer value"},
            {"abc", "'abc' is not a valid integer value"},
            {"1e3", "'1e3' is not a valid integer value"},
        };
        for (const auto& r : refused) {
            f.edit->setText(QString::fromUtf8(r.text));
            EXPECT_EQ(settings().*f.setting, 300) << r.text;
            ASSERT_FALSE(platform_.errors.isEmpty());
            EXPECT_EQ(platform_.errors.back(), QString::fromUtf8(r.message));
        }
        EXPECT_EQ(platform_.errors.size(), 4);
        // Whole negative numbers pass the check, so -5 is stored.
        f.edit->setText(QStringLiteral("-5"));
        EXPECT_EQ(settings().*f.setting, -5);
    }
    EXPECT_TRUE(platform_.informations.empty());
}

// Radio buttons store profile modes 1 to 3, each check box stores 1 or 0 whether the mouse or the
// space key toggles it, and the offcut spin box changes nothing that is saved.
TEST_F(SettingsDialogsTest, ChoicesAndBoxesStoreAtOnceAndTheOffcutSpinStoresNothing) {
    start();
    TForm6& d = form6();
    QTest::mouseClick(d.RadioButton2, Qt::LeftButton);
    EXPECT_EQ(settings().profileLengthMode, 2);
    QTest::mouseClick(d.RadioButton3, Qt::LeftButton);
    EXPECT_EQ(settings().profileLengthMode, 3);
    QTest::mouseClick(d.RadioButton1, Qt::LeftButton);
    EXPECT_EQ(settings().profileLengthMode, 1);

    const struct {
        QCheckBox* box;
        std::int32_t ProgramSettings::*setting;
    } boxes[] = {
        {d.CheckBox1, &ProgramSettings::roundSheetsInEstimate},
        {d.CheckBox7, &ProgramSettings::hideAdBlocks},
        {d.CheckBox8, &ProgramSettings::hideDrawingButtons},
        {d.CheckBox9, &ProgramSettings::showOffcuts},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box->objectName().toStdString());
        QTest::mouseClick(b.box, Qt::LeftButton);
        EXPECT_EQ(settings().*b.setting, 1);
        b.box->setFocus();
        QTest::keyClick(b.box, Qt::Key_Space);
        EXPECT_EQ(settings().*b.setting, 0);
    }

    // Compares the whole serialised settings, so a change the spin box made to any stored value
    // would show up here.
    const std::string before = settingsFileBytes(std::nullopt, settings());
    d.SpinEdit1->setValue(10);
    d.SpinEdit1->setValue(-400);
    EXPECT_EQ(settingsFileBytes(std::nullopt, settings()), before);
    // None of these controls records a click.
    EXPECT_EQ(platform_.clicks, 0);
}

// A mouse press on a theme box chooses its theme, puts that theme's icon on the tabs and unticks
// the other boxes. A second press unticks the box but keeps the theme. The keyboard and the right
// button each do only part of this, and an icon that cannot be read changes nothing but records an
// error.
TEST_F(SettingsDialogsTest, ThemeBoxesPutTheirIconOnTheTabsWhenPressed) {
    TForm1& w = start();
    TForm6& d = form6();
    const QImage lime = themeIcon("1L.ico");
    const QImage designed = imageOf(w.AdvOfficeTabSet->tabPicture(1));
    ASSERT_FALSE(lime.isNull());
    // The lime icon must differ from the designed one, or the tab checks below would pass with no
    // change at all.
    ASSERT_NE(designed, lime);

    // Box 2 is ticked first so the test can see a press on another box untick it.
    d.CheckBox2->setChecked(true);
    QTest::mouseClick(d.CheckBox5, Qt::LeftButton);  // "Лайм"
    // Lime is theme 4; the Canada press below gives 3.
    EXPECT_EQ(settings().theme, 4);
    EXPECT_TRUE(d.CheckBox5->isChecked());
    EXPECT_FALSE(d.CheckBox2->isChecked());
    expectTabsShow(lime);

    // Pressing the ticked box unticks it; the theme and the icons stay.
    QTest::mouseClick(d.CheckBox5, Qt::LeftButton);
    EXPECT_FALSE(d.CheckBox5->isChecked());
    EXPECT_EQ(settings().theme, 4);
    expectTabsShow(lime);

    // The keyboard toggles a box without choosing its theme.
    d.CheckBox6->setFocus();
    QTest::keyClick(d.CheckBox6, Qt::Key_Space);
    EXPECT_TRUE(d.CheckBox6->isChecked());
    EXPECT_EQ(settings().theme, 4);
    expectTabsShow(lime);

    // Any mouse button chooses the theme; only the left one toggles the box.
    QTest::mouseClick(d.CheckBox4, Qt::RightButton);  // "Канада"
    EXPECT_EQ(settings().theme, 3);
    EXPECT_FALSE(d.CheckBox4->isChecked());
    EXPECT_FALSE(d.CheckBox6->isChecked());
    expectTabsShow(themeIcon("1C.ico"));
    EXPECT_TRUE(platform_.errors.isEmpty()) << platform_.errors.join("; ").toStdString();

    // An icon that cannot be read: the error names it, the theme and the tabs stay, and the
    // pressed box does not tick.
    fs::remove(folder_ / "picture" / "1F.ico");
    QTest::mouseClick(d.CheckBox6, Qt::LeftButton);  // "Футбол"
    ASSERT_EQ(platform_.errors.size(), 1);
    EXPECT_TRUE(platform_.errors[0].contains(QStringLiteral("1F.ico")))
        << platform_.errors[0].toStdString();
    EXPECT_EQ(settings().theme, 3);
    EXPECT_FALSE(d.CheckBox6->isChecked());
    expectTabsShow(themeIcon("1C.ico"));
    // Choosing themes, even a failed one, records no click.
    EXPECT_EQ(platform_.clicks, 0);
}

// Each Form8 field stores its size at once. A value above the limit is replaced by the limit, the
// field shows the limit, and one information is recorded at the fixed place. The limit is 6 m for
// widths and heights and 10 m for Edit3 and Edit7, while Edit4 and Edit8 take any number. An empty
// text stores 0 without a message.
TEST_F(SettingsDialogsTest, WindowAndDoorFieldsTakeTheirLimitsWithThePositionedMessage) {
    start();
    TForm8& d = form8();
    const char* const kUpTo6 = "до 6 метров";
    const char* const kUpTo10 = "до 10 метров";
    const struct {
        QLineEdit* edit;
        double OpeningSizes::*size;
        const char* typed;
        double value;
        const char* shown;
        const char* firstText;  // nullptr: no message
        const char* secondText;
    } cases[] = {
        {d.Edit1, &OpeningSizes::windowWidth, "7", 6.0, "6", "Длина окна a рассматривается",
         kUpTo6},
        {d.Edit1, &OpeningSizes::windowWidth, "6", 6.0, "6", nullptr, nullptr},
        {d.Edit2, &OpeningSizes::windowHeight, "6.5", 6.0, "6", "Высота окна b рассматривается",
         kUpTo6},
        {d.Edit3, &OpeningSizes::windowSill, "10", 10.0, "10", nullptr, nullptr},
        {d.Edit3, &OpeningSizes::windowSill, "10,01", 10.0, "10", "Высота стены с рассматривается",
         kUpTo10},
        {d.Edit4, &OpeningSizes::windowOffset, "25", 25.0, "25", nullptr, nullptr},
        {d.Edit5, &OpeningSizes::doorWidth, "6,001", 6.0, "6", "Ширина двери a рассматривается",
         kUpTo6},
        {d.Edit6, &OpeningSizes::doorHeight, "2.05", 2.05, "2.05", nullptr, nullptr},
        {d.Edit6, &OpeningSizes::doorHeight, "1e3", 6.0, "6", "Высота двери b рассматривается",
         kUpTo6},
        {d.Edit7, &OpeningSizes::doorBottom, "11", 10.0, "10", "Высота стены с рассматривается",
         kUpTo10},
        {d.Edit8, &OpeningSizes::doorOffset, "-3", -3.0, "-3", nullptr, nullptr},
        {d.Edit1, &OpeningSizes::windowWidth, "", 0.0, "", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit->objectName().toStdString() + " <- " + c.typed);
        // Cleared for each case, so a size of 1 means exactly one message per clamped entry.
        platform_.informations.clear();
        c.edit->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(settings().openings.*c.size, c.value);
        EXPECT_EQ(c.edit->text(), QString::fromUtf8(c.shown));
        if (c.firstText == nullptr) {
            EXPECT_TRUE(platform_.informations.empty());
        } else {
            ASSERT_EQ(platform_.informations.size(), 1u);
            EXPECT_EQ(platform_.informations[0].text, limitMessage(c.firstText, c.secondText));
            EXPECT_EQ(platform_.informations[0].place, kLimitMessagePlace);
        }
    }

    // Typing key by key ends the same way.
    platform_.informations.clear();
    // Typing "7" key by key clamps the same way, leaving "6" and one message.
    d.Edit2->clear();
    QTest::keyClicks(d.Edit2, QStringLiteral("7"));
    EXPECT_EQ(d.Edit2->text(), QStringLiteral("6"));
    EXPECT_EQ(settings().openings.windowHeight, 6.0);
    EXPECT_EQ(platform_.informations.size(), 1u);

    // Not a number: the runtime's message, the size keeps its value.
    d.Edit4->setText(QStringLiteral("abc"));
    ASSERT_EQ(platform_.errors.size(), 1);
    EXPECT_EQ(platform_.errors[0], QStringLiteral("'abc' is not a valid floating point value"));
    // The offset keeps the 25 stored by the earlier case.
    EXPECT_EQ(settings().openings.windowOffset, 25.0);
}

TEST_F(SettingsDialogsTest, StartupShowsTheSettingsAndLimitsSizesReadFromTheFile) {
    writeSettings({{12, "300"},
                   {14, "7"},  // no such mode: the designed choice shows, the value stays
                   {16, "60"},
                   {18, "45"},
                   {20, "150"},
                   {22, "300"},
                   {24, "1"},
                   {26, "7"},
                   {28, "1,5"},
                   {38, "12,5"},
                   {42, "4"},
                   {48, "1"},
                   {50, "1"},
                   {52, "1"}});
    start();
    // Both sizes beyond their limit are told once, during start-up, before any dialog opens.
    ASSERT_EQ(platform_.informations.size(), 2u);
    EXPECT_EQ(platform_.informations[0].text,
              limitMessage("Длина окна a рассматривается", "до 6 метров"));
    EXPECT_EQ(platform_.informations[1].text,
              limitMessage("Высота стены с рассматривается", "до 10 метров"));
    for (const auto& info : platform_.informations)
        EXPECT_EQ(info.place, kLimitMessagePlace);
    expectTabsShow(themeIcon("1L.ico"));

    TForm6& d6 = form6();
    EXPECT_EQ(d6.Edit1->text(), QStringLiteral("300"));
    // Mode 7 matches no radio button, so the first one stays checked.
    EXPECT_TRUE(d6.RadioButton1->isChecked());
    EXPECT_EQ(d6.Edit3->text(), QStringLiteral("60"));
    EXPECT_EQ(d6.Edit4->text(), QStringLiteral("45"));
    for (QCheckBox* box : {d6.CheckBox1, d6.CheckBox5, d6.CheckBox7, d6.CheckBox8, d6.CheckBox9})
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_EQ(form7().Edit1->text(), QStringLiteral("150"));
    EXPECT_EQ(form7().Edit2->text(), QStringLiteral("300"));
    EXPECT_EQ(form8().Edit1->text(), QStringLiteral("6"));
    EXPECT_EQ(form8().Edit2->text(), QStringLiteral("1,5"));
    EXPECT_EQ(form8().Edit7->text(), QStringLiteral("10"));
    // Opening the dialogs afterwards adds no further message.
    EXPECT_EQ(platform_.informations.size(), 2u);
    EXPECT_TRUE(platform_.errors.isEmpty()) << platform_.errors.join("; ").toStdString();

    // Destroying the windows writes the file, so the saved lines can be checked below.
    stop();
    const auto lines = savedLines();
    ASSERT_GE(lines.size(), 53u);
    // The unknown mode is written back unchanged, while the two clamped sizes are written as their
    // limits, 6 and 10.
    EXPECT_EQ(lines[14], "7");
    EXPECT_EQ(lines[26], "6");
    EXPECT_EQ(lines[28], "1,5");
    EXPECT_EQ(lines[38], "10");
    EXPECT_EQ(lines[42], "4");
}

// Opens each dialog from its main-window picture at a fixed offset from the main window, changes
// every setting and closes it with Ok, then checks the saved file line by line and restarts to see
// every value shown again.
TEST_F(SettingsDialogsTest, EverySettingChangedInTheDialogsComesBackAfterARestart) {
    TForm1& w = start();
    QTest::mouseClick(w.Image10, Qt::LeftButton);
    TForm6& d6 = form6();
    ASSERT_TRUE(d6.isVisible());
    EXPECT_EQ(d6.pos(), w.pos() + QPoint(170, 4));
    d6.Edit1->setText(QStringLiteral("300"));
    QTest::mouseClick(d6.RadioButton2, Qt::LeftButton);
    d6.Edit3->setText(QStringLiteral("55"));
    d6.Edit4->setText(QStringLiteral("40"));
    for (QCheckBox* box : {d6.CheckBox1, d6.CheckBox7, d6.CheckBox8, d6.CheckBox9, d6.CheckBox5})
        QTest::mouseClick(box, Qt::LeftButton);
    QTest::mouseClick(d6.Button1, Qt::LeftButton);
    EXPECT_FALSE(d6.isVisible());

    QTest::mouseClick(w.Image13, Qt::LeftButton);
    TForm7& d7 = form7();
    EXPECT_EQ(d7.pos(), w.pos() + QPoint(210, 4));
    d7.Edit1->setText(QStringLiteral("110"));
    d7.Edit2->setText(QStringLiteral("300"));
    QTest::mouseClick(d7.Button1, Qt::LeftButton);
    EXPECT_FALSE(d7.isVisible());

    QTest::mouseClick(w.Image14, Qt::LeftButton);
    TForm8& d8 = form8();
    EXPECT_EQ(d8.pos(), w.pos() + QPoint(160, 25));
    // The size typed with a point, "1.3", is saved and shown again with a comma, hence the replace
    // below.
    const char* const sizes[] = {"1,2", "1.3", "0,85", "1", "0,8", "2,05", "0", "0,3"};
    QLineEdit* const edits[] = {d8.Edit1, d8.Edit2, d8.Edit3, d8.Edit4,
                                d8.Edit5, d8.Edit6, d8.Edit7, d8.Edit8};
    for (int i = 0; i < 8; ++i)
        edits[i]->setText(QString::fromUtf8(sizes[i]));
    QTest::mouseClick(d8.Button1, Qt::LeftButton);
    EXPECT_FALSE(d8.isVisible());
    // Each opener and each Ok records one click.
    EXPECT_EQ(platform_.clicks, 6);  // three openers, three "Ok"
    EXPECT_TRUE(platform_.errors.isEmpty()) << platform_.errors.join("; ").toStdString();
    stop();

    const auto lines = savedLines();
    ASSERT_GE(lines.size(), 53u);
    const std::map<int, std::string> expected = {
        {12, "300"}, {14, "2"},   {16, "55"},   {18, "40"}, {20, "110"}, {22, "300"},  {24, "1"},
        {26, "1,2"}, {28, "1,3"}, {30, "0,85"}, {32, "1"},  {34, "0,8"}, {36, "2,05"}, {38, "0"},
        {40, "0,3"}, {42, "4"},   {48, "1"},    {50, "1"},  {52, "1"},
    };
    for (const auto& [number, text] : expected)
        EXPECT_EQ(lines[number], text) << "line " << number;

    start();
    TForm6& again6 = form6();
    EXPECT_EQ(again6.Edit1->text(), QStringLiteral("300"));
    EXPECT_TRUE(again6.RadioButton2->isChecked());
    EXPECT_EQ(again6.Edit3->text(), QStringLiteral("55"));
    EXPECT_EQ(again6.Edit4->text(), QStringLiteral("40"));
    for (QCheckBox* box :
         {again6.CheckBox1, again6.CheckBox5, again6.CheckBox7, again6.CheckBox8, again6.CheckBox9})
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    expectTabsShow(themeIcon("1L.ico"));
    EXPECT_EQ(form7().Edit1->text(), QStringLiteral("110"));
    EXPECT_EQ(form7().Edit2->text(), QStringLiteral("300"));
    for (int i = 0; i < 8; ++i) {
        QLineEdit* edit = form8().findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i + 1));
        EXPECT_EQ(edit->text(), QString::fromUtf8(sizes[i]).replace('.', ',')) << i + 1;
    }
    // No value saved here is over a limit, so the restart shows no message.
    EXPECT_TRUE(platform_.informations.empty());
}

TEST_F(SettingsDialogsTest, TheNextCalculationUsesWhatTheDialogsStored) {
    TForm1& w = start();
    // The same time text the program puts in its reports, so report lines recomputed here can
    // match the shown text exactly.
    const std::string time = reportTimeText(platform_.clock);

    // The next ceiling report must show a sheet length of 300 cm in the sheet size.
    form6().Edit1->setText(QStringLiteral("300"));
    QTest::mouseClick(w.AdvGlowButton6, Qt::LeftButton);
    EXPECT_TRUE(w.Memo2->toPlainText().contains(QStringLiteral("3.00х1,20x9мм")))
        << w.Memo2->toPlainText().toStdString();

    // The S3 spacing changes no result; the main profile length does.
    MeasurementInputs inputs = w.state().inputs;
    QTest::mouseClick(w.AdvGlowButton1, Qt::LeftButton);
    const QString grid = w.Memo2->toPlainText();
    form7().Edit1->setText(QStringLiteral("60"));
    QTest::mouseClick(w.AdvGlowButton1, Qt::LeftButton);
    EXPECT_EQ(w.Memo2->toPlainText(), grid);
    form7().Edit2->setText(QStringLiteral("300"));
    QTest::mouseClick(w.AdvGlowButton1, Qt::LeftButton);
    // A copy of the settings after both Form7 changes, fed to CalculateGridCeiling so the
    // recomputed report can be joined with line feeds and compared with what Memo2 shows.
    ProgramSettings expected = settings();
    EXPECT_EQ(expected.gridMainProfileLengthCm, 300);
    const auto lines = CalculateGridCeiling(inputs, expected, nullptr, time).output.reportLines;
    QStringList shown;
    for (const auto& line : lines.lines())
        shown << QString::fromStdString(line);
    EXPECT_EQ(w.Memo2->toPlainText(), shown.join(QLatin1Char('\n')));
    EXPECT_NE(w.Memo2->toPlainText(), grid);

    // A wall without a window once its width is 0.
    form8().Edit1->setText(QStringLiteral("0"));
    QTest::mouseClick(w.AdvGlowButton8, Qt::LeftButton);
    expected = settings();
    // Set again in the copy, so the expected wall report does not depend on the dialog having
    // stored it.
    expected.openings.windowWidth = 0;
    EXPECT_EQ(settings().openings.windowWidth, 0.0);
    MeasurementInputs wallInputs = w.state().inputs;
    QStringList wall;
    for (const auto& line :
         CalculateWall(wallInputs, expected, false, time).output.reportLines.lines())
        wall << QString::fromStdString(line);
    EXPECT_EQ(w.Memo2->toPlainText(), wall.join(QLatin1Char('\n')));

    // A setting of 0 the dialog accepts stops the calculation with a message naming it.
    ASSERT_TRUE(platform_.informations.empty());
    // An emptied field stores 0 without an error, and the ceiling calculation then records
    // kSheetLengthNotSet as an information.
    form6().Edit1->setText(QString());
    QTest::mouseClick(w.AdvGlowButton6, Qt::LeftButton);
    ASSERT_EQ(platform_.informations.size(), 1u);
    EXPECT_EQ(platform_.informations[0].text, QString::fromUtf8(kSheetLengthNotSet));
    EXPECT_TRUE(platform_.errors.isEmpty()) << platform_.errors.join("; ").toStdString();
}

}  // namespace
}  // namespace kvarvin
