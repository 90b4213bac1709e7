#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "calc/report_text.h"

namespace kvarvin {

// Replaces Rez1b.txt with the report (Windows-1251, CR LF). Throws Error when it cannot.
void writeResultFile(const std::filesystem::path& folder, const ReportLines& report);

// The report lines of Rez1b.txt, UTF-8. Throws Error when the file cannot be read.
std::vector<std::string> readResultFile(const std::filesystem::path& folder);

}  // namespace kvarvin
