/*
 * Reads a content file into a fixed number of text lines, and parses single values out of such
 * lines. Before splitting the text at line feeds, readContentFile drops a UTF-8 byte order mark
 * and converts the text from CP1251 unless it is already valid UTF-8. The three parsers trim
 * blanks first and return no value for anything they do not fully accept.
 */
#include "gui/drawing_content.h"

#include <charconv>
#include <fstream>
#include <system_error>
#include <vector>

#include "core/cp1251.h"

namespace kvarvin {
namespace {

// Far more than any content file needs; a huge file costs no more than this.
constexpr std::size_t kReadLimit = 64 * 1024;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A lone "\xD0" has i = 0 and more = 1, and 1 >= 1 rejects it as cut off.
bool isValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int more = 0;
        if (c < 0x80)
            more = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            more = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            more = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            more = 3;
        else
            return false;
        if (i + more >= s.size() && more > 0)
            return false;
        for (int k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
        }
        i += more + 1;
    }
    return true;
}

bool digitsOnly(std::string_view s) {
    if (s.empty())
        return false;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// Its one caller passes checked digit runs of at most four characters, so the result cannot
// overflow.
int toInt(std::string_view digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

}  // namespace

bool readContentFile(const std::filesystem::path& file, DrawingContent& content) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return false;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    // A file shorter than the limit ends the read with eof and failbit, which is accepted; only
    // bad() fails.
    std::string bytes(kReadLimit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad())
        return false;
    bytes.resize(static_cast<std::size_t>(in.gcount()));

    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.erase(0, 3);
    const std::string text = isValidUtf8(bytes) ? bytes : cp1251ToUtf8(bytes);

    std::size_t start = 0;
    // Lines past kCount are ignored, and indexes past the text keep what content held before. A
    // final line feed leaves start at the size and adds no empty line.
    for (int index = 0; index < content_line::kCount && start < text.size(); ++index) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        content.lines[index] = std::string(line);
        start = end + 1;
    }
    return true;
}

// A two-digit year gets 2000 added. Day 31 in month 4 exceeds kDays[3] = 30 and fails.
std::optional<CalendarDate> parseShortDate(std::string_view text) {
    text = trimmed(text);
    const std::size_t first = text.find('.');
    const std::size_t second = first == std::string_view::npos ? first : text.find('.', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    const std::string_view day = text.substr(0, first);
    const std::string_view month = text.substr(first + 1, second - first - 1);
    const std::string_view year = text.substr(second + 1);
    if (!digitsOnly(day) || !digitsOnly(month) || !digitsOnly(year) || day.size() > 2 ||
        month.size() > 2 || (year.size() != 4 && year.size() != 2))
        return std::nullopt;
    CalendarDate date{toInt(year), toInt(month), toInt(day)};
    if (year.size() == 2)
        date.year += 2000;
    if (date.month < 1 || date.month > 12 || date.day < 1)
        return std::nullopt;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
    const int days = kDays[date.month - 1] + (date.month == 2 && leap ? 1 : 0);
    if (date.day > days)
        return std::nullopt;
    return date;
}

std::optional<int> parseContentInteger(std::string_view text) {
    text = trimmed(text);
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    if (!digitsOnly(digits))
        return std::nullopt;
    int value = 0;
    // from_chars takes '-' but not '+', so a plus is skipped. front() is safe because the digit
    // check has passed. An out-of-range value yields no value.
    const char* begin = text.data() + (text.front() == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The scheme is matched without regard to case, on the first eight characters only; the trimmed
// text is returned in its own case.
std::optional<std::string> webAddress(std::string_view text) {
    text = trimmed(text);
    std::string lower;
    for (char c : text.substr(0, 8))
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    std::size_t scheme = 0;
    if (lower.starts_with("https://"))
        scheme = 8;
    else if (lower.starts_with("http://"))
        scheme = 7;
    else
        return std::nullopt;
    if (text.size() == scheme || text[scheme] == '/')
        return std::nullopt;  // no host
    // A space or control byte anywhere rejects the address, while bytes from 0x80 up pass.
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F)
            return std::nullopt;
    }
    return std::string(text);
}

}  // namespace kvarvin
