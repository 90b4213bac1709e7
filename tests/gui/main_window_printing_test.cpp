/*
 * Tests the main window's two print buttons by clicking them against a recording platform that
 * captures print dialogs, status texts, errors and the PDF the print produces. Each test copies
 * the program assets into a fresh temporary folder, builds the program windows there and reaches
 * the main window through them. The fixture's helpers reduce a text box to the non-blank lines a
 * reader would find on paper and read back the pages written to the platform's print file. The
 * tests check that the result report prints on A4 without a click sound, that the estimate
 * statement prints and leaves the result page's report unchanged, and how cancelled, printerless
 * and bad-layout prints are reported.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QStackedWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/file_io.h"
#include "estimate/slot_file.h"
#include "gui/main_window.h"
#include "gui/program_windows.h"
#include "gui/widgets.h"
#include "print/report_layout.h"
#include "support/pdf_text.h"
#include "support/recording_platform.h"
#include "support/test_folder.h"

namespace kvarvin {
namespace {

namespace fs = std::filesystem;
using Answer = RecordingPlatform::PrintAnswer;

class PrintButtonsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The assets are copied before the windows are built so that the program starts with its
        // shipped files in place.
        fs::copy(KVARVIN_ASSETS, folder_, fs::copy_options::recursive);
        // Set before the windows exist: printed() reads this file, and the failure tests check
        // that it never appears.
        platform_.printFile = folder_ / "printed.pdf";
        windows_ = std::make_unique<ProgramWindows>(folder_, platform_);
        w_ = &windows_->main();
    }
    // The windows are destroyed here, before the fixture's own members, so their shutdown runs
    // while the platform and the folder still exist.
    void TearDown() override { windows_.reset(); }

    // The lines a reader finds in a text box: blank lines leave no text on paper.
    static std::vector<std::string> paperLines(const QPlainTextEdit* memo) {
        // Each line passes through simplified, and lines that come out empty are dropped, because
        // a blank line leaves nothing the PDF reader can return.
        std::vector<std::string> lines;
        for (const QString& line : memo->toPlainText().split(QLatin1Char('\n'))) {
            const std::string text = simplified(line.toStdString());
            if (!text.empty())
                lines.push_back(text);
        }
        return lines;
    }
    // All text as one run of words, for text that wraps on paper.
    static std::string asWords(const std::vector<std::string>& lines) {
        std::string text;
        for (const auto& line : lines)
            text += line + " ";
        // Joining with spaces before simplifying lets a wrapped paragraph compare equal to its
        // unwrapped form, wherever the PDF broke its lines.
        return simplified(text);
    }
    std::vector<PdfPage> printed() { return readPdf(platform_.printFile); }
    // Runs a calculation and then the second button; afterwards the statement test finds a profile
    // line in Memo1, so the result reaches the estimate page.
    void calculateAndAdd() {
        QTest::mouseClick(w_->AdvGlowButton6, Qt::LeftButton);  // ceiling 5 x 4
        QTest::mouseClick(w_->AdvGlowButton_1, Qt::LeftButton);
    }

    TestFolder testFolder_{"kvarvin-printbtn-"};
    // Members initialise in declaration order, so testFolder_ already exists when its path is read
    // here.
    const fs::path folder_ = testFolder_.path();
    RecordingPlatform platform_;
    std::unique_ptr<ProgramWindows> windows_;
    // Points into windows_; it is only valid while windows_ holds the same ProgramWindows.
    TForm1* w_ = nullptr;
};

TEST_F(PrintButtonsTest, ResultPagePrintsTheReportSilentlyThroughTheDefaultPrinter) {
    QTest::mouseClick(w_->AdvGlowButton6, Qt::LeftButton);
    // The result page's print button is a picture; the estimate page's has a caption.
    EXPECT_TRUE(w_->AdvGlowButton2->text().isEmpty());
    EXPECT_FALSE(w_->AdvGlowButton2->icon().isNull());
    EXPECT_EQ(w_->AdvGlowButton2->toolTip(), QStringLiteral("Распечатать"));
    EXPECT_EQ(w_->AdvGlowButton7->text(), QStringLiteral("Распечатать"));
    EXPECT_EQ(w_->AdvGlowButton7->toolTip(), QStringLiteral("Распечатать "));
    const QString report = w_->Memo2->toPlainText();
    // The click count is taken before printing so the check below shows that the print button
    // plays no click sound.
    const int clicks = platform_.clicks;
    QTest::mouseClick(w_->AdvGlowButton2, Qt::LeftButton);

    EXPECT_EQ(platform_.clicks, clicks);
    // Exactly one dialog is recorded, so the single click started a single print job.
    ASSERT_EQ(platform_.printDialogs.size(), 1u);
    const auto& offered = platform_.printDialogs[0];
    EXPECT_EQ(offered.jobName, QStringLiteral("ReportPrinter Report"));
    // The system's default printer is offered, not a file (with no printer installed Qt
    // offers its PDF output, still without a file name).
    EXPECT_EQ(offered.printerName, QPrinterInfo::defaultPrinterName());
    EXPECT_TRUE(offered.fileName.isEmpty());
    EXPECT_EQ(offered.page.pageSize().id(), QPageSize::A4);
    // The last status is an empty string, after the single page has been generated and printed.
    EXPECT_EQ(platform_.printStatuses,
              QStringList({"Generating page 1", "Printing page 1", QString()}));

    const auto pages = printed();
    ASSERT_EQ(pages.size(), 1u);
    // The paper holds the same non-blank lines as Memo2, in order.
    EXPECT_EQ(pages[0].lines, paperLines(w_->Memo2));
    // More than ten lines keeps the comparison above from passing on a near-empty report.
    EXPECT_GT(pages[0].lines.size(), 10u);
    // Printing leaves the report text on the result page as it was.
    EXPECT_EQ(w_->Memo2->toPlainText(), report);
    EXPECT_TRUE(platform_.errors.isEmpty()) << platform_.errors.join("; ").toStdString();
}

TEST_F(PrintButtonsTest, StatementPrintsAndTheResultPageShowsTheReportAgain) {
    calculateAndAdd();
    const QString report = w_->Memo2->toPlainText();
    // The statement is printed while the estimate page, index 0, is shown, so the result page must
    // still hold the report afterwards.
    ASSERT_EQ(w_->Notebook1->currentIndex(), 0);
    QTest::mouseClick(w_->AdvGlowButton7, Qt::LeftButton);

    const auto pages = printed();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].lines, paperLines(w_->Memo1));
    EXPECT_TRUE(w_->Memo1->toPlainText().contains(QStringLiteral("профиль cd60/4м/")));
    EXPECT_EQ(w_->Memo2->toPlainText(), report);
    EXPECT_TRUE(platform_.errors.isEmpty()) << platform_.errors.join("; ").toStdString();
}

TEST_F(PrintButtonsTest, FailedOrCancelledStatementPrintStillShowsTheReportAgain) {
    const struct {
        const char* name;
        Answer answer;
        std::string layout;  // replaces projectk.rav; "-" removes it, "" keeps it
        QString error;       // the start of the one error shown; empty for none
    } cases[] = {
        {"cancelled", Answer::Cancel, "", {}},
        // A printer the system does not have, or Qt's PDF output without a file where the
        // system has no printer at all.
        {"no printer", Answer::NoPrinter, "", QStringLiteral("Нет принтера")},
        {"layout missing", Answer::ToFile, "-", QStringLiteral("Макет отчета «")},
        {"layout broken", Answer::ToFile, "page A4 portrait\nmargins 1 2\n",
         QStringLiteral("Макет отчета «")},
    };
    calculateAndAdd();
    const QString report = w_->Memo2->toPlainText();
    const fs::path layoutFile = folder_ / kReportLayoutFileName;
    // The shipped layout is read once so that each case keeping it can rewrite it after an earlier
    // case removed or broke it.
    const std::string shipped = readFileBytes(layoutFile).value();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Errors are cleared per case so that each case counts only its own message.
        platform_.errors.clear();
        platform_.printAnswer = c.answer;
        // Removing the file tests the missing-layout case; any other value, the shipped bytes
        // included, is written over the file.
        if (c.layout == "-")
            fs::remove(layoutFile);
        else
            std::ofstream(layoutFile, std::ios::binary) << (c.layout.empty() ? shipped : c.layout);

        QTest::mouseClick(w_->AdvGlowButton7, Qt::LeftButton);
        EXPECT_EQ(w_->Memo2->toPlainText(), report);
        if (c.error.isEmpty()) {
            EXPECT_TRUE(platform_.errors.isEmpty()) << platform_.errors.join("; ").toStdString();
        } else {
            ASSERT_EQ(platform_.errors.size(), 1);
            EXPECT_TRUE(platform_.errors[0].startsWith(c.error))
                << platform_.errors[0].toStdString();
        }
        // No failed or cancelled case leaves a print file behind.
        EXPECT_FALSE(fs::exists(platform_.printFile));
    }
    // The broken layout's message names its file and line.
    EXPECT_TRUE(platform_.errors[0].contains(QString::fromStdString(layoutFile.string())));
    EXPECT_TRUE(platform_.errors[0].contains(QStringLiteral("строка 2")));
}

TEST_F(PrintButtonsTest, StatementPrintBeforeAnyCalculationLeavesTheResultPageEmpty) {
    // The start text of the estimate page is printed; there is no report to show again.
    ASSERT_FALSE(fs::exists(folder_ / kResultFileName));
    QTest::mouseClick(w_->AdvGlowButton7, Qt::LeftButton);
    EXPECT_TRUE(platform_.errors.isEmpty()) << platform_.errors.join("; ").toStdString();
    EXPECT_TRUE(w_->Memo2->toPlainText().isEmpty());
    // Compared as runs of words because the start text wraps differently on paper.
    EXPECT_EQ(asWords(pdfLines(printed())), asWords(paperLines(w_->Memo1)));
}

TEST_F(PrintButtonsTest, InstalledProgramReadsTheLayoutFromTheShippedFolder) {
    // The windows made in SetUp are destroyed first, so only the windows built from the two
    // folders below exist.
    windows_.reset();
    const fs::path shipped = folder_ / "share", data = folder_ / "home";
    fs::copy(KVARVIN_ASSETS, shipped, fs::copy_options::recursive);
    fs::copy(KVARVIN_ASSETS, data, fs::copy_options::recursive);
    // The user's data folder has no layout file, so a clean print shows the layout was read from
    // the shipped folder.
    fs::remove(data / kReportLayoutFileName);
    windows_ = std::make_unique<ProgramWindows>(ProgramFolders{shipped, data, {}}, platform_);
    w_ = &windows_->main();

    calculateAndAdd();
    const QString report = w_->Memo2->toPlainText();
    QTest::mouseClick(w_->AdvGlowButton7, Qt::LeftButton);
    EXPECT_TRUE(platform_.errors.isEmpty()) << platform_.errors.join("; ").toStdString();
    EXPECT_EQ(pdfLines(printed()), paperLines(w_->Memo1));
    EXPECT_EQ(w_->Memo2->toPlainText(), report);  // from the user's folder
}

// A cleared statement still prints exactly one page, and that page carries no words.
TEST_F(PrintButtonsTest, EmptyStatementPrintsOneEmptyPage) {
    w_->Memo1->clear();
    QTest::mouseClick(w_->AdvGlowButton7, Qt::LeftButton);
    EXPECT_TRUE(platform_.errors.isEmpty()) << platform_.errors.join("; ").toStdString();
    const auto pages = printed();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].words.empty());
}

}  // namespace
}  // namespace kvarvin
