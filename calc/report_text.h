#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace kvarvin {

// Report numbers: fixed point with "." and exactly `decimals` decimals, the exact binary value
// rounded to nearest with ties to even (47.5 -> "48", 52.5 -> "52").
std::string formatFixed(double value, int decimals);

// "17.03.2023 14:05:09": the local date and time of the report's last line.
std::string reportTimeText(std::time_t time);

// The lines that end every report, the last one with the time of calculation.
std::vector<std::string> reportFooter(const std::string& timeText);

// The result file's bytes: each line in Windows-1251 ended by CR LF.
std::string encodeReport(const std::vector<std::string>& lines);

// The report lines of a result file (the reverse of encodeReport), UTF-8.
std::vector<std::string> decodeReport(const std::string& bytes);

}  // namespace kvarvin
