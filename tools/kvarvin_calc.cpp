// kvarvin-calc: the four calculators of the program and its priced statement from the command
// line, without windows.
// Usage and output: kvarvin-calc --help.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/report_text.h"
#include "core/program_folders.h"
#include "drawing/working_drawing.h"
#include "tools/batch_command.h"
#include "tools/calc_arguments.h"
#include "tools/drawing_command.h"
#include "tools/gui_context.h"
#include "tools/pdf_output.h"
#include "tools/statement_command.h"

int main(int argc, char** argv) {
    using namespace kvarvin;
    std::string output;
    std::optional<std::filesystem::path> drawingFile;
    DrawingJob drawing;
    std::vector<std::string> notes;
    try {
        std::vector<std::string> args(argv + 1, argv + argc);
        const bool help = std::find(args.begin(), args.end(), "--help") != args.end() ||
                          std::find(args.begin(), args.end(), "-h") != args.end();
        if (!args.empty() && args[0] == "batch" && !help) {
            // Jobs are printed as they finish, so the batch streams however long it is.
            return runBatch({args.begin() + 1, args.end()}, stdin, stdout);
        }
        const PdfRequest pdf = help ? PdfRequest{} : takePdfOptions(args);
        const std::string time = reportTimeText(std::time(nullptr));
        std::vector<std::string> printed;  // the lines the PDF shows
        if (!args.empty() && args[0] == "statement") {
            printed = statementLines({args.begin() + 1, args.end()}, time);
            for (const auto& line : printed)
                output += line + "\n";
        } else if (CalcRequest request = parseCalcArguments(args); request.help) {
            output = calcHelpText() + batchHelpText();
        } else {
            notes = request.notes;
            const ProgramSettings settings = calcSettings(request, notes);
            drawingFile = request.drawingFile;
            if (pdf.pdfFile)
                printed = calcReport(request, settings, time);
            output = calcOutput(std::move(request), settings, time,
                                drawingFile ? &drawing : nullptr, &notes);
        }
        if (pdf.pdfFile)
            writeLinesPdf(pdf, printed);
    } catch (const std::exception& e) {
        // The whole output is built first, so a failure prints nothing on stdout.
        std::fprintf(stderr, "kvarvin-calc: %s\n", e.what());
        return 2;
    }
    for (const auto& note : notes)
        std::fprintf(stderr, "kvarvin-calc: %s\n", note.c_str());
    if (std::fwrite(output.data(), 1, output.size(), stdout) != output.size() ||
        std::fflush(stdout) != 0) {
        std::fprintf(stderr, "kvarvin-calc: не удалось вывести результат\n");
        return 2;
    }
    if (drawingFile) {
        // The drawing comes after the report, as in the program: a drawing that cannot be
        // made never takes the calculation with it.
        try {
            ensureGuiApplication();
            drawing.programFolder = shippedFolder(executableFolder());
            writeWorkingDrawing(drawing, *drawingFile);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "kvarvin-calc: %s\n", e.what());
            return 2;
        }
    }
    return 0;
}
