/*
 * Prints a plain-text report, taken from one parameter, onto a paged device or into a PDF file.
 * printReport first wraps every line to the width inside the margins and gives each wrapped line a
 * page and a top, then paints the pages in order, reporting progress through the optional status
 * callback. writeReportPdf prints through a PDF writer over a save file that is committed only
 * after printing succeeded; failures are thrown as Error.
 */
#include "print/report_engine.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringList>
#include <QTextLayout>
#include <memory>
#include <vector>

#include "core/error.h"
#include "core/file_io.h"

namespace kvarvin {
namespace {

struct PlacedLine {
    const QTextLayout* paragraph;
    int line;
    double y;  // top of the line within the text area
};

// Puts the page number in place of each %p: a pattern "Page %p" with 3 gives "Page 3".
QString pageText(const char* pattern, int page) {
    return QString::fromLatin1(pattern).replace(QLatin1String("%p"), QString::number(page));
}

}  // namespace

void applyReportPage(const ReportLayout& layout, QPagedPaintDevice& device) {
    device.setPageLayout(layout.pageLayout());
}

QString joinReportLines(const QStringList& lines) {
    return lines.join(QLatin1String("\r\n"));
}

int printReport(const ReportLayout& layout, const ReportParameters& parameters,
                QPagedPaintDevice& device, const ReportStatus& status) {
    const auto found = parameters.find(layout.textParameter);
    if (found == parameters.end()) {
        throw Error("Макет отчета «" + layout.file.string() + "»: параметр «" +
                    layout.textParameter.toStdString() + "» не передан.");
    }
    QString text = *found;
    // CRLF becomes LF first, so a Windows line end leaves no stray carriage return in any line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QStringList lines = text.split(QLatin1Char('\n'));

    QFont font(layout.fontFamily);
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(layout.fontPointSize);
    // The painter's origin is the top left of the area inside the margins.
    const QSizeF area = device.pageLayout().paintRectPixels(device.logicalDpiX()).size();
    // A page 1000 pixels high with a 40-pixel step holds 25 lines, at tops 0 to 960.
    const double lineStep = QFontMetricsF(font, &device).lineSpacing();

    // Generate: every line is wrapped to the area's width and given a page and a place.
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    std::vector<std::vector<PlacedLine>> pages(1);
    if (status)
        status(pageText(kGeneratingPageText, 1));
    double y = 0;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& line : lines) {
        auto paragraph = std::make_unique<QTextLayout>(line, font, &device);
        paragraph->setTextOption(option);
        paragraph->beginLayout();
        for (QTextLine textLine = paragraph->createLine(); textLine.isValid();
             textLine = paragraph->createLine()) {
            textLine.setLineWidth(area.width());
            // A line that would run past the bottom starts the next page instead.
            if (y > 0 && y + lineStep > area.height()) {
                pages.emplace_back();
                y = 0;
                if (status)
                    status(pageText(kGeneratingPageText, static_cast<int>(pages.size())));
            }
            // The line sits at the layout's origin; its page place is kept in y and applied when
            // drawing, since lines of one paragraph can fall on different pages.
            textLine.setPosition(QPointF(0, 0));
            pages.back().push_back({paragraph.get(), textLine.lineNumber(), y});
            y += lineStep;
        }
        paragraph->endLayout();
        // The layouts live until printing, because the placed lines point into them.
        paragraphs.push_back(std::move(paragraph));
    }

    // Print.
    QPainter painter;
    if (!painter.begin(&device))
        throw Error("Не удалось начать печать: устройство вывода недоступно.");
    painter.setPen(Qt::black);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (status)
            status(pageText(kPrintingPageText, static_cast<int>(p + 1)));
        if (p > 0 && !device.newPage()) {
            painter.end();
            throw Error("Не удалось начать новую страницу печати.");
        }
        for (const PlacedLine& placed : pages[p])
            placed.paragraph->lineAt(placed.line).draw(&painter, QPointF(0, placed.y));
    }
    if (!painter.end())
        throw Error("Не удалось завершить печать.");
    return static_cast<int>(pages.size());
}

int writeReportPdf(const ReportLayout& layout, const ReportParameters& parameters,
                   const std::filesystem::path& pdfFile) {
    const std::string fileText = "«" + pdfFile.string() + "»";
    QSaveFile file(QString::fromStdString(utf8FileName(pdfFile).string()));
    if (!file.open(QIODevice::WriteOnly))
        throw Error("Не удалось создать файл " + fileText + ".");
    int pages = 0;
    {
        QPdfWriter writer(&file);
        writer.setTitle(QString::fromLatin1(kReportJobName));
        writer.setCreator(QStringLiteral("Кварвин"));
        // The page layout goes on the writer first, since printReport measures the area from the
        // device's current layout.
        applyReportPage(layout, writer);
        pages = printReport(layout, parameters, writer);
    }
    // When printReport throws, the save file is dropped uncommitted, so an existing PDF stays as
    // it was.
    if (!file.commit())
        throw Error("Не удалось записать файл " + fileText + ".");
    return pages;
}

}  // namespace kvarvin
