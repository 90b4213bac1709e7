/*
 * Exercises the estimate buttons of the main window and the scheme window, in a test folder seeded
 * with the program's assets before the windows start. A total writes the last-result slot file.
 * The add and subtract buttons fold that file into the estimate file, and save, reset and load
 * move the estimate to and from the saved file. The estimate page's text is compared with
 * BuildEstimateStatement run on the current estimate file, with prices taken in the window's
 * chosen currency. Further tests cover missing or damaged files, unusable prices, a read-only
 * saved estimate, and the scheme window's captions.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>

#include "calc/report_text.h"
#include "core/file_io.h"
#include "estimate/estimate_operations.h"
#include "estimate/price_list_file.h"
#include "estimate/slot_file.h"
#include "estimate/statement.h"
#include "gui/program_windows.h"
#include "gui/scheme_window.h"
#include "gui/widgets.h"
#include "support/recording_platform.h"
#include "support/test_folder.h"

namespace kvarvin {
namespace {

namespace fs = std::filesystem;

class EstimateButtonsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Copied before the windows are built, so the price list and other asset files are in
        // place when the program starts.
        fs::copy(KVARVIN_ASSETS, folder_, fs::copy_options::recursive);
        windows_ = std::make_unique<ProgramWindows>(folder_, platform_);
        w_ = &windows_->main();
        w_->move(100, 50);
        // The scheme window is looked up by object name; it stays null if none is found, which the
        // scheme test asserts against.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String("Form3"))
                scheme_ = static_cast<TForm3*>(top);
        }
    }
    void TearDown() override { windows_.reset(); }
    SlotValues estimate() { return readSlotFile(folder_ / kEstimateFileName); }
    SlotValues lastResult() { return readSlotFile(folder_ / kLastResultFileName); }
    // The statement the estimate page should show for the estimate file as it is now.
    QString expectedStatement() {
        // Mirrors what the window does: each price from index 1 on is taken in the currency the
        // settings select, and index 0 stays zero.
        const PriceList list = readPriceList(folder_);
        CurrencyPrices prices{};
        for (std::size_t k = 1; k < prices.size(); ++k)
            prices[k] = priceIn(list[k], w_->state().settings.useFirstCurrency);
        QStringList lines;
        // Uses the same recorded clock as the window, so the time line in the statement matches.
        for (const auto& line : BuildEstimateStatement(estimate(), &prices, w_->state().settings,
                                                       reportTimeText(platform_.clock))) {
            lines << QString::fromStdString(line);
        }
        return lines.join(QLatin1Char('\n'));
    }

    TestFolder testFolder_{"kvarvin-estbtn-"};
    const fs::path folder_ = testFolder_.path();
    RecordingPlatform platform_;
    std::unique_ptr<ProgramWindows> windows_;
    TForm1* w_ = nullptr;
    TForm3* scheme_ = nullptr;
};

// Starting from an empty estimate, adding twice and subtracting once leaves exactly one copy of
// the last result.
TEST_F(EstimateButtonsTest, AddSubtractSaveResetLoadThroughTheWindow) {
    QTest::mouseClick(w_->AdvGlowButton6, Qt::LeftButton);  // ceiling 5 x 4
    const SlotValues last = lastResult();
    QTest::mouseClick(w_->AdvGlowButton_1, Qt::LeftButton);
    QTest::mouseClick(w_->AdvGlowButton_1, Qt::LeftButton);
    QTest::mouseClick(w_->AdvGlowButton_2, Qt::LeftButton);
    EXPECT_EQ(estimate(), last);
    // After an estimate button the notebook goes back to page 0, the estimate page.
    EXPECT_EQ(w_->Notebook1->currentIndex(), 0);
    EXPECT_EQ(w_->Memo1->toPlainText(), expectedStatement());
    // Pins one concrete line for the default ceiling: 14 cd60 profiles.
    EXPECT_TRUE(w_->Memo1->toPlainText().contains(QStringLiteral("профиль cd60/4м/ \n14 (14*")));

    QTest::mouseClick(w_->AdvGlowButton4, Qt::LeftButton);
    const std::string saved = readFileBytes(folder_ / kSavedEstimateFileName).value();
    // The saved file is 208 bytes and starts with 8 zero bytes, and it is byte-for-byte the
    // estimate file.
    EXPECT_EQ(saved.size(), 208u);
    EXPECT_EQ(saved.substr(0, 8), std::string(8, '\0'));
    EXPECT_EQ(saved, readFileBytes(folder_ / kEstimateFileName).value());

    QTest::mouseClick(w_->Image8, Qt::LeftButton);  // reset
    EXPECT_EQ(estimate(), SlotValues{});
    // After the reset the statement shows a zero total.
    EXPECT_TRUE(w_->Memo1->toPlainText().contains(QStringLiteral("0,00 рос руб")));
    QTest::mouseClick(w_->AdvGlowButton11, Qt::LeftButton);  // load
    EXPECT_EQ(readFileBytes(folder_ / kEstimateFileName).value(), saved);
    EXPECT_EQ(w_->Memo1->toPlainText(), expectedStatement());
    EXPECT_TRUE(platform_.errors.isEmpty()) << platform_.errors.join("; ").toStdString();
    EXPECT_TRUE(platform_.informations.empty());
}

TEST_F(EstimateButtonsTest, LoadAndAddFailuresLeaveTheEstimateAlone) {
    QTest::mouseClick(w_->AdvGlowButton6, Qt::LeftButton);
    QTest::mouseClick(w_->AdvGlowButton_1, Qt::LeftButton);
    const std::string before = readFileBytes(folder_ / kEstimateFileName).value();
    const QString shown = w_->Memo1->toPlainText();

    // No saved estimate exists yet, so loading raises an information box, not an error.
    QTest::mouseClick(w_->AdvGlowButton11, Qt::LeftButton);  // nothing saved yet
    ASSERT_EQ(platform_.informations.size(), 1u);
    EXPECT_EQ(platform_.informations[0].text,
              QStringLiteral("Файл с сохраненными расчетами не найден!"));
    EXPECT_EQ(platform_.informations[0].place, QPoint(335, 164));

    // A last-result file of 168 bytes, shorter than the 208 a slot file has, makes the add fail
    // with one error and leaves the estimate file and page as they were.
    std::ofstream(folder_ / kLastResultFileName, std::ios::binary) << std::string(168, '\x01');
    QTest::mouseClick(w_->AdvGlowButton_1, Qt::LeftButton);
    EXPECT_EQ(platform_.errors.size(), 1);
    EXPECT_EQ(readFileBytes(folder_ / kEstimateFileName).value(), before);
    EXPECT_EQ(w_->Memo1->toPlainText(), shown);

    // Without a price list the statement still lists the quantities and says why no costs,
    // first, above the items, and at the end.
    fs::remove(folder_ / kPriceListFileName);
    QTest::mouseClick(w_->AdvGlowButton12, Qt::LeftButton);
    const QStringList lines = w_->Memo1->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(4), QString::fromUtf8(kPricesUnavailable));
    EXPECT_EQ(lines.back(), QString::fromUtf8(kPricesUnavailable));
}

TEST_F(EstimateButtonsTest, NumbersThatAreNotNumbersAreReportedNotSummed) {
    QTest::mouseClick(w_->AdvGlowButton6, Qt::LeftButton);
    QTest::mouseClick(w_->AdvGlowButton_1, Qt::LeftButton);
    const auto statementLines = [this] {
        return w_->Memo1->toPlainText().split(QLatin1Char('\n'));
    };
    ASSERT_TRUE(statementLines().contains(QStringLiteral("Общий итог ")));

    // A price of the statement's currency that is infinite: the prices count as unavailable.
    std::string prices = readFileBytes(folder_ / kPriceListFileName).value();
    const double inf = std::numeric_limits<double>::infinity();
    // Overwrites one price double in place with infinity, at the spot named in the comment.
    std::memcpy(prices.data() + 24 + 8, &inf, 8);  // record 1, first currency
    std::ofstream(folder_ / kPriceListFileName, std::ios::binary) << prices;
    QTest::mouseClick(w_->AdvGlowButton12, Qt::LeftButton);
    EXPECT_EQ(w_->Memo1->toPlainText().split(QLatin1Char('\n')).value(4),
              QString::fromUtf8(kPricesUnavailable));
    // With prices unavailable the statement has no grand-total line.
    EXPECT_FALSE(statementLines().contains(QStringLiteral("Общий итог ")));

    // A saved estimate with a NaN slot is damaged, not missing, and is not loaded.
    SlotValues saved{};
    saved[7] = std::numeric_limits<double>::quiet_NaN();
    writeSlotFile(folder_ / kSavedEstimateFileName, saved);
    const std::string before = readFileBytes(folder_ / kEstimateFileName).value();
    QTest::mouseClick(w_->AdvGlowButton11, Qt::LeftButton);
    EXPECT_TRUE(platform_.informations.empty());
    ASSERT_EQ(platform_.errors.size(), 1);
    EXPECT_EQ(platform_.errors[0],
              QStringLiteral("Файл rezsave.txt повреждён: в ячейке 7 не число."));
    EXPECT_EQ(readFileBytes(folder_ / kEstimateFileName).value(), before);
}

// The saved estimate is made read-only before saving, so the save must fail with an error that
// names the file and says it is write-protected.
TEST_F(EstimateButtonsTest, AReadOnlySavedEstimateIsNotReplaced) {
    QTest::mouseClick(w_->AdvGlowButton6, Qt::LeftButton);
    QTest::mouseClick(w_->AdvGlowButton_1, Qt::LeftButton);
    const fs::path saved = folder_ / kSavedEstimateFileName;
    writeSlotFile(saved, SlotValues{});
    fs::permissions(saved, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = readFileBytes(saved).value();
    QTest::mouseClick(w_->AdvGlowButton4, Qt::LeftButton);
    ASSERT_EQ(platform_.errors.size(), 1);
    EXPECT_TRUE(platform_.errors[0].contains(QStringLiteral("rezsave.txt")));
    EXPECT_TRUE(platform_.errors[0].contains(QStringLiteral("защищён от записи")));
    EXPECT_EQ(readFileBytes(saved).value(), before);
    // The file's contents and its read-only permissions are both expected to be unchanged.
    EXPECT_EQ(fs::status(saved).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// A partition total shows the scheme window at a fixed offset from the main window, with its
// captions and stud pixel drawn from the last calculation.
TEST_F(EstimateButtonsTest, SchemeWindowShowsTheLastCalculationAndAddsWithoutCwAndUw) {
    ASSERT_NE(scheme_, nullptr);
    w_->CheckBox6->setChecked(true);  // partition
    QTest::mouseClick(w_->AdvGlowButton8, Qt::LeftButton);
    ASSERT_TRUE(scheme_->isVisible());
    EXPECT_EQ(scheme_->pos(), w_->pos() + QPoint(208, 9));
    EXPECT_EQ(scheme_->Label4->text(), QStringLiteral("0 м"));
    EXPECT_EQ(scheme_->Label9->text(), QStringLiteral("L = 0 м"));
    EXPECT_EQ(scheme_->canvas().pixel(108, 135), qRgb(0, 0, 0));  // the wall's studs

    // The scheme window's add button copies slots 1 to 21 of the last result and leaves 22 to 25
    // at zero.
    QTest::mouseClick(scheme_->AdvGlowButton1, Qt::LeftButton);
    const SlotValues last = lastResult();
    const SlotValues added = estimate();
    // Slot 22 must be non-zero in the last result for the zero check on the added slots to mean
    // anything.
    ASSERT_GT(last[22], 0);
    for (int k = 22; k <= 25; ++k)
        EXPECT_EQ(added[k], 0.0) << "slot " << k;
    for (int k = 1; k <= 21; ++k)
        EXPECT_EQ(added[k], last[k]) << "slot " << k;
    // The scheme's add button plays no click of its own.
    EXPECT_EQ(platform_.clicks,
              2);  // the calculation and the statement; the button itself is silent
    EXPECT_EQ(w_->Memo1->toPlainText(), expectedStatement());

    // Unticked "графика /схема/": the scheme is still drawn but the window is not shown.
    scheme_->hide();
    // With CheckBox3 unticked the ceiling total still updates the scheme's captions but leaves the
    // window hidden.
    w_->CheckBox3->setChecked(false);
    QTest::mouseClick(w_->AdvGlowButton6, Qt::LeftButton);
    EXPECT_FALSE(scheme_->isVisible());
    EXPECT_EQ(scheme_->Label19->text(), QStringLiteral("7 шт"));
}

// Tab 4 gives the grid captions. Re-showing the scheme while tab 2 is selected changes Label12 to
// the drywall caption, and Label18 keeps the grid's count.
TEST_F(EstimateButtonsTest, SchemeCaptionsFollowTheMainWindowTab) {
    w_->AdvOfficeTabSet->selectTab(4);
    QTest::mouseClick(w_->AdvGlowButton1, Qt::LeftButton);
    ASSERT_TRUE(scheme_->isVisible());
    EXPECT_FALSE(scheme_->Image2->isHidden());
    EXPECT_EQ(scheme_->Label12->text(), QStringLiteral("плиты 600x600"));
    EXPECT_EQ(scheme_->Label18->text(), QStringLiteral("59 шт"));
    w_->AdvOfficeTabSet->selectTab(2);
    scheme_->hide();
    scheme_->show();  // activation with another tab: the drywall captions over the grid values
    EXPECT_EQ(scheme_->Label12->text(), QStringLiteral("стенов гкл"));
    EXPECT_EQ(scheme_->Label18->text(), QStringLiteral("59 шт"));
}

}  // namespace
}  // namespace kvarvin
