#pragma once

#include <ctime>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kvarvin {

// Report numbers: fixed point with "." and exactly `decimals` decimals, the exact binary value
// rounded to nearest with ties to even (47.5 -> "48", 52.5 -> "52").
std::string formatFixed(double value, int decimals);

// Appends formatFixed(value, decimals) to `out`.
void appendFixed(std::string& out, double value, int decimals);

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
    void reserve(std::size_t bytes) { text_.reserve(bytes); }
    void add(std::initializer_list<ReportPiece> pieces);
    // A blank line of the report holds one space.
    void blank() { add({" "}); }

    std::size_t size() const { return count_; }
    std::string operator[](std::size_t index) const;
    std::vector<std::string> lines() const;
    const std::string& text() const { return text_; }

    friend bool operator==(const ReportLines& report, const std::vector<std::string>& lines) {
        return report.lines() == lines;
    }

  private:
    std::string text_;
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
