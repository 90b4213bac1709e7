/*
 * Drives the main window with simulated clicks and checks that each total button writes the same
 * report, last-result slots and result page as calling the matching calculation function directly
 * on the window's starting inputs. Each test gets new program windows over a fresh test folder and
 * a recording platform. The platform records played clicks, error messages and information boxes
 * with their places, so tests can check what the user was told. Other tests cover warnings that
 * still let a run finish, runs stopped by bad fields or settings, an unwritable result file, and
 * the irregular-room dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "calc/ceiling.h"
#include "calc/grid_ceiling.h"
#include "calc/report_text.h"
#include "calc/room.h"
#include "calc/wall.h"
#include "core/file_io.h"
#include "estimate/slot_file.h"
#include "gui/dialogs/irregular_room_dialog.h"
#include "gui/program_windows.h"
#include "gui/widgets.h"
#include "support/recording_platform.h"
#include "support/test_folder.h"

namespace kvarvin {
namespace {

namespace fs = std::filesystem;

class CalculationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The windows take the folder and the recording platform, so every file the window writes
        // lands in the test folder and every message or sound is captured rather than shown.
        windows_ = std::make_unique<ProgramWindows>(folder_, platform_);
        w_ = &windows_->main();
        // A fixed window position keeps the places asserted for information boxes and dialogs the
        // same from run to run.
        w_->move(100, 50);
    }
    // Destroying the windows here means they are gone before the fixture's folder and platform
    // members are torn down.
    void TearDown() override { windows_.reset(); }
    std::string file(const char* name) {
        // A missing file reads as "<missing>" instead of throwing, so a failed comparison prints a
        // readable value.
        return readFileBytes(folder_ / name).value_or("<missing>");
    }
    // Joins with '\n' and no trailing newline, matching how the memo's plain text comes back for
    // comparison.
    QString memoText(const std::vector<std::string>& lines) {
        QStringList list;
        for (const auto& l : lines)
            list << QString::fromStdString(l);
        return list.join(QLatin1Char('\n'));
    }
    // The calculator's own output for the window's current state, to compare with what the
    // window wrote and showed.
    std::string time() { return reportTimeText(platform_.clock); }

    TestFolder testFolder_{"kvarvin-calc-"};
    // Initialised from testFolder_, so it must stay declared after it.
    const fs::path folder_ = testFolder_.path();
    RecordingPlatform platform_;
    std::unique_ptr<ProgramWindows> windows_;
    // Non-owning; points into windows_ and is only valid between SetUp and TearDown.
    TForm1* w_ = nullptr;
};

// Compares the whole result file with the encoded report, and slots 1 to 25 of the last-result
// file one by one; slot 0 is not compared.
void expectFilesHold(const fs::path& folder, const CalculationOutput& expected) {
    EXPECT_EQ(readFileBytes(folder / kResultFileName).value(), encodeReport(expected.reportLines));
    const SlotValues written = readSlotFile(folder / kLastResultFileName);
    for (int k = 1; k <= 25; ++k)
        EXPECT_EQ(written[k], expected.resultSlots[k]) << "slot " << k;
}

// Every expected output is computed from the same starting inputs and settings captured before any
// click, so each button is checked against a clean calculation rather than whatever the previous
// button left behind.
TEST_F(CalculationTest, EachTotalButtonWritesTheReportTheSlotsAndTheResultPage) {
    const MeasurementInputs start = w_->state().inputs;
    const ProgramSettings settings = w_->state().settings;

    QTest::mouseClick(w_->AdvGlowButton6, Qt::LeftButton);
    // Passing nullptr as the shape gives the ordinary rectangular ceiling; the irregular-room test
    // passes the window's shape instead.
    const auto ceiling = CalculateCeiling(start, settings, nullptr, time());
    expectFilesHold(folder_, ceiling.output);
    EXPECT_EQ(w_->Memo2->toPlainText(), memoText(ceiling.output.reportLines.lines()));
    // Page 1 of the notebook is the result page shown after a total.
    EXPECT_EQ(w_->Notebook1->currentIndex(), 1);
    // These fixed values pin the default inputs: 341 screws, kind 2 and the "7 шт" scheme caption
    // for the ceiling.
    EXPECT_EQ(w_->state().ceilingResult.screw25Count, 341);
    EXPECT_EQ(w_->state().lastCalculationKind, 2);
    EXPECT_EQ(w_->state().scheme.Label19, "7 шт");

    QTest::mouseClick(w_->AdvGlowButton5, Qt::LeftButton);
    // A copy is needed because the room calculation takes its inputs as modifiable.
    MeasurementInputs roomInputs = start;
    const auto room = CalculateRoom(roomInputs, settings, time());
    expectFilesHold(folder_, room.output);
    EXPECT_EQ(w_->state().roomResult.ceilingCd4Count, 14);
    EXPECT_EQ(w_->state().lastCalculationKind, 1);

    // With the partition box ticked the wall calculation is expected with its partition flag set
    // to true.
    w_->CheckBox6->setChecked(true);
    QTest::mouseClick(w_->AdvGlowButton8, Qt::LeftButton);
    MeasurementInputs wallInputs = start;
    const auto partition = CalculateWall(wallInputs, settings, true, time());
    expectFilesHold(folder_, partition.output);
    EXPECT_EQ(w_->state().wallResult.cw3Count, partition.result.cw3Count);
    EXPECT_EQ(w_->state().lastCalculationKind, 4);

    w_->CheckBox4->setChecked(false);  // without "чертеж" the kind stays
    QTest::mouseClick(w_->AdvGlowButton1, Qt::LeftButton);
    const auto grid = CalculateGridCeiling(start, settings, nullptr, time());
    expectFilesHold(folder_, grid.output);
    EXPECT_EQ(w_->state().gridResult.GridTileCount, grid.result.GridTileCount);
    // The grid run leaves lastCalculationKind at the wall's 4, as the comment on CheckBox4 above
    // states.
    EXPECT_EQ(w_->state().lastCalculationKind, 4);

    // One recorded click per total button.
    EXPECT_EQ(platform_.clicks, 4);
    EXPECT_TRUE(platform_.errors.isEmpty()) << platform_.errors.join("; ").toStdString();
    EXPECT_TRUE(platform_.informations.empty());
}

// Room and wall totals rewrite shared inputs without touching the widgets. After the room run the
// spacing choice is 1.0 while RadioButton2 stays checked. After the wall run crabConnectors is
// back to 1.0 while CheckBox1 stays ticked.
TEST_F(CalculationTest, SharedValuesChangedByRoomAndWall) {
    w_->RadioButton2->click();  // 60 cm
    w_->CheckBox1->click();     // no crab connectors
    EXPECT_EQ(w_->state().inputs.crabConnectors, 0.0);
    QTest::mouseClick(w_->AdvGlowButton5, Qt::LeftButton);
    EXPECT_EQ(w_->state().inputs.profileSpacingChoice, 1.0);
    EXPECT_TRUE(w_->RadioButton2->isChecked());  // the buttons keep showing their own state
    QTest::mouseClick(w_->AdvGlowButton8, Qt::LeftButton);
    EXPECT_EQ(w_->state().inputs.crabConnectors, 1.0);
    EXPECT_FALSE(w_->CheckBox1->isChecked());
}

// A wall width of 0,5 and a room height of 0 both leave the default window and door larger than
// the wall.
TEST_F(CalculationTest, OpeningsLargerThanTheWallAreToldAndTheRunGoesOn) {
    // The wall tab and the room tab, each with the default window and door.
    const struct {
        const char* what;
        QLineEdit* field;
        GlowButton* total;
        const char* value;
    } cases[] = {
        {"wall 0,5 x 5", w_->Edit3, w_->AdvGlowButton8, "0,5"},
        {"room of height 0", w_->Edit11, w_->AdvGlowButton5, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per case so the size check counts only the boxes raised by this run.
        platform_.informations.clear();
        c.field->setText(QString::fromLatin1(c.value));
        QTest::mouseClick(c.total, Qt::LeftButton);
        ASSERT_EQ(platform_.informations.size(), 1u);
        EXPECT_EQ(platform_.informations[0].text, QString::fromUtf8(kOpeningsLargerThanWall));
        EXPECT_EQ(platform_.informations[0].place, QPoint(335, 164));
        // The result is there all the same, with no sheets taken away.
        EXPECT_TRUE(w_->Memo2->toPlainText().contains(QStringLiteral("x12мм - 0.00 (0)")));
        // Slot 7 of the last-result file is expected to be 0, in line with the zero shown in the
        // memo.
        EXPECT_EQ(readSlotFile(folder_ / kLastResultFileName)[7], 0.0);
        EXPECT_TRUE(platform_.errors.isEmpty());
    }
}

// A length of 3 against the default width of 4 raises the warning, and the ceiling is still sized
// 3 x 4.
TEST_F(CalculationTest, LengthBelowWidthWarnsAndStillCalculates) {
    w_->Edit1->setText(QStringLiteral("3"));
    QTest::mouseClick(w_->AdvGlowButton6, Qt::LeftButton);
    ASSERT_EQ(platform_.informations.size(), 1u);
    EXPECT_EQ(platform_.informations[0].text,
              QStringLiteral("Длина помещения должна быть больше ширины!"));
    EXPECT_EQ(platform_.informations[0].place, QPoint(335, 164));
    EXPECT_TRUE(
        w_->Memo2->toPlainText().contains(QStringLiteral("размер потолка - 3.00x4.00 (м)")));
    EXPECT_EQ(w_->state().scheme.StaticText1, std::optional<std::string>(kLengthBelowWidthNote));
}

// The first click sets the shown page and report file that every stopped run below must leave
// alone.
TEST_F(CalculationTest, AStoppedCalculationLeavesTheResultPageAndACompleteEmptyLastResult) {
    QTest::mouseClick(w_->AdvGlowButton6, Qt::LeftButton);
    const QString shown = w_->Memo2->toPlainText();
    const std::string report = file(kResultFileName);

    // A field that is not a number: the ceiling reads its fields again and stops.
    w_->Edit2->setText(QStringLiteral("4"));
    // Typed after "4", the dots come back as commas in the error message, so the field holds
    // "4,5,1".
    QTest::keyClicks(w_->Edit2, QStringLiteral(".5.1"));
    platform_.errors.clear();
    QTest::mouseClick(w_->AdvGlowButton6, Qt::LeftButton);
    ASSERT_EQ(platform_.errors.size(), 1);
    EXPECT_EQ(platform_.errors[0], QStringLiteral("'4,5,1' is not a valid floating point value"));
    // A stopped run still leaves a last-result file of 208 zero bytes rather than the previous
    // result.
    EXPECT_EQ(file(kLastResultFileName), std::string(208, '\0'));
    EXPECT_EQ(w_->Memo2->toPlainText(), shown);
    EXPECT_EQ(file(kResultFileName), report);

    // A setting of 0: an information box says which one.
    w_->Edit2->setText(QStringLiteral("4"));
    // The setting is changed through the window's state directly, so no widget edit is involved.
    w_->state().settings.ceilingHangerStepCm = 0;
    QTest::mouseClick(w_->AdvGlowButton6, Qt::LeftButton);
    // Only one box so far, since the earlier runs in this test raised errors, not information
    // boxes.
    ASSERT_EQ(platform_.informations.size(), 1u);
    EXPECT_TRUE(platform_.informations[0].text.contains(QStringLiteral("подвесами на потолке")));
    EXPECT_EQ(w_->Memo2->toPlainText(), shown);

    // Sizes too large to hold.
    w_->state().settings.ceilingHangerStepCm = 50;
    w_->Edit12->setText(QStringLiteral("1e300"));
    w_->Edit13->setText(QStringLiteral("1e300"));
    // The grid total reads Edit12 and Edit13, so only this button sees the huge sizes.
    QTest::mouseClick(w_->AdvGlowButton1, Qt::LeftButton);
    // Two because the hanger-step box from the previous step is still in the list.
    ASSERT_EQ(platform_.informations.size(), 2u);
    EXPECT_TRUE(
        platform_.informations[1].text.startsWith(QStringLiteral("Размеры слишком велики")));
    EXPECT_EQ(w_->Memo2->toPlainText(), shown);
}

TEST_F(CalculationTest, AResultFileThatCannotBeWrittenIsReported) {
    QTest::mouseClick(w_->AdvGlowButton8, Qt::LeftButton);
    const QString shown = w_->Memo2->toPlainText();
    fs::remove(folder_ / kResultFileName);
    // A directory in place of the result file makes the write fail.
    fs::create_directory(folder_ / kResultFileName);
    QTest::mouseClick(w_->AdvGlowButton6, Qt::LeftButton);
    ASSERT_EQ(platform_.errors.size(), 1);
    // The error names the result file, Rez1b.txt, and the page keeps the wall result from the
    // first click.
    EXPECT_TRUE(platform_.errors[0].contains(QStringLiteral("Rez1b.txt")));
    EXPECT_EQ(w_->Memo2->toPlainText(), shown);
    fs::remove(folder_ / kResultFileName);
}

// The dialog exists as a hidden top-level widget from the start, so it is found by object name
// before it is shown.
TEST_F(CalculationTest, IrregularRoomOpensTheDialogAndShapesTheCeiling) {
    TForm9* form9 = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("Form9"))
            form9 = static_cast<TForm9*>(top);
    }
    ASSERT_NE(form9, nullptr);
    w_->move(20, 50);  // room for the dialog on the test screen
    // Ticking the box plays one click and shows the dialog asynchronously, hence the waiting check
    // below.
    QTest::mouseClick(w_->CheckBox5, Qt::LeftButton);
    EXPECT_EQ(platform_.clicks, 1);
    QTRY_VERIFY_WITH_TIMEOUT(form9->isVisible(), 2000);
    // The dialog opens at a fixed offset from the main window and with a fixed width.
    EXPECT_EQ(form9->pos(), w_->pos() + QPoint(160, 25));
    EXPECT_EQ(form9->width(), 545);

    QTest::mouseClick(w_->AdvGlowButton6, Qt::LeftButton);
    // With the shape passed in, the expected output is the irregular ceiling, and its geometry
    // area must match what the window stored.
    const auto expected = CalculateCeiling(w_->state().inputs, w_->state().settings,
                                           &w_->state().irregularShape, time());
    expectFilesHold(folder_, expected.output);
    EXPECT_EQ(w_->state().irregularGeometry.area, expected.geometry->area);

    form9->hide();
    w_->CheckBox5->click();  // unticking shows nothing and plays nothing
    EXPECT_EQ(platform_.clicks, 2);
    // The wait gives a delayed show time to happen, so the check below can see that none came.
    QTest::qWait(400);
    EXPECT_FALSE(form9->isVisible());

    // Each radio button click plays its own click, which brings the count from 2 to 4;
    // RadioButton6 also shows the dialog again.
    w_->RadioButton6->click();
    QTRY_VERIFY_WITH_TIMEOUT(form9->isVisible(), 2000);
    w_->RadioButton5->click();
    EXPECT_EQ(platform_.clicks, 4);
}

}  // namespace
}  // namespace kvarvin
