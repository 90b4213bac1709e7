/*
 * Checks the price list window against a fixture price file written into a temporary folder. Each
 * record takes 24 bytes: the second currency's price, the first currency's price, then eight
 * reserved bytes. The fixture opens the window on that folder, its settings and a recording
 * platform, which collects error messages, button clicks and opened addresses instead of acting on
 * them. Tests then compare the field texts, the unit labels, the recorded calls and the file's
 * bytes. A test writes the file before calling open(), and show() comes after open(), because some
 * checks depend on when the window reads the file.
 */
#include "gui/price_list_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>

#include "core/file_io.h"
#include "core/number_text.h"
#include "core/program_settings.h"
#include "gui/widgets.h"
#include "support/qstring_print.h"
#include "support/recording_platform.h"
#include "support/test_folder.h"

namespace kvarvin {
namespace {

namespace fs = std::filesystem;

const QString kUnavailable =
    QStringLiteral("Файл цен «strmat kvarvin ri-zede» не найден или повреждён: цены недоступны.");

// Record r: second currency r + 0.5, first currency 100r + 0.125 (a half that rounds up),
// distinctive reserved bytes and a non-zero record 0.
std::string fixtureBytes() {
    // Filling with 0x33 leaves record 0 and every reserved byte non-zero, so an equal file after
    // saving proves those bytes were left alone.
    std::string bytes(kPriceListMinimumSize, '\x33');
    for (int r = 1; r <= kPricedMaterialCount; ++r) {
        const double second = r + 0.5;
        const double first = 100.0 * r + 0.125;
        // Record r starts at r * 24, so record 1 starts at byte 24 and record 0 takes bytes 0 to
        // 23.
        std::memcpy(bytes.data() + r * 24, &second, 8);
        std::memcpy(bytes.data() + r * 24 + 8, &first, 8);
        std::memcpy(bytes.data() + r * 24 + 16, "reserved", 8);
    }
    return bytes;
}

QString firstText(int record) {
    // 0.125 is exact in binary and rounds up to two decimals, so record 10's 1000.125 shows as
    // "1000,13".
    return QString::number(100 * record) + QStringLiteral(",13");
}
QString secondText(int record) {
    return QString::number(record) + QStringLiteral(",50");
}

// Removes the old text and then types key by key, as a user would, so the edit reacts to real
// keystrokes.
void typeInto(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

class PriceListWindowTest : public ::testing::Test {
  protected:
    // The picture folder must exist before installPicture() copies into it.
    void SetUp() override {
        fs::create_directories(folder_ / "ruredevazuz");
        settings_.currencyName1 = "рубли";
        settings_.currencyName2 = "гривны";
    }
    // Destroys the window while the folder, settings and platform it was built from still exist.
    void TearDown() override { window_.reset(); }

    void installPriceList() {
        std::ofstream(folder_ / kPriceListFileName, std::ios::binary) << fixtureBytes();
    }
    void installPicture() {
        fs::copy_file(fs::path(KVARVIN_ASSETS) / "ruredevazuz" / "4_2.bmp",
                      folder_ / "ruredevazuz" / "4_2.bmp");
    }
    // Any earlier window is replaced; the window is built but not shown, so whatever the window
    // does on showing has not happened yet.
    TForm2& open() {
        window_ = std::make_unique<TForm2>(settings_, folder_, platform_);
        window_->ensureCreated();
        return *window_;
    }
    std::string priceFile() const {
        // A missing file reads as "<missing>", so comparing it with the fixture fails instead of
        // matching by chance.
        return readFileBytes(folder_ / kPriceListFileName).value_or("<missing>");
    }
    // Every field by record, with what it shows.
    QStringList fieldTexts() const {
        QStringList texts;
        for (int r = 1; r <= kPricedMaterialCount; ++r)
            texts << window_->priceField(r)->text();
        return texts;
    }
    // Builds the expected column for every record from firstText or secondText.
    static QStringList expectedTexts(QString (*text)(int)) {
        QStringList texts;
        for (int r = 1; r <= kPricedMaterialCount; ++r)
            texts << text(r);
        return texts;
    }
    // The nine unit labels that name a currency.
    QStringList currencyUnits() const {
        QStringList names;
        for (const PricedMaterial& m : kPricedMaterials) {
            if (m.unit == PriceUnit::CurrencyName)
                names << window_->unitLabel(m.record)->text();
        }
        return names;
    }
    static QStringList nine(const QString& name) {
        QStringList names;
        for (int i = 0; i < 9; ++i)
            names << name;
        return names;
    }

    // Declared before folder_ because folder_ is initialized from it, and members are initialized
    // in declaration order.
    TestFolder testFolder_{"kvarvin-price-window-"};
    const fs::path folder_ = testFolder_.path();
    ProgramSettings settings_;
    RecordingPlatform platform_;
    std::unique_ptr<TForm2> window_;
};

TEST_F(PriceListWindowTest, OpensOnTheFirstCurrencysPricesWithTwoDecimals) {
    installPriceList();
    TForm2& w = open();
    EXPECT_EQ(w.objectName(), QStringLiteral("Form2"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Стоимость стройматериалов"));
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(w.windowFlags() & Qt::Window);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.size(), QSize(629, 421));
    // The opacity is a fraction, so it is scaled back to the 0 to 255 alpha range and allowed half
    // a step of rounding.
    EXPECT_NEAR(w.windowOpacity() * 255, 235, 0.5);

    EXPECT_TRUE(w.CheckBox1->isChecked());
    EXPECT_FALSE(w.CheckBox2->isChecked());
    EXPECT_EQ(fieldTexts(), expectedTexts(firstText));
    // The fields are not numbered in record order: record 10 is Edit18, record 11 Edit10.
    EXPECT_EQ(w.Edit18->text(), QStringLiteral("1000,13"));
    EXPECT_EQ(w.Edit10->text(), QStringLiteral("1100,13"));
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("Edit17"))->text(), QStringLiteral("1800,13"));

    EXPECT_EQ(currencyUnits(), nine(QStringLiteral("рубли")));
    EXPECT_EQ(w.unitLabel(8)->text(), QStringLiteral("/100 шт."));
    EXPECT_EQ(w.unitLabel(9)->text(), QStringLiteral("/100 шт."));
    EXPECT_EQ(w.unitLabel(10)->text(), QStringLiteral("      / шт."));
    EXPECT_EQ(w.unitLabel(11), nullptr);
    EXPECT_EQ(w.captionLabel(10)->text(), QStringLiteral("Соед. краб"));
    EXPECT_EQ(w.captionLabel(18)->text(), QStringLiteral("Самовыравн.  пол, мешк. "));

    EXPECT_EQ(w.Button1->text(), QStringLiteral("Сохранить"));
    EXPECT_EQ(w.Button1->toolTip(), QStringLiteral("Сохранить изменения"));
    EXPECT_EQ(w.MaterialsButton->toolTip(), QStringLiteral("Названия материалов"));
    EXPECT_EQ(w.TitleRow->text(), QStringLiteral("Стоимость стройматериалов"));
    EXPECT_EQ(w.ProductTitle->text(), QStringLiteral("Кварвин"));
    EXPECT_EQ(w.ArmstrongHeading->text(), QStringLiteral("Армстронг"));
    EXPECT_EQ(w.SaveNote->text(), QStringLiteral("После редактирования Стоимости нажмите:"));
    EXPECT_EQ(w.Image1->geometry(), QRect(360, 47, 250, 250));
    // The fields sit in two columns 32 pixels apart: Edit21 is 11 rows below Edit1 at y 384, and
    // Edit23 is 10 rows below Edit10, also at y 384.
    EXPECT_EQ(w.Edit1->pos(), QPoint(61, 32));
    EXPECT_EQ(w.Edit21->pos(), QPoint(61, 32 + 11 * 32));
    EXPECT_EQ(w.Edit10->pos(), QPoint(200, 64));
    EXPECT_EQ(w.Edit23->pos(), QPoint(200, 64 + 10 * 32));

    EXPECT_TRUE(platform_.errors.isEmpty()) << platform_.errors.join("; ").toStdString();
    EXPECT_EQ(platform_.clicks, 0);
    // Only opening the window must not write the file.
    EXPECT_EQ(priceFile(), fixtureBytes());
}

TEST_F(PriceListWindowTest, CheckBoxesSwitchTheCurrencyAndReloadEveryField) {
    installPriceList();
    TForm2& w = open();
    w.CheckBox2->click();
    EXPECT_TRUE(w.CheckBox2->isChecked());
    EXPECT_FALSE(w.CheckBox1->isChecked());
    EXPECT_EQ(fieldTexts(), expectedTexts(secondText));
    EXPECT_EQ(currencyUnits(), nine(QStringLiteral("гривны")));

    w.CheckBox1->click();
    EXPECT_TRUE(w.CheckBox1->isChecked());
    EXPECT_FALSE(w.CheckBox2->isChecked());
    EXPECT_EQ(fieldTexts(), expectedTexts(firstText));
    EXPECT_EQ(currencyUnits(), nine(QStringLiteral("рубли")));
    EXPECT_TRUE(platform_.errors.isEmpty());
    EXPECT_EQ(platform_.clicks, 0);
}

TEST_F(PriceListWindowTest, PriceTypedWithAPointIsSavedAndShownWithAComma) {
    installPriceList();
    TForm2& w = open();
    // Edit18 holds record 10 and takes a point where the window shows a comma.
    typeInto(w.Edit18, QStringLiteral("12.5"));
    w.Button1->click();
    EXPECT_EQ(platform_.clicks, 1);
    EXPECT_TRUE(platform_.errors.isEmpty()) << platform_.errors.join("; ").toStdString();
    EXPECT_EQ(w.Edit18->text(), QStringLiteral("12.5"));  // the fields are not reloaded

    // Only the first currency's bytes change; every field was stored as it read.
    const std::string saved = priceFile();
    std::string expected = fixtureBytes();
    for (int r = 1; r <= kPricedMaterialCount; ++r) {
        // Every other field is saved from the text it shows, so record 1 becomes 100.13 rather
        // than the file's 100.125.
        const double price =
            r == 10 ? 12.5 : parseDecimalText(firstText(r).toStdString(), ',').value();
        std::memcpy(expected.data() + r * 24 + 8, &price, 8);
    }
    EXPECT_EQ(saved, expected);

    w.CheckBox2->click();
    w.CheckBox1->click();
    // Switching the currency away and back reloads the fields from the file, so the saved 12.5 now
    // shows with a comma and two decimals.
    EXPECT_EQ(w.Edit18->text(), QStringLiteral("12,50"));
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("100,13"));
}

TEST_F(PriceListWindowTest, WithBothBoxesOffSavingWritesNothing) {
    installPriceList();
    TForm2& w = open();
    // Clicking the checked box leaves no currency chosen, yet the unit labels keep the first
    // currency's name.
    w.CheckBox1->click();  // the box that is on goes off
    ASSERT_FALSE(w.CheckBox1->isChecked());
    ASSERT_FALSE(w.CheckBox2->isChecked());
    EXPECT_EQ(currencyUnits(), nine(QStringLiteral("рубли")));
    typeInto(w.Edit1, QStringLiteral("77"));
    // With no currency chosen even text that is not a number causes no error, since nothing is
    // read back from the fields.
    typeInto(w.Edit2, QStringLiteral("not a number"));
    w.Button1->click();
    EXPECT_EQ(platform_.clicks, 1);
    EXPECT_TRUE(platform_.errors.isEmpty());
    EXPECT_EQ(priceFile(), fixtureBytes());
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("77"));
    // Edit3 still shows the file's price, so the click reloaded nothing.
    EXPECT_EQ(w.Edit3->text(), firstText(3));
}

TEST_F(PriceListWindowTest, TextThatIsNotANumberStopsTheSaveBeforeAnythingIsWritten) {
    installPriceList();
    TForm2& w = open();
    w.CheckBox2->click();
    typeInto(w.Edit1, QStringLiteral("55"));      // record 1, before the bad one
    // The bad text is in the last field and a valid one in the first, so the unchanged file shows
    // that no record is written before every field is checked.
    typeInto(w.Edit23, QStringLiteral("1.2.3"));  // record 23, the last
    w.Button1->click();
    // The error quotes the text with its points shown as commas.
    EXPECT_EQ(platform_.errors,
              QStringList{QStringLiteral("'1,2,3' is not a valid floating point value")});
    EXPECT_EQ(priceFile(), fixtureBytes());

    // An empty field is refused in the same way as a malformed one.
    typeInto(w.Edit23, QString());
    w.Button1->click();
    EXPECT_EQ(platform_.errors.last(), QStringLiteral("'' is not a valid floating point value"));
    EXPECT_EQ(priceFile(), fixtureBytes());
    EXPECT_EQ(platform_.clicks, 2);
}

TEST_F(PriceListWindowTest, APriceBeyondTheLimitIsRefusedAndNothingIsSaved) {
    installPriceList();
    TForm2& w = open();
    // Both limits are taken, and anything past them by even 0.01 is refused; the last text has 53
    // digits.
    const struct {
        const char* text;
        bool taken;
    } cases[] = {
        {"1000000000", true},     {"1e9", true},
        {"-1000000000", true},    {"999999999,999", true},
        {"1000000000,01", false}, {"1e308", false},
        {"-1e10", false},         {"17976931348623157000000000000000000000000000000000000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case starts again from the fixture file, so a case that was taken cannot hide a
        // later refusal.
        installPriceList();
        platform_.errors.clear();
        typeInto(w.Edit5, QString::fromLatin1(c.text));  // record 5, "Подв. es"
        w.Button1->click();
        if (c.taken) {
            EXPECT_TRUE(platform_.errors.isEmpty()) << platform_.errors.join("").toStdString();
            EXPECT_NE(priceFile(), fixtureBytes());
            continue;
        }
        ASSERT_EQ(platform_.errors.size(), 1);
        // The error quotes at most 40 characters of the text and adds an ellipsis when more were
        // typed.
        const QString text = QString::fromLatin1(c.text).left(40);
        EXPECT_EQ(platform_.errors[0],
                  QStringLiteral("Цена «Подв. es» вне допустимых пределов: «") + text +
                      (std::strlen(c.text) > 40 ? QStringLiteral("…") : QString()) +
                      QStringLiteral("».\nЦена — число от -1 000 000 000 до 1 000 000 000. "
                                     "Цены не сохранены."));
        EXPECT_EQ(priceFile(), fixtureBytes());
    }
}

TEST_F(PriceListWindowTest, APriceInTheFileThatIsNotANumberIsLeftEmptyAndNamed) {
    std::string bytes = fixtureBytes();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Record 3 starts at byte 72, and its first-currency price is 8 bytes further on, at byte 80.
    std::memcpy(bytes.data() + 3 * 24 + 8, &nan, 8);   // record 3, first currency
    std::memcpy(bytes.data() + 18 * 24 + 8, &inf, 8);  // record 18, first currency
    std::ofstream(folder_ / kPriceListFileName, std::ios::binary) << bytes;
    TForm2& w = open();
    w.show();
    QCoreApplication::processEvents();
    QStringList expected = expectedTexts(firstText);
    // Records 3 and 18 are at indexes 2 and 17 in the list of fields.
    expected[2] = expected[17] = QString();
    EXPECT_EQ(fieldTexts(), expected);
    EXPECT_EQ(platform_.errors,
              QStringList{QStringLiteral("Файл цен «strmat kvarvin ri-zede» повреждён: цены "
                                         "«ud27 (3м)», «Самовыравн.  пол, мешк. » не числа.\n"
                                         "Введите эти цены и нажмите «Сохранить».")});

    // The other currency is whole; typing the two prices mends the file.
    w.priceField(3)->setText(QStringLiteral("300"));
    w.priceField(18)->setText(QStringLiteral("1800"));
    w.Button1->click();
    EXPECT_EQ(platform_.errors.size(), 1);
    w.hide();
    w.show();
    QCoreApplication::processEvents();
    // After the save, showing the window again raises no new error about bad prices.
    EXPECT_EQ(platform_.errors.size(), 1);
    // The price read back from the file shows with two decimals.
    EXPECT_EQ(w.priceField(3)->text(), QStringLiteral("300,00"));
    w.CheckBox2->click();
    EXPECT_EQ(fieldTexts(), expectedTexts(secondText));
}

// Start-up stays quiet; the user hears about the missing list on opening the window, once per
// opening, and a list that has appeared since is read then.
TEST_F(PriceListWindowTest, MissingPriceListOpensEmptyWithOneErrorAndIsNeverCreated) {
    // Without a file the window opens with empty fields and the first currency chosen, and reports
    // nothing until it is shown.
    TForm2& w = open();
    EXPECT_EQ(fieldTexts(), QStringList(23, QString()));
    EXPECT_TRUE(platform_.errors.isEmpty());
    EXPECT_TRUE(w.CheckBox1->isChecked());
    EXPECT_EQ(currencyUnits(), nine(QStringLiteral("рубли")));

    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(platform_.errors, QStringList{kUnavailable});
    EXPECT_EQ(fieldTexts(), QStringList(23, QString()));

    for (int r = 1; r <= kPricedMaterialCount; ++r)
        w.priceField(r)->setText(QStringLiteral("1"));
    // Saving with no file reports the same message again and creates no file.
    w.Button1->click();
    EXPECT_EQ(platform_.errors, (QStringList{kUnavailable, kUnavailable}));
    EXPECT_FALSE(fs::exists(folder_ / kPriceListFileName));

    // A file that appears while the window is hidden is read when the window is shown next, with
    // no error.
    w.hide();
    installPriceList();
    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(platform_.errors.size(), 2);
    EXPECT_EQ(fieldTexts(), expectedTexts(firstText));
    w.hide();
    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(platform_.errors.size(), 2);
}

TEST_F(PriceListWindowTest, ShortPriceListIsNotTruncatedBySaving) {
    // 23 records of 24 bytes reach only byte 552, so record 23, which ends at byte 576, is cut
    // off.
    const std::string shortFile = fixtureBytes().substr(0, 23 * 24);
    std::ofstream(folder_ / kPriceListFileName, std::ios::binary) << shortFile;
    TForm2& w = open();
    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(platform_.errors, QStringList{kUnavailable});
    for (int r = 1; r <= kPricedMaterialCount; ++r)
        w.priceField(r)->setText(QStringLiteral("2,5"));
    w.Button1->click();
    EXPECT_EQ(platform_.errors, (QStringList{kUnavailable, kUnavailable}));
    // The save that is refused leaves the short file exactly as it was.
    EXPECT_EQ(priceFile(), shortFile);
}

TEST_F(PriceListWindowTest, OpeningShowsTheCurrentCurrencyNamesWithOrWithoutThePicture) {
    installPriceList();
    for (const bool picture : {true, false}) {
        SCOPED_TRACE(picture ? "with the picture" : "without the picture");
        if (picture)
            installPicture();
        else
            fs::remove(folder_ / "ruredevazuz" / "4_2.bmp");
        settings_.currencyName1 = "рубли";
        settings_.currencyName2 = "гривны";
        TForm2& w = open();
        // The window has to read the current names when the box is clicked, since they changed
        // after open().
        settings_.currencyName1 = "евро";
        settings_.currencyName2 = "доллары США";
        w.CheckBox2->click();
        EXPECT_EQ(currencyUnits(), nine(QStringLiteral("доллары США")));

        // Changed on the main window while this window was closed.
        settings_.currencyName1 = "злотые";
        settings_.currencyName2 = "леи";
        // Showing the window picks up the names changed while it was hidden and keeps the second
        // currency chosen.
        w.show();
        EXPECT_EQ(w.CheckBox1->text(), QStringLiteral("злотые"));
        EXPECT_EQ(w.CheckBox2->text(), QStringLiteral("леи"));
        EXPECT_EQ(currencyUnits(), nine(QStringLiteral("леи")));
        // A missing picture leaves an empty pixmap and raises no error.
        EXPECT_EQ(w.Image1->pixmap().isNull(), !picture);
        EXPECT_EQ(w.unitLabel(8)->text(), QStringLiteral("/100 шт."));

        // Changed while it stayed open: it catches up when it becomes the active window again.
        QWidget other;
        other.show();
        // The window has to lose activation and get it back before it reads the names again.
        QApplication::setActiveWindow(&other);
        settings_.currencyName2 = "лей";
        QApplication::setActiveWindow(&w);
        EXPECT_EQ(w.CheckBox2->text(), QStringLiteral("лей"));
        EXPECT_EQ(currencyUnits(), nine(QStringLiteral("лей")));
        EXPECT_TRUE(platform_.errors.isEmpty()) << platform_.errors.join("; ").toStdString();
        w.hide();
    }
}

TEST_F(PriceListWindowTest, PictureAndSmallButtonOpenTheMaterialsPage) {
    installPriceList();
    installPicture();
    TForm2& w = open();
    w.show();
    // The picture and the button send the same page to the platform, and each counts as a click.
    QTest::mouseClick(w.Image1, Qt::LeftButton);
    QTest::mouseClick(w.MaterialsButton, Qt::LeftButton);
    const QString page = QStringLiteral("https://www.kvarvin.ru/programma/materialy/");
    EXPECT_EQ(platform_.addresses, (QStringList{page, page}));
    EXPECT_EQ(platform_.clicks, 2);
    EXPECT_TRUE(platform_.errors.isEmpty());
}

}  // namespace
}  // namespace kvarvin
