#include "calc/report_text.h"

#include <charconv>

#include "shell/cp1251.h"

namespace kvarvin {

std::string formatFixed(double value, int decimals) {
    if (value == 0)
        value = 0;  // no "-0.00"
    // Large enough for any double in fixed notation.
    char buffer[400];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::string reportTimeText(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    char buffer[32];
    const std::size_t n = std::strftime(buffer, sizeof buffer, "%d.%m.%Y %H:%M:%S", &local);
    return std::string(buffer, n);
}

std::vector<std::string> reportFooter(const std::string& timeText) {
    return {" ",
            "Нажмите - 'Распечатать'",
            " ",
            "Для расчета стоимости материалов нажмите - 'Прибавить'",
            " ",
            "Кварвин",
            "время расчета " + timeText};
}

std::string encodeReport(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += utf8ToCp1251(line);
        bytes += "\r\n";
    }
    return bytes;
}

std::vector<std::string> decodeReport(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos)
            end = bytes.size();
        lines.push_back(cp1251ToUtf8(bytes.substr(start, end - start)));
        start = end + 2;
    }
    return lines;
}

}  // namespace kvarvin
