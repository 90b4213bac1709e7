#include "core/settings_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <vector>

#include "core/cp1251.h"
#include "core/error.h"
#include "core/file_io.h"
#include "core/number_text.h"

namespace kvarvin {
namespace {

// Lines written into a missing or short file, UTF-8; the odd ones name the value below them.
// Lines 2-4 stay empty so that the buttons and tabs keep their designed colours.
const std::array<const char*, kSettingsLineCount> kTemplateLines = {
    "Кварвин",
    "16503236",
    "",
    "",
    "",
    "Валюта расчетов: 1 - первая валюта, 0 - вторая",
    "1",
    "Показывать окно схем (графика /схема/): 1 - да, 0 - нет",
    "1",
    "Показывать окно чертежей (чертеж): 1 - да, 0 - нет",
    "1",
    "Длина листа гипсокартона, см (ширина листа всегда 120 см)",
    "250",
    "Длина профилей CD 60 и UD 27: 1 - 3 и 4 метра, 2 - только 3 метра, 3 - только 4 метра",
    "1",
    "Расстояние между подвесами на потолке, см",
    "50",
    "Расстояние между подвесами на стенах, см",
    "57",
    "Шаг подвесов S3 потолка Армстронг, см",
    "120",
    "Длина основного профиля потолка Армстронг, см",
    "370",
    "Округлять листы в смете: 1 - да, 0 - нет",
    "0",
    "Окно: ширина a, м",
    "2,1",
    "Окно: высота b, м",
    "1,45",
    "Окно: высота подоконника c, м",
    "0,7",
    "Окно: расстояние d от левого края стены, м",
    "0,45",
    "Дверь: ширина a, м",
    "0,9",
    "Дверь: высота b, м",
    "2,1",
    "Дверь: высота низа c над полом, м",
    "0,02",
    "Дверь: расстояние d от правого края стены, м",
    "0,45",
    "Тема значков вкладок: 0 - нет, 1 - Клён, 2 - Стандарт, 3 - Канада, 4 - Лайм, 5 - Футбол",
    "0",
    "Название первой валюты (не длиннее 10 знаков)",
    "рос руб",
    "Название второй валюты (не длиннее 10 знаков)",
    "укр грн",
    "Скрыть рекламные блоки чертежа: 1 - да, 0 - нет",
    "0",
    "Скрыть кнопки на чертеже: 1 - да, 0 - нет",
    "0",
    "Показывать обрезки на чертеже: 1 - да, 0 - нет",
    "0",
};

// The integer settings by line number.
struct IntegerLine {
    int line;
    std::int32_t ProgramSettings::*field;
};
constexpr std::array<IntegerLine, 11> kIntegerLines = {{
    {12, &ProgramSettings::sheetLengthCm},
    {14, &ProgramSettings::profileLengthMode},
    {16, &ProgramSettings::ceilingHangerStepCm},
    {18, &ProgramSettings::wallHangerStepCm},
    {20, &ProgramSettings::gridHangerStepCm},
    {22, &ProgramSettings::gridMainProfileLengthCm},
    {24, &ProgramSettings::roundSheetsInEstimate},
    {42, &ProgramSettings::theme},
    {48, &ProgramSettings::hideAdBlocks},
    {50, &ProgramSettings::hideDrawingButtons},
    {52, &ProgramSettings::showOffcuts},
}};

struct OpeningLine {
    int line;
    double OpeningSizes::*field;
};
constexpr std::array<OpeningLine, 8> kOpeningLines = {{
    {26, &OpeningSizes::windowWidth},
    {28, &OpeningSizes::windowHeight},
    {30, &OpeningSizes::windowSill},
    {32, &OpeningSizes::windowOffset},
    {34, &OpeningSizes::doorWidth},
    {36, &OpeningSizes::doorHeight},
    {38, &OpeningSizes::doorBottom},
    {40, &OpeningSizes::doorOffset},
}};

// The first `count` lines of a file and the bytes after them. Lines end with CR LF; a bare LF
// is taken as a line end too. The last line needs no end. Only what the program reads is
// split: the tail, however long, stays one piece as it stands in the file.
struct SplitFile {
    std::vector<std::string> lines;
    // A view into the bytes that were split, valid only while that string lives.
    std::string_view tail;
};

// Cuts at each LF and drops one CR before it. For "a\r\nb\nc" with count 2, the lines are "a" and
// "b" and the tail is "c". A final line end adds no empty line, because the loop stops once start
// reaches the size.
SplitFile splitLines(std::string_view bytes, int count) {
    SplitFile out;
    std::size_t start = 0;
    while (start < bytes.size() && static_cast<int>(out.lines.size()) < count) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string line(bytes.substr(start, end - start));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        out.lines.push_back(std::move(line));
        start = end + 1;
    }
    if (start < bytes.size())
        out.tail = bytes.substr(start);
    return out;
}

std::string lowercaseAscii(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

void applyLine(ProgramSettings& s, int number, const std::string& bytes) {
    switch (number) {
        case 0:
            s.mainCaption = cp1251ToUtf8(bytes);
            return;
        case 1:
            if (const auto color = parseColorText(bytes))
                s.mainColor = *color;
            return;
        case 2:
            if (const auto v = parseIntegerText(bytes))
                s.subtractButtonColor = *v;
            return;
        case 3:
            if (const auto v = parseIntegerText(bytes))
                s.addButtonColor = *v;
            return;
        case 4:
            if (const auto v = parseIntegerText(bytes))
                s.tabBackgroundColor = *v;
            return;
        case 6:
            s.useFirstCurrency = bytes == "1";
            return;
        case 8:
            s.showSchemeWindow = bytes == "1";
            return;
        case 10:
            s.showDrawingWindow = bytes == "1";
            return;
        case 44:
            s.currencyName1 = cp1251ToUtf8(bytes.substr(0, kCurrencyNameLength));
            return;
        case 46:
            s.currencyName2 = cp1251ToUtf8(bytes.substr(0, kCurrencyNameLength));
            return;
        default:
            break;
    }
    for (const auto& entry : kIntegerLines) {
        if (entry.line == number) {
            if (const auto v = parseIntegerText(bytes))
                s.*entry.field = *v;
            return;
        }
    }
    for (const auto& entry : kOpeningLines) {
        if (entry.line == number) {
            if (const auto v = parseDecimalText(bytes, ','))
                s.openings.*entry.field = *v;
            return;
        }
    }
}

}  // namespace

// Matches the text, lowercased and without a leading "cl", against the names, so "clRed" and "RED"
// both give 0x0000FF. Any other text goes to parseIntegerText unchanged. "-1" and "$FF000000" set
// the high byte and give nothing.
std::optional<std::uint32_t> parseColorText(std::string_view text) {
    struct Named {
        const char* name;
        std::uint32_t color;
    };
    static constexpr Named kNames[] = {
        {"black", 0x000000},   {"maroon", 0x000080},     {"green", 0x008000},   {"olive", 0x008080},
        {"navy", 0x800000},    {"purple", 0x800080},     {"teal", 0x808000},    {"gray", 0x808080},
        {"grey", 0x808080},    {"silver", 0xC0C0C0},     {"red", 0x0000FF},     {"lime", 0x00FF00},
        {"yellow", 0x00FFFF},  {"blue", 0xFF0000},       {"fuchsia", 0xFF00FF}, {"aqua", 0xFFFF00},
        {"white", 0xFFFFFF},   {"moneygreen", 0xC0DCC0}, {"skyblue", 0xF0CAA6}, {"cream", 0xF0FBFF},
        {"medgray", 0xA4A0A0}, {"btnface", 0xF0F0F0},
    };
    std::string name = lowercaseAscii(text);
    if (name.rfind("cl", 0) == 0)
        name.erase(0, 2);
    for (const auto& entry : kNames) {
        if (name == entry.name)
            return entry.color;
    }
    const auto value = parseIntegerText(text);
    // Only plain RGB values; system colour codes have a high byte and are not ours to draw.
    if (!value || (static_cast<std::uint32_t>(*value) & 0xFF000000u) != 0)
        return std::nullopt;
    return static_cast<std::uint32_t>(*value);
}

std::string currencyNameFromText(std::string_view utf8) {
    return firstCp1251Characters(utf8, kCurrencyNameLength);
}

// A missing or unreadable file gives the defaults without a word; settingsFileProblem tells why.
ProgramSettings loadSettings(const std::filesystem::path& folder) {
    const auto bytes = readFileBytes(folder / kSettingsFileName);
    return bytes ? parseSettings(*bytes) : ProgramSettings{};
}

// A missing file, or one whose status cannot be read, is not reported, because saving creates it.
// A regular file is read in full only to learn whether it can be read.
std::optional<std::string> settingsFileProblem(const std::filesystem::path& folder) {
    const auto path = folder / kSettingsFileName;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status))
        return std::nullopt;
    std::string why;
    if (std::filesystem::is_directory(status)) {
        why = "на его месте папка";
    } else if (!std::filesystem::is_regular_file(status)) {
        why = "это не обычный файл";
    } else if (!readFileBytes(path)) {
        why = "его нельзя прочитать";
    } else {
        return std::nullopt;
    }
    return "Файл настроек kvarvin.ini не используется: " + why +
           ".\nПрограмма работает с начальными настройками и не сможет сохранить их при выходе.";
}

ProgramSettings loadSettingsFile(const std::filesystem::path& file) {
    const auto bytes = readFileBytes(file);
    if (!bytes)
        throw Error("не удалось прочитать файл настроек «" + file.string() + "»");
    return parseSettings(*bytes);
}

// Lines past the end of a short file keep their defaults: a three-line file sets only the caption,
// the main colour and the subtract button's colour.
ProgramSettings parseSettings(const std::string& bytes) {
    ProgramSettings settings;
    const auto lines = splitLines(bytes, kSettingsLineCount).lines;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        applyLine(settings, i, lines[i]);
    }
    return settings;
}

std::string settingsFileBytes(const std::optional<std::string>& existing,
                              const ProgramSettings& s) {
    SplitFile file;
    if (existing)
        file = splitLines(*existing, kSettingsLineCount);
    std::vector<std::string>& lines = file.lines;
    for (auto i = lines.size(); i < kSettingsLineCount; ++i) {
        lines.push_back(utf8ToCp1251(kTemplateLines[i]));
    }
    const auto flag = [](bool on) { return std::string(1, on ? '1' : '0'); };
    lines[6] = flag(s.useFirstCurrency);
    lines[8] = flag(s.showSchemeWindow);
    lines[10] = flag(s.showDrawingWindow);
    for (const auto& entry : kIntegerLines)
        lines[entry.line] = std::to_string(s.*entry.field);
    for (const auto& entry : kOpeningLines) {
        // Writes 1.45 as "1,45", which parseDecimalText with the comma reads back to the same
        // double.
        lines[entry.line] = formatShortest(s.openings.*entry.field, ',');
    }
    lines[44] = utf8ToCp1251(currencyNameFromText(s.currencyName1));
    lines[46] = utf8ToCp1251(currencyNameFromText(s.currencyName2));

    std::string out;
    out.reserve(file.tail.size() + 4096);
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    out += file.tail;
    return out;
}

// A missing file gets the template lines. A file that exists but cannot be read stops the save
// before anything is written, and replaceFileAtomically leaves the old file whole when writing
// fails.
void saveSettings(const std::filesystem::path& folder, const ProgramSettings& settings) {
    const auto path = folder / kSettingsFileName;
    const auto existing = readFileBytes(path);
    std::error_code ec;
    if (!existing && std::filesystem::exists(path, ec)) {
        // Writing a fresh file over one we cannot read would lose its free-text lines.
        throw Error("Не удалось прочитать файл настроек kvarvin.ini.");
    }
    replaceFileAtomically(path, settingsFileBytes(existing, settings), "файл настроек kvarvin.ini");
}

}  // namespace kvarvin
