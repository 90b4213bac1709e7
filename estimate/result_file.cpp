/*
 * Writes the report file Rez1b.txt from ReportLines through encodeReport and reads it back through
 * decodeReport. Either failure throws an Error naming the file.
 */
#include "estimate/result_file.h"

#include "calc/report_text.h"
#include "core/error.h"
#include "core/file_io.h"
#include "estimate/slot_file.h"

namespace kvarvin {

void writeResultFile(const std::filesystem::path& folder, const ReportLines& report) {
    // overwriteWorkingFile signals failure by returning false; the file is written in place, not
    // replaced atomically.
    if (!overwriteWorkingFile(folder / kResultFileName, encodeReport(report)))
        throw Error(std::string("Не удалось записать файл отчета ") + kResultFileName + ".");
}

std::vector<std::string> readResultFile(const std::filesystem::path& folder) {
    const auto bytes = readFileBytes(folder / kResultFileName);
    if (!bytes)
        throw Error(std::string("Не удалось прочитать файл отчета ") + kResultFileName + ".");
    return decodeReport(*bytes);
}

}  // namespace kvarvin
