#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kvarvin {

// --pdf FILE and --layout FILE of kvarvin-calc.
struct PdfRequest {
    std::optional<std::filesystem::path> pdfFile;
    // Unset: the shipped projectk.rav (beside kvarvin-calc in a build, share/kvarvin installed).
    std::optional<std::filesystem::path> layoutFile;
};

// Takes --pdf FILE and --layout FILE out of the arguments, leaving the others in order.
// Throws Error when a file name is missing, an option is given twice or --layout comes
// without --pdf.
PdfRequest takePdfOptions(std::vector<std::string>& args);

// Lays the lines out with the report engine and writes them to the PDF file, replacing it
// whole. Throws Error when the layout cannot be read or the file cannot be written.
void writeLinesPdf(const PdfRequest& request, const std::vector<std::string>& lines);

}  // namespace kvarvin
