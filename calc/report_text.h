#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kvarvin {

// Report numbers: fixed point with "." and exactly `decimals` decimals, the exact binary value
// rounded to nearest with ties to even (47.5 -> "48", 52.5 -> "52").
std::string formatFixed(double value, int decimals);

// Appends formatFixed(value, decimals) to `out`.
void appendFixed(std::string& out, double value, int decimals);

// The most characters writeFixed writes for `value`.
inline std::size_t fixedBound(double value, int decimals) {
    return decimals >= 0 && decimals <= 3 && std::fabs(value) < 1e15
               ? 24
               : 312 + static_cast<std::size_t>(decimals);
}

// Writes formatFixed(value, decimals) at `out`, at most fixedBound characters, and returns
// the end.
char* writeFixed(char* out, double value, int decimals);

// One piece of a report line: a text, or a number in the report's fixed format.
struct ReportPiece {
    ReportPiece(const char* text) : text(text) {}
    ReportPiece(std::string_view text) : text(text) {}
    ReportPiece(const std::string& text) : text(text) {}
    std::string_view text;
    double number = 0.0;
    int decimals = -1;  // a number when 0 or more
};
inline ReportPiece fixed(double value, int decimals) {
    ReportPiece piece("");
    piece.number = value;
    piece.decimals = decimals;
    return piece;
}

// The lines of a report, kept as one text (each line ended by "\n") so that a calculation
// builds its whole report in a single buffer.
class ReportLines {
  public:
    void reserve(std::size_t bytes) {
        if (buffer_.size() < bytes)
            buffer_.resize(bytes);
    }
    void add(std::initializer_list<ReportPiece> pieces);
    // The same, for a line whose pieces the caller names one by one: a character array is a
    // string literal, copied by its known length.
    template <class... Pieces>
    void add(const Pieces&... pieces) {
        char* p = lineSpace((pieceBound(pieces) + ... + std::size_t{1}));
        ((p = writePiece(p, pieces)), ...);
        *p++ = '\n';
        used_ = static_cast<std::size_t>(p - buffer_.data());
        ++count_;
    }
    // A blank line of the report holds one space.
    void blank() { add(" "); }

    std::size_t size() const { return count_; }
    std::string operator[](std::size_t index) const;
    std::vector<std::string> lines() const;
    std::string_view text() const { return {buffer_.data(), used_}; }

    friend bool operator==(const ReportLines& report, const std::vector<std::string>& lines) {
        return report.lines() == lines;
    }

  private:
    // Room for `bound` more characters after the text.
    char* lineSpace(std::size_t bound) {
        if (buffer_.size() - used_ < bound)
            buffer_.resize(std::max(2 * buffer_.size(), used_ + bound));
        return buffer_.data() + used_;
    }
    template <class T>
    static std::size_t pieceBound(const T& piece) {
        if constexpr (std::is_array_v<T>) {
            return std::extent_v<T> - 1;
        } else if constexpr (std::is_same_v<T, ReportPiece>) {
            return piece.decimals >= 0 ? fixedBound(piece.number, piece.decimals)
                                       : piece.text.size();
        } else {
            return std::string_view(piece).size();
        }
    }
    template <class T>
    static char* writePiece(char* out, const T& piece) {
        if constexpr (std::is_array_v<T>) {
            std::memcpy(out, piece, std::extent_v<T> - 1);
            return out + std::extent_v<T> - 1;
        } else if constexpr (std::is_same_v<T, ReportPiece>) {
            if (piece.decimals >= 0)
                return writeFixed(out, piece.number, piece.decimals);
            return writeText(out, piece.text);
        } else {
            return writeText(out, std::string_view(piece));
        }
    }
    static char* writeText(char* out, std::string_view text) {
        std::memcpy(out, text.data(), text.size());
        return out + text.size();
    }

    // Sized ahead of the text, so that a line is written with one size check, not one per
    // piece; the text is its first used_ bytes.
    std::string buffer_;
    std::size_t used_ = 0;
    std::size_t count_ = 0;
};

// "17.03.2023 14:05:09": the local date and time of the report's last line.
std::string reportTimeText(std::time_t time);

// Appends the lines that end every report, the last one with the time of calculation.
void appendReportFooter(ReportLines& lines, const std::string& timeText);

// The result file's bytes: each line in Windows-1251 ended by CR LF.
std::string encodeReport(const ReportLines& report);

// The report lines of a result file (the reverse of encodeReport), UTF-8.
std::vector<std::string> decodeReport(const std::string& bytes);

}  // namespace kvarvin
