#pragma once

#include <QMap>
#include <QString>
#include <filesystem>
#include <functional>

#include "print/report_layout.h"

class QPagedPaintDevice;

namespace kvarvin {

// The named text parameters of one report run.
using ReportParameters = QMap<QString, QString>;

// Progress texts of the engine; %p is the page number.
inline constexpr char kGeneratingPageText[] = "Generating page %p";
inline constexpr char kPrintingPageText[] = "Printing page %p";
// The name of every print job and of the PDF document.
inline constexpr char kReportJobName[] = "ReportPrinter Report";

// Told each progress text as the engine reaches it.
using ReportStatus = std::function<void(const QString& text)>;

// Gives the device the layout's page size, orientation and margins.
void applyReportPage(const ReportLayout& layout, QPagedPaintDevice& device);

// Lays the text of the parameter bound to the layout's text area out over as many pages of
// the device as it needs, within the device's page margins, and paints them. Lines are
// separated by CR LF; a line wider than the area wraps, and no line is split across a page
// end. An empty text gives one empty page. Returns the number of pages. Throws Error when the
// layout's parameter is not given or the device cannot be painted on.
int printReport(const ReportLayout& layout, const ReportParameters& parameters,
                QPagedPaintDevice& device, const ReportStatus& status = {});

// The report as a PDF file, replaced whole or left untouched. Throws Error as printReport
// does and when the file cannot be written. Returns the number of pages.
int writeReportPdf(const ReportLayout& layout, const ReportParameters& parameters,
                   const std::filesystem::path& pdfFile);

// The lines of a text box joined as the engine reads them: CR LF between lines.
QString joinReportLines(const QStringList& lines);

}  // namespace kvarvin
