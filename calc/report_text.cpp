#include "calc/report_text.h"

#include <charconv>
#include <cmath>

#include "core/cp1251.h"

namespace kvarvin {

std::string formatFixed(double value, int decimals) {
    std::string out;
    appendFixed(out, value, decimals);
    return out;
}

void appendFixed(std::string& out, double value, int decimals) {
    if (value == 0)
        value = 0;  // no "-0.00"
    if (decimals >= 0 && decimals <= 3 && std::fabs(value) < 1e15) {
        // The report's usual case: a double times 10, 100 or 1000 needs at most 63 bits, so
        // the extended product is exact and its half can be seen and rounded to even.
        static constexpr long double kScale[] = {1.0L, 10.0L, 100.0L, 1000.0L};
        // llrintl rounds in the current mode, to nearest with ties to even.
        auto units = static_cast<unsigned long long>(
            llrintl(fabsl(static_cast<long double>(value) * kScale[decimals])));
        // Digits from the right, with the point after `decimals` of them.
        char buffer[32];
        char* p = buffer + sizeof buffer;
        for (int i = 0; i < decimals; ++i, units /= 10)
            *--p = static_cast<char>('0' + units % 10);
        if (decimals > 0)
            *--p = '.';
        do {
            *--p = static_cast<char>('0' + units % 10);
            units /= 10;
        } while (units != 0);
        if (value < 0 && std::string_view(p, buffer + sizeof buffer).find_first_not_of("0.") !=
                             std::string_view::npos) {
            *--p = '-';
        }
        out.append(p, buffer + sizeof buffer);
        return;
    }
    char buffer[400];  // large enough for any double in fixed notation
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (ec == std::errc())
        out.append(buffer, end);
}

void ReportLines::add(std::initializer_list<ReportPiece> pieces) {
    for (const ReportPiece& piece : pieces) {
        if (piece.decimals >= 0) {
            appendFixed(text_, piece.number, piece.decimals);
        } else {
            text_ += piece.text;
        }
    }
    text_ += '\n';
    ++count_;
}

std::string ReportLines::operator[](std::size_t index) const {
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i)
        start = text_.find('\n', start) + 1;
    return text_.substr(start, text_.find('\n', start) - start);
}

std::vector<std::string> ReportLines::lines() const {
    std::vector<std::string> out;
    out.reserve(count_);
    for (std::size_t start = 0; start < text_.size();) {
        const std::size_t end = text_.find('\n', start);
        out.push_back(text_.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

std::string reportTimeText(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    char buffer[32];
    const std::size_t n = std::strftime(buffer, sizeof buffer, "%d.%m.%Y %H:%M:%S", &local);
    return std::string(buffer, n);
}

void appendReportFooter(ReportLines& lines, const std::string& timeText) {
    lines.blank();
    lines.add({"Нажмите - 'Распечатать'"});
    lines.blank();
    lines.add({"Для расчета стоимости материалов нажмите - 'Прибавить'"});
    lines.blank();
    lines.add({"Кварвин"});
    lines.add({"время расчета ", timeText});
}

std::string encodeReport(const ReportLines& report) {
    std::string bytes;
    for (char c : utf8ToCp1251(report.text())) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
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
