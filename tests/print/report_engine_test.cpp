/*
 * Tests the report printer. readReportLayout reads a .rav layout made of page, margins, font and
 * text lines, and writeReportPdf or printReport lays the parameter named by that text line onto
 * pages. Each test prints to a PDF and reads it back through pdf_text.h. It then compares the
 * lines, the word positions against the margins, the page count, the progress statuses, and the
 * error messages, which must name the layout file and line.
 */
#include <gtest/gtest.h>

#include <QPdfWriter>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calc/ceiling.h"
#include "calc/measurement_inputs.h"
#include "core/error.h"
#include "print/report_engine.h"
#include "print/report_layout.h"
#include "support/pdf_text.h"
#include "support/test_folder.h"

namespace kvarvin {
namespace {

namespace fs = std::filesystem;

// The layout file in the assets folder, whose path the KVARVIN_ASSETS macro supplies.
const fs::path kShippedLayout = fs::path(KVARVIN_ASSETS) / kReportLayoutFileName;
// 72 points per inch over 25.4 mm per inch, about 2.835, so a 20 mm margin is about 56.7 points.
constexpr double kPointsPerMm = 72.0 / 25.4;

class ReportEngineTest : public ::testing::Test {
  protected:
    // Binary mode keeps the bytes as written, so the line numbers in errors count the \n
    // characters exactly.
    fs::path write(const std::string& name, const std::string& text) {
        const fs::path file = folder_ / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    std::vector<PdfPage> print(const QString& text, const ReportLayout& layout) {
        const fs::path pdf = folder_ / "report.pdf";
        // writeReportPdf returns the page count, which is kept in pages_ for comparison with the
        // pages read back.
        pages_ = writeReportPdf(layout, {{QStringLiteral("MemoText1"), text}}, pdf);
        return readPdf(pdf);
    }
    // Every word lies inside the layout's text area: nothing cut at a page end or edge.
    void expectInsideMargins(const std::vector<PdfPage>& pages, const ReportLayout& layout) {
        // Multiplying QMarginsF scales all four sides; the 1-point slack allows for rounding in
        // the word boxes pdftotext reports.
        const QMarginsF m = layout.marginsMm * kPointsPerMm;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            for (const PdfWord& w : pages[p].words) {
                // y grows downward from the top, so the top margin bounds yMin and the page height
                // less the bottom margin bounds yMax.
                EXPECT_GE(w.yMin, m.top() - 1) << "page " << p + 1 << ": " << w.text;
                EXPECT_LE(w.yMax, pages[p].height - m.bottom() + 1)
                    << "page " << p + 1 << ": " << w.text;
                EXPECT_GE(w.xMin, m.left() - 1) << "page " << p + 1 << ": " << w.text;
                EXPECT_LE(w.xMax, pages[p].width - m.right() + 1)
                    << "page " << p + 1 << ": " << w.text;
            }
        }
    }

    TestFolder testFolder_{"kvarvin-print-"};
    const fs::path folder_ = testFolder_.path();
    int pages_ = 0;
};

TEST_F(ReportEngineTest, ShippedLayoutBindsTheTextAreaToMemoText1) {
    const ReportLayout layout = readReportLayout(kShippedLayout);
    EXPECT_EQ(layout.textParameter, QStringLiteral("MemoText1"));
    EXPECT_EQ(layout.pageSize, QPageSize::A4);
    EXPECT_EQ(layout.orientation, QPageLayout::Portrait);
    // QMarginsF takes left, top, right, bottom.
    EXPECT_EQ(layout.marginsMm, QMarginsF(20, 15, 15, 15));
    EXPECT_EQ(layout.fontFamily, QStringLiteral("DejaVu Sans Mono"));
    EXPECT_DOUBLE_EQ(layout.fontPointSize, 10.0);
}

TEST_F(ReportEngineTest, ReportArrivesWholeAndInOrderWithItsCyrillic) {
    MeasurementInputs inputs = startupMeasurementInputs();
    inputs.ceilingLength = 5;
    inputs.ceilingWidth = 4;
    // A fixed date string makes the report text the same on every run.
    const auto report =
        CalculateCeiling(inputs, ProgramSettings{}, nullptr, "17.03.2023 11:05:09").output;
    QStringList lines;
    std::vector<std::string> expected;
    for (const auto& line : report.reportLines.lines()) {
        lines << QString::fromStdString(line);
        // Blank lines are left out and the rest are simplified, which is what readPdf stores for
        // each page.
        if (!simplified(line).empty())
            expected.push_back(simplified(line));
    }
    // Ensures the report has enough lines that the comparison means something.
    ASSERT_GT(expected.size(), 10u);

    const auto pages = print(joinReportLines(lines), readReportLayout(kShippedLayout));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].lines, expected);
    // A4 in points.
    EXPECT_NEAR(pages[0].width, 595.3, 0.5);
    EXPECT_NEAR(pages[0].height, 841.9, 0.5);
    // pdfinfo prints the document's fields; sed keeps only the Title value, with its trailing
    // newline.
    EXPECT_EQ(runForOutput("pdfinfo '" + (folder_ / "report.pdf").string() +
                           "' | sed -n 's/^Title: *//p'"),
              "ReportPrinter Report\n");
}

TEST_F(ReportEngineTest, LongTextPaginatesWithNoLineLostOrCut) {
    // A5 with a large font gives few lines a page; one line is wider than the page.
    const ReportLayout layout =
        readReportLayout(write("small.rav",
                               "page A5 portrait\nmargins 10 20 10 25\nfont 14 DejaVu Sans Mono\n"
                               "text MemoText1\n"));
    QStringList lines;
    std::vector<std::string> expected;
    // arg(k, 3, 10, '0') zero-pads, giving 001 to 120, so every line is unique and its place easy
    // to check.
    for (int k = 1; k <= 120; ++k) {
        lines << QStringLiteral("Строка %1 — гипсокартон").arg(k, 3, 10, QLatin1Char('0'));
        expected.push_back(lines.back().toStdString());
    }
    const QString wide = QStringLiteral("Широкая строка без конца ").repeated(6);
    // Index 60 puts the wide line between 060 and 061; it is not added to expected.
    lines.insert(60, wide);
    QStringList statuses;
    const fs::path pdf = folder_ / "long.pdf";
    {
        QPdfWriter writer(QString::fromStdString(pdf.string()));
        // The writer is set up from the layout before printReport draws on it; calling printReport
        // directly lets the test capture the status callback.
        applyReportPage(layout, writer);
        pages_ = printReport(layout, {{QStringLiteral("MemoText1"), joinReportLines(lines)}},
                             writer, [&](const QString& s) { statuses << s; });
    }
    const auto pages = readPdf(pdf);
    ASSERT_GT(pages.size(), 3u);
    EXPECT_EQ(static_cast<int>(pages.size()), pages_);
    expectInsideMargins(pages, layout);

    // The numbered lines all arrive, once each and in order; the wide line wraps into the
    // lines between 60 and 61 with every word of it kept.
    std::vector<std::string> numbered, wrapped;
    for (const auto& line : pdfLines(pages))
        (line.rfind("Строка", 0) == 0 ? numbered : wrapped).push_back(line);
    EXPECT_EQ(numbered, expected);
    ASSERT_GE(wrapped.size(), 2u);
    std::string rejoined;
    for (const auto& part : wrapped)
        rejoined += part + " ";
    // Joining the pieces with spaces and simplifying makes the check ignore where the wraps fell.
    EXPECT_EQ(simplified(rejoined), simplified(wide.toStdString()));

    // Progress: every page generated, then every page printed.
    QStringList expectedStatuses;
    for (int p = 1; p <= pages_; ++p)
        expectedStatuses << QStringLiteral("Generating page %1").arg(p);
    for (int p = 1; p <= pages_; ++p)
        expectedStatuses << QStringLiteral("Printing page %1").arg(p);
    // Every Generating status comes before any Printing status, one of each per page.
    EXPECT_EQ(statuses, expectedStatuses);
}

TEST_F(ReportEngineTest, BlankLinesKeepTheirPlaceAndCountTowardsPages) {
    const ReportLayout layout = readReportLayout(kShippedLayout);
    // 150 blank lines between two words: the second word lands on a later page.
    const QString text =
        QStringLiteral("начало") + QStringLiteral("\r\n").repeated(150) + QStringLiteral("конец");
    const auto pages = print(text, layout);
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(pages.front().lines, std::vector<std::string>{"начало"});
    EXPECT_EQ(pages.back().lines, std::vector<std::string>{"конец"});
}

TEST_F(ReportEngineTest, EmptyTextPrintsOneEmptyPage) {
    const auto pages = print(QString(), readReportLayout(kShippedLayout));
    ASSERT_EQ(pages.size(), 1u);
    // No words, yet still one page, and the returned count agrees.
    EXPECT_TRUE(pages[0].words.empty());
    EXPECT_EQ(pages_, 1);
}

TEST_F(ReportEngineTest, ParameterTheLayoutNamesMustBeGiven) {
    const ReportLayout layout =
        readReportLayout(write("other.rav",
                               "page A4 portrait\nmargins 10 10 10 10\nfont 10 DejaVu Sans\n"
                               "text Other\n"));
    const fs::path pdf = folder_ / "never.pdf";
    try {
        writeReportPdf(layout, {{QStringLiteral("MemoText1"), QStringLiteral("x")}}, pdf);
        FAIL() << "printed without its parameter";
    } catch (const Error& e) {
        // The message must name both the missing parameter and the layout file.
        EXPECT_NE(std::string(e.what()).find("«Other»"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("other.rav"), std::string::npos) << e.what();
    }
    // A failed print leaves no PDF behind.
    EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(ReportEngineTest, PdfThatCannotBeWrittenIsAnError) {
    // The parent folder does not exist, so the file cannot be created.
    EXPECT_THROW(writeReportPdf(readReportLayout(kShippedLayout),
                                {{QStringLiteral("MemoText1"), QStringLiteral("x")}},
                                folder_ / "no-such-folder" / "r.pdf"),
                 Error);
}

TEST_F(ReportEngineTest, BrokenLayoutsNameTheFileAndTheLine) {
    const std::string good = "page A4 portrait\nmargins 20 15 15 15\nfont 10 DejaVu Sans\n";
    const struct {
        const char* name;
        std::string text;
        std::string message;  // after "Макет отчета «FILE»"
    } cases[] = {
        {"unknown word", good + "# note\n\ncolour red\ntext MemoText1\n",
         ", строка 6: неизвестное слово «colour» (page, margins, font, text)"},
        {"page size", "page B7 portrait\n", ", строка 1: неизвестный размер листа «B7»"},
        {"orientation", "page A4 upright\n", ", строка 1: ориентация «upright»"},
        {"margin not a number", "page A4 portrait\nmargins 20 15 1,5 15\n",
         ", строка 2: «1,5» — ожидается число от 0 до 100"},
        {"margins missing", "page A4 portrait\nmargins 20 15\n",
         ", строка 2: ожидается «margins ЛЕВОЕ ВЕРХНЕЕ ПРАВОЕ НИЖНЕЕ»"},
        {"font size", "font huge Sans\n", ", строка 1: «huge» — ожидается число от 4 до 72"},
        {"text twice", good + "text MemoText1\ntext Other\n",
         ", строка 5: «text» уже задано в строке 4"},
        {"margins fill the page", "page A5 portrait\nmargins 70 10 70 10\nfont 10 Sans\ntext M\n",
         ", строка 2: поля не оставляют места для текста"},
        {"no text area", good, ": нет строки «text»"},
        {"empty file", "", ": нет строки «page»"},
    };
    for (const auto& c : cases) {
        const fs::path file = write("broken.rav", c.text);
        try {
            readReportLayout(file);
            ADD_FAILURE() << c.name << ": read without an error";
        } catch (const Error& e) {
            const std::string head = "Макет отчета «" + file.string() + "»";
            // Only the prefix is compared, so a message may carry more text after the expected
            // part.
            EXPECT_EQ(std::string(e.what()).substr(0, head.size() + c.message.size()),
                      head + c.message)
                << c.name;
        }
    }
}

TEST_F(ReportEngineTest, MissingLayoutNamesTheFile) {
    const fs::path file = folder_ / kReportLayoutFileName;
    try {
        readReportLayout(file);
        FAIL() << "read a missing file";
    } catch (const Error& e) {
        // The whole message is compared here, so nothing may follow it.
        EXPECT_EQ(std::string(e.what()),
                  "Макет отчета «" + file.string() + "»: файл не найден или не читается");
    }
}

}  // namespace
}  // namespace kvarvin
