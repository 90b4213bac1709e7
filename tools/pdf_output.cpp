/*
 * Takes the --pdf and --layout options out of a command line and prints a list of text lines to
 * PDF through the report engine. Call takePdfOptions first, because writeLinesPdf calls value() on
 * pdfFile, which throws std::bad_optional_access when it is unset.
 */
#include "tools/pdf_output.h"

#include <QStringList>

#include "core/error.h"
#include "core/program_folders.h"
#include "print/report_engine.h"
#include "print/report_layout.h"
#include "tools/gui_context.h"

namespace kvarvin {

PdfRequest takePdfOptions(std::vector<std::string>& args) {
    PdfRequest request;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Each known option gives a pointer to the optional it fills. Any other argument goes to
        // rest in its order, and a file name taken by ++i below never reaches rest.
        auto* target = arg == "--pdf"      ? &request.pdfFile
                       : arg == "--layout" ? &request.layoutFile
                                           : nullptr;
        if (target == nullptr) {
            rest.push_back(arg);
            continue;
        }
        if (i + 1 == args.size() || args[i + 1].empty())
            throw Error("после " + arg + " нужно имя файла");
        if (*target)
            throw Error(arg + " указан дважды");
        *target = args[++i];
    }
    if (request.layoutFile && !request.pdfFile)
        throw Error("--layout нужен только вместе с --pdf ФАЙЛ");
    args = std::move(rest);
    return request;
}

void writeLinesPdf(const PdfRequest& request, const std::vector<std::string>& lines) {
    ensureGuiApplication();
    // An explicit --layout wins. Otherwise the layout file shipped beside the executable is used.
    const ReportLayout layout = readReportLayout(
        request.layoutFile.value_or(shippedFolder(executableFolder()) / kReportLayoutFileName));
    QStringList text;
    for (const auto& line : lines)
        text << QString::fromStdString(line);
    writeReportPdf(layout, {{QString::fromLatin1(kReportTextParameter), joinReportLines(text)}},
                   request.pdfFile.value());
}

}  // namespace kvarvin
