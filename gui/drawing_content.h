#pragma once

// The content file of the drawing window, ruredevazuz/sap.ini: one value a line, lines counted
// from 0. It is decoration beside the user's drawing, so nothing here throws: a value that
// cannot be read is simply absent. No Qt, so the rules can be tested on their own.

#include <array>
#include <compare>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kvarvin {

// Lines of the content file the window uses.
namespace content_line {
inline constexpr int kNewestVersionDate = 1;
inline constexpr int kMessageText = 3;  // Label2
inline constexpr int kImage4Address = 5;
inline constexpr int kImage5Address = 7;
inline constexpr int kImage6Address = 9;
inline constexpr int kMessageAddress = 11;  // Label2
inline constexpr int kOverlayOpacity = 14;  // 0..255
inline constexpr int kOverlayLeft = 16;
inline constexpr int kOverlayTop = 18;
inline constexpr int kImage8Address = 20;
inline constexpr int kButton6Address = 23;  // "Главная страница"
inline constexpr int kButton7Address = 25;  // "Вконтакте"
inline constexpr int kImage11Address = 31;
inline constexpr int kImage11Hint = 33;
inline constexpr int kMemoText = 35;  // Memo1
inline constexpr int kImage12Address = 37;
inline constexpr int kCount = 38;
}  // namespace content_line

// The content file's name inside the content folder.
inline constexpr const char* kContentFileName = "sap.ini";

// The lines read so far, in UTF-8. They outlive each drawing window: a file that lacks a line
// leaves the text of the previous read in place.
struct DrawingContent {
    std::array<std::string, content_line::kCount> lines;
    const std::string& line(int index) const { return lines.at(index); }
};

// Reads the content file into `content`. Each line the file has replaces the kept one; lines
// it lacks keep theirs. A file that is missing or not a readable regular file changes nothing
// and gives false. Only the file's beginning is read: a content file is a few hundred bytes.
// UTF-8 and Windows-1251 files are both understood.
bool readContentFile(const std::filesystem::path& file, DrawingContent& content);

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
    auto operator<=>(const CalendarDate&) const = default;
};

// A short date "dd.mm.yyyy" (day and month may have one digit), or nothing when the text is
// not a real date.
std::optional<CalendarDate> parseShortDate(std::string_view text);

// A whole number written in decimal, blanks around it allowed; nothing for anything else.
std::optional<int> parseContentInteger(std::string_view text);

// The address without its surrounding blanks when it is an http or https address that can be
// handed to a browser; nothing otherwise (other schemes, blanks or control characters inside).
std::optional<std::string> webAddress(std::string_view text);

}  // namespace kvarvin
