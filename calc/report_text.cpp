/*
 * writeFixed is the single number writer behind formatFixed, appendFixed and both ReportLines::add
 * overloads. Each caller first reserves room with fixedBound. ReportLines keeps one growing buffer
 * with a used length and a line count; operator[] and lines() split it back at line feeds. The
 * footer, the time text, the Windows-1251 CR LF encoding and its reverse turn a finished report
 * into result-file bytes and back.
 */
#include "calc/report_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "core/cp1251.h"

namespace kvarvin {

char* writeFixed(char* out, double value, int decimals) {
    // -0.0 compares equal to 0, and assigning 0 clears its sign.
    if (value == 0)
        value = 0;  // no "-0.00"
    // Larger values and other decimal counts go to std::to_chars below.
    if (decimals >= 0 && decimals <= 3 && std::fabs(value) < 1e15) {
        // The report's usual case: a double times 10, 100 or 1000 needs at most 63 bits, so
        // the extended product is exact and its half can be seen and rounded to even.
        static constexpr long double kScale[] = {1.0L, 10.0L, 100.0L, 1000.0L};
        // llrintl rounds in the current mode, to nearest with ties to even.
        auto units = static_cast<unsigned long long>(
            llrintl(fabsl(static_cast<long double>(value) * kScale[decimals])));
        // -0.004 at two decimals rounds to 0 units and is written "0.00".
        const bool negative = value < 0 && units != 0;  // "-0.00" is written "0.00"
        // Digits from the right, with the point after `decimals` of them; the whole part two
        // digits at a time.
        char buffer[32];
        char* p = buffer + sizeof buffer;
        // 1234.5 at one decimal is 12345 units: this loop writes "5", then the point, the pairs
        // write "34" and "12".
        for (int i = 0; i < decimals; ++i, units /= 10)
            *--p = static_cast<char>('0' + units % 10);
        if (decimals > 0)
            *--p = '.';
        static constexpr char kPairs[] =
            "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
            "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
            "8081828384858687888990919293949596979899";
        // Each division by 100 emits two digits from kPairs.
        while (units >= 100) {
            const auto pair = static_cast<std::size_t>(units % 100) * 2;
            units /= 100;
            *--p = kPairs[pair + 1];
            *--p = kPairs[pair];
        }
        if (units >= 10) {
            *--p = kPairs[units * 2 + 1];
            *--p = kPairs[units * 2];
        } else {
            *--p = static_cast<char>('0' + units);
        }
        if (negative)
            *--p = '-';
        const auto n = static_cast<std::size_t>(buffer + sizeof buffer - p);
        std::memcpy(out, p, n);
        return out + n;
    }
    // On failure nothing is written and out is returned.
    const auto [end, ec] = std::to_chars(out, out + fixedBound(value, decimals), value,
                                         std::chars_format::fixed, decimals);
    return ec == std::errc() ? end : out;
}

std::string formatFixed(double value, int decimals) {
    std::string out;
    appendFixed(out, value, decimals);
    return out;
}

void appendFixed(std::string& out, double value, int decimals) {
    const std::size_t start = out.size();
    // Grows to the bound, writes, then shrinks to the real end.
    out.resize(start + fixedBound(value, decimals));
    const char* end = writeFixed(out.data() + start, value, decimals);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

void ReportLines::add(std::initializer_list<ReportPiece> pieces) {
    // The whole line's bound is summed first, so the buffer is checked and grown once per line.
    std::size_t bound = 1;  // the line feed
    for (const ReportPiece& piece : pieces)
        bound += piece.decimals >= 0 ? fixedBound(piece.number, piece.decimals) : piece.text.size();
    if (buffer_.size() - used_ < bound)
        buffer_.resize(std::max(2 * buffer_.size(), used_ + bound));
    char* p = buffer_.data() + used_;
    for (const ReportPiece& piece : pieces) {
        if (piece.decimals >= 0) {
            p = writeFixed(p, piece.number, piece.decimals);
        } else {
            std::memcpy(p, piece.text.data(), piece.text.size());
            p += piece.text.size();
        }
    }
    *p++ = '\n';
    used_ = static_cast<std::size_t>(p - buffer_.data());
    ++count_;
}

std::string ReportLines::operator[](std::size_t index) const {
    const std::string_view text = this->text();
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i)
        start = text.find('\n', start) + 1;
    return std::string(text.substr(start, text.find('\n', start) - start));
}

std::vector<std::string> ReportLines::lines() const {
    const std::string_view text = this->text();
    std::vector<std::string> out;
    out.reserve(count_);
    // Every line ends with a line feed, so each find here succeeds.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        out.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

std::string reportTimeText(std::time_t time) {
    std::tm local{};
    // localtime_r is the POSIX thread-safe form.
    localtime_r(&time, &local);
    char buffer[32];
    const std::size_t n = std::strftime(buffer, sizeof buffer, "%d.%m.%Y %H:%M:%S", &local);
    return std::string(buffer, n);
}

void appendReportFooter(ReportLines& lines, const std::string& timeText) {
    lines.blank();
    // These texts are fixed and end every report, followed by the time line.
    lines.add("Нажмите - 'Распечатать'");
    lines.blank();
    lines.add("Для расчета стоимости материалов нажмите - 'Прибавить'");
    lines.blank();
    lines.add("Кварвин");
    lines.add("время расчета ", timeText);
}

std::string encodeReport(const ReportLines& report) {
    std::string bytes;
    // Converts the whole text first, then puts a CR before each line feed.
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
        // A last line without CR LF runs to the end of the bytes.
        std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos)
            end = bytes.size();
        lines.push_back(cp1251ToUtf8(bytes.substr(start, end - start)));
        // Skips both bytes of the CR LF.
        start = end + 2;
    }
    return lines;
}

}  // namespace kvarvin
