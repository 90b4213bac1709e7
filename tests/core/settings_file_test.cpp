/*
 * Checks loading and saving kvarvin.ini, whose values sit on fixed lines with CRLF ends in
 * Windows-1251. Loading maps each line to a field of ProgramSettings and keeps the defaults for
 * absent or unreadable lines. Saving rewrites value lines, keeps the other lines and any tail, and
 * fills a short file out to 53 lines. A failed save throws Error and leaves the old file in place.
 * settingsFileProblem names a settings path that exists but is not a usable file.
 */
#include "core/settings_file.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/cp1251.h"
#include "core/error.h"
#include "core/file_io.h"
#include "support/test_folder.h"

namespace kvarvin {
namespace {

namespace fs = std::filesystem;

class SettingsFileTest : public ::testing::Test {
  protected:
    void writeIni(const std::string& bytes) {
        std::ofstream(folder_ / kSettingsFileName, std::ios::binary) << bytes;
    }
    std::string readIni() { return readFileBytes(folder_ / kSettingsFileName).value_or(""); }
    // Reads a fixture from the test data folder; value() throws when it is absent, so the test
    // fails at once.
    static std::string fixture(const char* name) {
        return readFileBytes(fs::path(KVARVIN_TEST_DATA) / name).value();
    }

    TestFolder testFolder_{"kvarvin-settings-"};
    const fs::path folder_ = testFolder_.path();
};

// number counts from zero, and each step moves past one CRLF: replaceLine(f, 12, "300") swaps the
// thirteenth line and keeps its CRLF, because the text from end onward is appended. The file must
// have a CRLF after the replaced line.
std::string replaceLine(const std::string& file, int number, const std::string& text) {
    std::size_t start = 0;
    for (int i = 0; i < number; ++i)
        start = file.find("\r\n", start) + 2;
    const std::size_t end = file.find("\r\n", start);
    return file.substr(0, start) + text + file.substr(end);
}

TEST_F(SettingsFileTest, LoadsEveryValueByItsLineNumber) {
    writeIni(fixture("settings_odd_lines.ini"));
    const ProgramSettings s = loadSettings(folder_);
    EXPECT_EQ(s.mainCaption, "Мой Кварвин");
    EXPECT_EQ(s.mainColor, 0xF0CAA6u);
    EXPECT_EQ(s.subtractButtonColor, 255);
    EXPECT_EQ(s.addButtonColor, 0x00FF00);
    EXPECT_EQ(s.tabBackgroundColor, 16777215);
    EXPECT_FALSE(s.useFirstCurrency);  // "yes" is not "1"
    EXPECT_FALSE(s.showSchemeWindow);
    EXPECT_TRUE(s.showDrawingWindow);
    EXPECT_EQ(s.sheetLengthCm, 300);
    EXPECT_EQ(s.profileLengthMode, 2);
    EXPECT_EQ(s.ceilingHangerStepCm, 60);
    EXPECT_EQ(s.wallHangerStepCm, 55);
    EXPECT_EQ(s.gridHangerStepCm, 120);
    EXPECT_EQ(s.gridMainProfileLengthCm, 370);
    EXPECT_EQ(s.roundSheetsInEstimate, 1);
    EXPECT_EQ(s.openings.windowWidth, 2.1);
    EXPECT_EQ(s.openings.doorBottom, 0.02);
    EXPECT_EQ(s.theme, 4);
    EXPECT_EQ(s.currencyName1, "гривна");
    EXPECT_EQ(s.currencyName2, "долларыСША");
    EXPECT_EQ(s.hideAdBlocks, 1);
    EXPECT_EQ(s.hideDrawingButtons, 0);
    EXPECT_EQ(s.showOffcuts, 1);
}

TEST_F(SettingsFileTest, SaveWithoutChangesOnlyNormalisesValueLines) {
    const std::string original = fixture("settings_odd_lines.ini");
    writeIni(original);
    saveSettings(folder_, loadSettings(folder_));
    std::string expected = replaceLine(original, 6, "0");
    expected = replaceLine(expected, 26, "2,1");
    EXPECT_EQ(readIni(), expected);
}

TEST_F(SettingsFileTest, ChangedValuesReplaceOnlyTheirLines) {
    writeIni(fixture("settings_odd_lines.ini"));
    ProgramSettings s = loadSettings(folder_);
    s.sheetLengthCm = 250;
    s.openings.windowSill = 0.85;
    s.currencyName1 = "евро";
    s.useFirstCurrency = true;
    saveSettings(folder_, s);
    const std::string saved = readIni();
    const ProgramSettings back = loadSettings(folder_);
    EXPECT_EQ(back.sheetLengthCm, 250);
    EXPECT_EQ(back.openings.windowSill, 0.85);
    EXPECT_EQ(back.currencyName1, "евро");
    EXPECT_TRUE(back.useFirstCurrency);
    // Lines the program does not read must survive a save; the comparison uses encoded bytes
    // because the file is stored in Windows-1251.
    EXPECT_NE(saved.find(utf8ToCp1251("строка 53 остаётся\r\nи ещё одна\r\n")), std::string::npos);
    EXPECT_EQ(saved.rfind(utf8ToCp1251("Мой Кварвин\r\nclSkyBlue\r\n255\r\n"), 0), 0u);
}

TEST_F(SettingsFileTest, MissingFileGivesDefaultsAndTheShippedFileAtSave) {
    const ProgramSettings s = loadSettings(folder_);
    EXPECT_EQ(s.sheetLengthCm, 250);
    EXPECT_EQ(s.wallHangerStepCm, 57);
    EXPECT_EQ(s.mainColor, 16503236u);
    EXPECT_FALSE(s.addButtonColor);
    EXPECT_EQ(s.currencyName2, "укр грн");
    saveSettings(folder_, s);
    // The shipped file is exactly what the program writes from its designed defaults.
    EXPECT_EQ(readIni(), readFileBytes(fs::path(KVARVIN_ASSETS) / kSettingsFileName).value());
}

TEST_F(SettingsFileTest, ShortOrDamagedFileKeepsDefaultsAndIsCompletedAtSave) {
    // Twenty lines, LF endings, an integer with letters and a real number with a point.
    std::string bytes;
    for (int i = 0; i < 20; ++i) {
        const std::string line = i == 12   ? "abc"
                                 : i == 14 ? "3"
                                 : i == 16 ? ""
                                           : "x" + std::to_string(i);
        bytes += line + "\n";
    }
    writeIni(bytes);
    ProgramSettings s = loadSettings(folder_);
    EXPECT_EQ(s.sheetLengthCm, 250);
    EXPECT_EQ(s.profileLengthMode, 3);
    EXPECT_EQ(s.ceilingHangerStepCm, 50);
    EXPECT_EQ(s.openings.windowWidth, 2.1);
    saveSettings(folder_, s);
    const std::string saved = readIni();
    std::size_t lines = 0;
    for (std::size_t p = saved.find("\r\n"); p != std::string::npos; p = saved.find("\r\n", p + 2))
        ++lines;
    // The 20 lines are kept and the file is filled up to 53, every line ending in CRLF after the
    // save.
    EXPECT_EQ(lines, 53u);
    EXPECT_EQ(saved.rfind("x0\r\nx1\r\n", 0), 0u);
    const ProgramSettings back = loadSettings(folder_);
    EXPECT_EQ(back.sheetLengthCm, 250);
    EXPECT_EQ(back.openings.doorHeight, 2.1);
    EXPECT_EQ(back.currencyName1, "рос руб");

    writeIni(replaceLine(saved, 26, "2.5"));
    EXPECT_EQ(loadSettings(folder_).openings.windowWidth, 2.1);
}

// A name longer than ten characters is cut to ten on load and on save, and each character that
// Windows-1251 cannot hold becomes one question mark.
TEST_F(SettingsFileTest, CurrencyNamesKeepTenCharacters) {
    writeIni(replaceLine(fixture("settings_odd_lines.ini"), 44, utf8ToCp1251("российский рубль")));
    ProgramSettings s = loadSettings(folder_);
    EXPECT_EQ(s.currencyName1, "российский");
    s.currencyName2 = "гривна и копейка";
    saveSettings(folder_, s);
    EXPECT_EQ(loadSettings(folder_).currencyName2, "гривна и к");
    EXPECT_EQ(currencyNameFromText("€ знак"), "€ знак");
    EXPECT_EQ(currencyNameFromText("日本"), "??");
}

// Both failures throw; the second also checks that the folder's contents stay and that no
// temporary file from the failed replace remains.
TEST_F(SettingsFileTest, FailedSaveThrowsAndLeavesTheOldFile) {
    EXPECT_THROW(saveSettings(folder_ / "no-such-folder", ProgramSettings{}), Error);
    // A directory where the file should be cannot be replaced: nothing is lost.
    fs::create_directory(folder_ / kSettingsFileName);
    std::ofstream(folder_ / kSettingsFileName / "keep") << "x";
    EXPECT_THROW(saveSettings(folder_, ProgramSettings{}), Error);
    EXPECT_TRUE(fs::exists(folder_ / kSettingsFileName / "keep"));
    for (const auto& entry : fs::directory_iterator(folder_)) {
        EXPECT_EQ(entry.path().filename(), kSettingsFileName) << "temporary file left behind";
    }
}

// Peak memory of this process so far, in bytes.
long peakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is given in kilobytes on Linux, hence the factor 1024; it is a peak, so the growth
    // measured later is the rise of that peak during load and save.
    return usage.ru_maxrss * 1024L;
}

// The tail is 32 MiB, so the bound of 8 × the tail size is 256 MiB, and the whole load and save
// must finish within five seconds.
TEST_F(SettingsFileTest, AHugeFileCostsLittleMoreThanItsSizeAndKeepsItsTailAsItStands) {
    // 32 MB of empty lines after the 53 lines, with LF ends and no end on the last one: the
    // tail comes back byte for byte, not normalised line by line.
    std::string tail(32 << 20, '\n');
    tail += "last line without an end";
    std::string file = readFileBytes(fs::path(KVARVIN_ASSETS) / kSettingsFileName).value();
    writeIni(file + tail);
    const long before = peakMemory();
    const auto start = std::chrono::steady_clock::now();
    ProgramSettings s = loadSettings(folder_);
    s.sheetLengthCm = 300;
    saveSettings(folder_, s);
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long grown = peakMemory() - before;
    // A line-by-line copy needs about 40 bytes a line: over a gigabyte here.
    EXPECT_LT(grown, 8L * static_cast<long>(tail.size())) << grown;
    EXPECT_LT(seconds, 5.0);
    const std::string saved = readIni();
    EXPECT_EQ(saved, replaceLine(file, 12, "300") + tail);
    EXPECT_EQ(loadSettings(folder_).sheetLengthCm, 300);
}

// An absent file or a regular one is no problem; a folder or a pipe in its place gives a message
// that starts with the file name and gives a reason, and a link to nowhere gives none.
TEST_F(SettingsFileTest, AFileThatIsThereButCannotBeUsedIsNamedWithTheReason) {
    EXPECT_EQ(settingsFileProblem(folder_), std::nullopt);  // missing: written at exit
    writeIni("x\r\n");
    EXPECT_EQ(settingsFileProblem(folder_), std::nullopt);
    fs::remove(folder_ / kSettingsFileName);

    const struct {
        const char* kind;
        std::function<void(const fs::path&)> make;
        const char* reason;
    } cases[] = {
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, "на его месте папка"},
        {"pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, "это не обычный файл"},
        {"dangling link", [](const fs::path& p) { fs::create_symlink("nowhere", p); }, nullptr},
    };
    for (const auto& c : cases) {
        const fs::path path = folder_ / kSettingsFileName;
        c.make(path);
        const auto problem = settingsFileProblem(folder_);
        if (c.reason == nullptr) {
            EXPECT_EQ(problem, std::nullopt) << c.kind;  // saving creates the target
        } else {
            ASSERT_TRUE(problem.has_value()) << c.kind;
            EXPECT_EQ(problem->rfind("Файл настроек kvarvin.ini не используется: ", 0), 0u);
            EXPECT_NE(problem->find(c.reason), std::string::npos) << *problem;
            // Loading does not wait on a pipe, and gives the defaults.
            EXPECT_EQ(loadSettings(folder_).sheetLengthCm, 250) << c.kind;
        }
        fs::remove(path);
    }
}

// Colour names match with or without the cl prefix and in any case, and plain and $-hex integers
// are read. The red component is the lowest byte, so clRed is 0x0000FF. $80000005 is refused
// although it parses as hex.
TEST(ColorText, NamesAndIntegers) {
    EXPECT_EQ(parseColorText("clRed"), 0x0000FFu);
    EXPECT_EQ(parseColorText("WHITE"), 0xFFFFFFu);
    EXPECT_EQ(parseColorText("16503236"), 16503236u);
    EXPECT_EQ(parseColorText("$00FBD1C4"), 0xFBD1C4u);
    EXPECT_FALSE(parseColorText("clBtnShadowish"));
    EXPECT_FALSE(parseColorText("$80000005"));
}

}  // namespace
}  // namespace kvarvin
