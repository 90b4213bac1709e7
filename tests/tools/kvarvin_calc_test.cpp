/*
 * Runs the built kvarvin-calc program in a child process and checks its exit status, standard
 * output and standard error against the library's own calculators, against fixed texts and against
 * other runs of the same program. runCalcAt forks, feeds standard input from a temporary file and
 * collects standard output and standard error from temporary files into a CalcRun. parsePrinted
 * splits standard output at the "--" line into report lines and slot lines, and withoutTimeLine
 * drops the line holding the run time so that two runs can be compared. The tests cover single
 * calculations, refused input, drawings, statements of slot files, batches read from standard
 * input and PDF output, with exit status 0 for done and 2 for refused or failed.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calculation_common.h"
#include "calc/ceiling.h"
#include "calc/grid_ceiling.h"
#include "calc/room.h"
#include "calc/wall.h"
#include "core/file_io.h"
#include "core/number_text.h"
#include "core/settings_file.h"
#include "estimate/price_list_file.h"
#include "estimate/slot_file.h"
#include "estimate/statement.h"
#include "support/pdf_text.h"
#include "support/test_folder.h"

namespace kvarvin {
namespace {

// Used by several tests; with it the "settings file" case expects a ceiling sheet of 3.00 where
// the default run prints 2.50.
const std::string kSettingsSheet300 = KVARVIN_TEST_DATA "/settings_sheet300.ini";

// The status stays -1 unless the child exited normally, so a crash, a failed wait or a failed
// tmpfile fails every status check.
struct CalcRun {
    int status = -1;
    std::string out;
    std::string err;
};

// The child wrote through a descriptor that shares this file's offset, so the file is rewound
// before reading; the FILE is closed here and must not be used afterwards.
std::string readAll(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, n);
    std::fclose(file);
    return text;
}

// Runs the built kvarvin-calc as a user would. Its output goes to files rather than pipes, so
// a long stderr cannot block it while stdout is still unread.
CalcRun runCalcAt(const std::string& program, const std::vector<std::string>& args,
                  const std::string& input = "") {
    // execv takes the program path as argv[0] and needs a null pointer at the end; the pointers
    // point into the strings of words, so words must outlive argv.
    std::vector<std::string> words = {program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    // Files from std::tmpfile are removed by the system once they are closed.
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    if (in == nullptr || out == nullptr || err == nullptr)
        return {};
    std::fwrite(input.data(), 1, input.size(), in);
    // The input written with fwrite may still sit in the stdio buffer; flushing moves it into the
    // file so the child can read it through the descriptor, and the rewind puts the shared offset
    // back at the start.
    std::fflush(nullptr);
    std::rewind(in);
    const pid_t pid = fork();
    // In the child the three temporary files replace standard input, output and error before the
    // program replaces the process; exit code 127 is left only when execv fails, and _exit skips
    // the parent's stdio buffers and exit handlers.
    if (pid == 0) {
        dup2(fileno(in), STDIN_FILENO);
        dup2(fileno(out), STDOUT_FILENO);
        dup2(fileno(err), STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    CalcRun run;
    int status = 0;
    // Only a normal exit fills the status, so a child killed by a signal keeps -1.
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    std::fclose(in);
    run.out = readAll(out);
    run.err = readAll(err);
    return run;
}

// KVARVIN_CALC_PATH is the program path given at build time.
CalcRun runCalc(const std::vector<std::string>& args, const std::string& input = "") {
    return runCalcAt(KVARVIN_CALC_PATH, args, input);
}

// A trailing newline gives no empty last line: "a\nb\n" gives {"a", "b"}, "a\n\nb" gives {"a", "",
// "b"}, and an empty text gives no lines.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The report (before "--") and the slot lines (after it).
struct Printed {
    std::vector<std::string> report;
    std::vector<std::string> slots;
};

// Only the first "--" switches to slots. With no "--" all lines go to the report and slots stays
// empty, which the tests use to tell that no slots were printed.
Printed parsePrinted(const std::string& out) {
    Printed p;
    bool inSlots = false;
    for (auto& line : splitLines(out)) {
        if (!inSlots && line == "--") {
            inSlots = true;
            continue;
        }
        (inSlots ? p.slots : p.report).push_back(std::move(line));
    }
    return p;
}

// The report's last line holds the time of the run, which differs between two runs.
std::vector<std::string> withoutTimeLine(std::vector<std::string> lines) {
    // rfind at position 0 is a prefix test; every line starting with that text is dropped,
    // wherever it stands.
    std::erase_if(lines,
                  [](const std::string& line) { return line.rfind("время расчета ", 0) == 0; });
    return lines;
}

// Each case names one printed line: for slot cases index is the slot number counted from 1, for
// report cases a report line index counted from 0.
TEST(KvarvinCalc, PrintsTheCalculatorsReportLinesAndSlots) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        bool slot;  // index is a slot number, else a report line index
        int index;
        const char* text;
    } cases[] = {
        {"ceiling sheets", {"ceiling"}, false, 11, "2.50х1,20x9мм - 6.67 (7)"},
        {"ceiling 25 mm screws", {"ceiling", "--slots"}, true, 12, "12 341"},
        {"room CD 3 m", {"room", "--slots"}, true, 1, "1 37"},
        {"room hangers", {"room", "--slots"}, true, 9, "9 224"},
        {"room 9 mm screws", {"room", "--slots"}, false, 22, "металлу 9мм 1025"},
        {"room 25 mm screws", {"room", "--slots"}, true, 12, "12 1137"},
        {"partition heading", {"wall", "partition=1"}, false, 0, "Итог гипсокартон перегородка"},
        {"partition less window and door",
         {"wall", "partition=1"},
         false,
         13,
         "2.50х1,20x12мм - 6.04 (7)"},
        {"partition CW 3 m", {"wall", "partition=1", "--slots"}, true, 22, "22 9"},
        {"grid screws", {"grid", "gridLength=5.2", "gridWidth=4.2", "--slots"}, true, 20, "20 22"},
        {"grid dowels", {"--slots", "grid", "gridLength=5.2", "gridWidth=4.2"}, true, 11, "11 45"},
        {"empty value is 0",
         {"ceiling", "ceilingLength="},
         false,
         2,
         "размер потолка - 0.00x4.00 (м)"},
        {"settings file",
         {"ceiling", "--settings", kSettingsSheet300},
         false,
         11,
         "3.00х1,20x9мм - 5.56 (6)"},
        {"typed setting over the file",
         {"ceiling", "sheetLengthCm=250", "--settings", kSettingsSheet300},
         false,
         11,
         "2.50х1,20x9мм - 6.67 (7)"},
    };
    // Each run must exit 0 with nothing on standard error before its line is looked at.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CalcRun run = runCalc(c.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        const Printed printed = parsePrinted(run.out);
        const bool slotsAsked = std::find(c.args.begin(), c.args.end(), "--slots") != c.args.end();
        // Exactly 25 slot lines follow "--" when "--slots" is among the arguments, in any
        // position, and none otherwise.
        ASSERT_EQ(printed.slots.size(), slotsAsked ? 25u : 0u);
        const auto& lines = c.slot ? printed.slots : printed.report;
        // Slot k stands at k - 1, e.g. slot 12 is slots[11], whose text "12 341" starts with its
        // own number.
        const int at = c.slot ? c.index - 1 : c.index;
        ASSERT_GT(lines.size(), static_cast<std::size_t>(at));
        EXPECT_EQ(lines[at], c.text);
    }
}

// Every kind of value reaches the calculator, and what is printed is the calculator's own.
TEST(KvarvinCalc, PrintsExactlyWhatTheCalculatorsReturn) {
    // The fixed time given to the library calculators; its line is removed from both sides before
    // comparing.
    const std::string time = "01.01.2024 00:00:00";
    struct Case {
        std::vector<std::string> args;
        // Each lambda starts from startupMeasurementInputs, startupIrregularRoomShape and a
        // default ProgramSettings and sets exactly the fields named by the case's arguments, so
        // the program must read every argument into the same field, a comma as decimal sign
        // included.
        std::function<CalculationOutput()> calculate;
    } cases[] = {
        {{"ceiling", "irregular=1", "sideC=4.1", "angleBC=85", "ceilingWidth=3,7",
          "profileSpacingChoice=0.6", "crabConnectors=0", "profileLengthMode=2"},
         [&] {
             MeasurementInputs m = startupMeasurementInputs();
             m.ceilingWidth = 3.7;
             m.profileSpacingChoice = 0.6;
             m.crabConnectors = 0;
             IrregularRoomShape shape = startupIrregularRoomShape();
             shape.sideC = 4.1;
             shape.angleBC = 85;
             ProgramSettings s;
             s.profileLengthMode = 2;
             return CalculateCeiling(m, s, &shape, time).output;
         }},
        {{"room", "roomLength=6.3", "roomHeight=3.2", "windowArea=3", "ceilingHangerStepCm=60",
          "wallHangerStepCm=50"},
         [&] {
             MeasurementInputs m = startupMeasurementInputs();
             m.roomLength = 6.3;
             m.roomHeight = 3.2;
             m.windowArea = 3;
             ProgramSettings s;
             s.ceilingHangerStepCm = 60;
             s.wallHangerStepCm = 50;
             return CalculateRoom(m, s, time).output;
         }},
        {{"wall", "wallHeight=3.1", "wallLength=4.4", "windowWidth=0", "doorWidth=1",
          "doorHeight=2.05", "sheetLengthCm=300"},
         [&] {
             MeasurementInputs m = startupMeasurementInputs();
             m.wallHeight = 3.1;
             m.wallLength = 4.4;
             ProgramSettings s;
             s.openings.windowWidth = 0;
             s.openings.doorWidth = 1;
             s.openings.doorHeight = 2.05;
             s.sheetLengthCm = 300;
             return CalculateWall(m, s, false, time).output;
         }},
        {{"grid", "irregular=1", "gridLength=6", "sideD=3", "gridMainProfileLengthCm=300"},
         [&] {
             MeasurementInputs m = startupMeasurementInputs();
             m.gridLength = 6;
             IrregularRoomShape shape = startupIrregularRoomShape();
             shape.sideD = 3;
             ProgramSettings s;
             s.gridMainProfileLengthCm = 300;
             return CalculateGridCeiling(m, s, &shape, time).output;
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.args[0]);
        // Appending "--slots" makes every case compare all 25 slots as well as the report.
        c.args.push_back("--slots");
        const CalcRun run = runCalc(c.args);
        ASSERT_EQ(run.status, 0) << run.err;
        ASSERT_FALSE(run.out.empty());
        // The output must end with a newline, so the last line is complete.
        EXPECT_EQ(run.out.back(), '\n');
        const Printed printed = parsePrinted(run.out);
        const CalculationOutput expected = c.calculate();
        // Sizes are compared with the time line included, so the program must print the time line
        // where the calculator puts it.
        EXPECT_EQ(printed.report.size(), expected.reportLines.size());
        EXPECT_EQ(withoutTimeLine(printed.report), withoutTimeLine(expected.reportLines.lines()));
        std::vector<std::string> slots;
        // resultSlots is indexed from 1; each expected slot line is the number, a space and the
        // value in its shortest form with '.' as decimal sign.
        for (int k = 1; k <= 25; ++k)
            slots.push_back(std::to_string(k) + " " + formatShortest(expected.resultSlots[k], '.'));
        EXPECT_EQ(printed.slots, slots);
    }
}

// The window and door come from the settings file as the program reads them at start,
// a size above its limit taken at the limit; a typed size is limited the same way.
TEST(KvarvinCalc, WallTakesTheWindowAndDoorOfTheSettingsFileWithinTheirLimits) {
    // The expected wall takes a window of 6 by 1.2 and no door; both the settings file and the
    // typed arguments must lead to these values.
    const std::string file = KVARVIN_TEST_DATA "/settings_openings.ini";
    ProgramSettings s;
    s.openings.windowWidth = 6;
    s.openings.windowHeight = 1.2;
    s.openings.doorWidth = 0;
    MeasurementInputs m = startupMeasurementInputs();
    const CalculationOutput expected = CalculateWall(m, s, false, "01.01.2024 00:00:00").output;
    std::vector<std::string> slots;
    for (int k = 1; k <= 25; ++k)
        slots.push_back(std::to_string(k) + " " + formatShortest(expected.resultSlots[k], '.'));

    // Both runs must print the same note naming windowWidth=7, whether the 7 was typed or read
    // from the file.
    for (const auto& args : {std::vector<std::string>{"wall", "--settings", file, "--slots"},
                             std::vector<std::string>{"wall", "windowWidth=7", "windowHeight=1,2",
                                                      "doorWidth=0", "--slots"}}) {
        // args[1] is "--settings" for the file run and "windowWidth=7" for the typed run.
        SCOPED_TRACE(args[1]);
        const CalcRun run = runCalc(args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err,
                  "kvarvin-calc: windowWidth=7: Длина окна a рассматривается до 6 метров, "
                  "взято 6\n");
        const Printed printed = parsePrinted(run.out);
        EXPECT_EQ(withoutTimeLine(printed.report), withoutTimeLine(expected.reportLines.lines()));
        EXPECT_EQ(printed.slots, slots);
    }
}

// A decimal point and a decimal comma in a typed value must give identical output, slots included.
TEST(KvarvinCalc, DecimalPointAndCommaGiveTheSameOutput) {
    const CalcRun point = runCalc({"ceiling", "ceilingLength=3.5", "--slots"});
    const CalcRun comma = runCalc({"ceiling", "ceilingLength=3,5", "--slots"});
    ASSERT_EQ(point.status, 0);
    ASSERT_EQ(comma.status, 0);
    // The report prints the length with two decimals, so 3.5 shows as "3.50".
    EXPECT_EQ(parsePrinted(point.out).report[2], "размер потолка - 3.50x4.00 (м)");
    EXPECT_EQ(withoutTimeLine(splitLines(point.out)), withoutTimeLine(splitLines(comma.out)));
}

// Every refused run must exit 2, print nothing on standard output and start standard error with
// "kvarvin-calc: "; the case's text only has to appear somewhere in that message.
TEST(KvarvinCalc, RefusedInputPrintsOnlyAMessageAndExitsWithTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"grid", "--slots", "gridWidth=4", "gridLength=3.5.1"},
         "kvarvin-calc: gridLength=3.5.1: не число (десятичный знак — «.» или «,»)\n"},
        {{"wall", "sheetLengthCm=2.5"}, "kvarvin-calc: sheetLengthCm=2.5: не целое число\n"},
        {{"wall", "wallHangerStepCm=1e3"}, "wallHangerStepCm=1e3: не целое число"},
        {{"ceiling", "sideA=inf"}, "sideA=inf: не число"},
        {{"ceiling", "roomLenght=5"}, "roomLenght"},
        {{"ceiling", "sheetLengthCm=0"}, kSheetLengthNotSet},
        {{"grid", "gridMainProfileLengthCm="}, kGridMainProfileNotSet},
        {{"room", "roomLength=1e300", "roomWidth=1e300"}, "слишком велики"},
        {{"ceiling", "partition=1"}, "partition=1"},
        {{"room", "irregular=1"}, "irregular=1"},
        {{"wall", "irregular=0"}, "irregular=0"},
        {{"grid", "irregular=yes"}, "1 или 0"},
        {{"ceiling", "--settings", KVARVIN_TEST_DATA "/no_such.ini"}, "no_such.ini"},
        {{"ceiling", "--settings"}, "--settings"},
        {{"roof"}, "«roof»"},
        {{}, "не указан расчёт"},
        {{"ceiling", "room"}, "«room»"},
        {{"ceiling", "ceilingLength"}, "«ceilingLength»"},
        {{"ceiling", "=5"}, "«=5»"},
        {{"ceiling", "--bogus"}, "«--bogus»"},
    };
    // The arguments are joined with spaces to name the case in a failure trace, since the message
    // texts alone may repeat.
    for (const auto& c : cases) {
        std::string joined;
        for (const auto& arg : c.args)
            joined += arg + " ";
        SCOPED_TRACE(joined);
        const CalcRun run = runCalc(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("kvarvin-calc: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

// Whatever the user typed, a message shows at most its first 40 characters, and only Russian.
TEST(KvarvinCalc, MessagesEchoAtMostFortyCharactersOfABadValue) {
    // The ellipsis marks a cut value: 40 characters kept, then "…".
    const std::string longText(5000, 'x');
    // For an option the two dashes count among the 40 characters, so only 38 x follow them in the
    // expected text.
    const std::string forty = std::string(40, 'x') + "…";
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"wall", "wallHeight=" + longText}, "wallHeight=" + forty + ": не число"},
        {{"wall", "sheetLengthCm=" + longText}, "sheetLengthCm=" + forty + ": не целое число"},
        {{"wall", "partition=" + longText}, "partition=" + forty + ": значение должно быть"},
        {{"wall", longText + "=1"}, "неизвестное имя «" + forty + "»"},
        {{longText}, "неизвестный расчёт «" + forty + "»"},
        {{"--" + longText}, "неизвестный параметр «--" + std::string(38, 'x') + "…»"},
        {{"wall", "5"}, "«5» — ожидается ИМЯ=ЗНАЧЕНИЕ"},
        {{"statement", "--" + longText}, "неизвестный параметр «--" + std::string(38, 'x') + "…»"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const CalcRun run = runCalc(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // A message under 300 bytes shows the 5000-character value was not echoed in full
        // anywhere.
        EXPECT_LT(run.err.size(), 300u);
        // No English runtime message reaches the user here.
        EXPECT_EQ(run.err.find("is not a valid"), std::string::npos) << run.err;
    }
}

// A wall height the window's field would take only up to 10 m is taken at 10 m, with a note
// on standard error; the run goes on as "Итог" does after the field corrected it.
TEST(KvarvinCalc, TheWallHeightIsTakenUpToTheFieldsLimitWithANote) {
    // The note gives the typed value, the limit and the value taken.
    const std::string wallNote =
        "kvarvin-calc: wallHeight=12: Высота стены a рассматривается до 10 метров, взято 10\n";
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> same;  // the arguments of the corrected run
        std::string err;
    } cases[] = {
        {"wall height 12", {"wall", "wallHeight=12"}, {"wall", "wallHeight=10"}, wallNote},
        {"wall height 10 is taken", {"wall", "wallHeight=10"}, {"wall", "wallHeight=10"}, ""},
        {"partition 12 and a window of 7",
         {"wall", "windowWidth=7", "wallHeight=12", "partition=1"},
         {"wall", "windowWidth=6", "wallHeight=10", "partition=1"},
         wallNote + "kvarvin-calc: windowWidth=7: Длина окна a рассматривается до 6 метров, "
                    "взято 6\n"},
    };
    // Each case runs twice: with the value beyond the limit and with the value already at it. Both
    // must print the same output apart from the time, and only the first one writes notes; the 10
    // m case shows that the limit itself is taken without a note.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CalcRun run = runCalc(c.args);
        const CalcRun same = runCalc(c.same);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(same.err, "");
        EXPECT_EQ(withoutTimeLine(splitLines(run.out)), withoutTimeLine(splitLines(same.out)));
    }
}

// Openings larger than the wall: no sheets, the window's message on standard error, and the
// report all the same.
TEST(KvarvinCalc, OpeningsLargerThanTheWallAreToldOnStandardError) {
    // A 1 by 1 m wall is smaller than its openings; the run still exits 0 and prints a full report
    // and all 25 slots.
    const CalcRun run = runCalc({"wall", "wallHeight=1", "wallLength=1", "--slots"});
    EXPECT_EQ(run.status, 0);
    // The message is the library's kOpeningsLargerThanWall behind the usual program prefix.
    EXPECT_EQ(run.err, std::string("kvarvin-calc: ") + kOpeningsLargerThanWall + "\n");
    const Printed printed = parsePrinted(run.out);
    ASSERT_EQ(printed.slots.size(), 25u);
    // Slots 7 and 12 stand at indexes 6 and 11 and both must be 0, and the sheet line reports 0.00
    // sheets.
    EXPECT_EQ(printed.slots[6], "7 0");
    EXPECT_EQ(printed.slots[11], "12 0");
    EXPECT_NE(std::find(printed.report.begin(), printed.report.end(), "2.50х1,20x12мм - 0.00 (0)"),
              printed.report.end());
}

// The help must exit 0, write nothing on standard error and name every calculation, value and
// option.
TEST(KvarvinCalc, HelpNamesEveryValueAndOption) {
    const CalcRun help = runCalc({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    // Each is an entry of its own: a line that starts with it.
    for (const char* entry : {"ceiling",
                              "room",
                              "wall",
                              "grid",
                              "roomLength",
                              "roomWidth",
                              "roomHeight",
                              "windowArea",
                              "doorArea",
                              "ceilingLength",
                              "ceilingWidth",
                              "wallHeight",
                              "wallLength",
                              "gridLength",
                              "gridWidth",
                              "crabConnectors",
                              "profileSpacingChoice",
                              "sideA",
                              "sideB",
                              "sideC",
                              "sideD",
                              "angleAB",
                              "angleBC",
                              "angleCD",
                              "angleDA",
                              "sheetLengthCm",
                              "profileLengthMode",
                              "ceilingHangerStepCm",
                              "wallHangerStepCm",
                              "gridMainProfileLengthCm",
                              "windowWidth",
                              "windowHeight",
                              "doorWidth",
                              "doorHeight",
                              "irregular=1",
                              "partition=1",
                              "--settings",
                              "--slots",
                              "--drawing",
                              "showOffcuts",
                              "windowSill",
                              "windowOffset",
                              "doorBottom",
                              "doorOffset",
                              "-h, --help"}) {
        // An entry counts only after a newline and two spaces and before a space, so a name
        // mentioned inside another entry's text does not count.
        EXPECT_NE(help.out.find("\n  " + std::string(entry) + " "), std::string::npos) << entry;
    }
    // "-h" after a calculation name prints the same help as "--help" alone and does not start the
    // calculation.
    const CalcRun shortHelp = runCalc({"wall", "-h"});
    EXPECT_EQ(shortHelp.status, 0);
    EXPECT_EQ(shortHelp.out, help.out);
}

// Width and height from a PNG file's header.
std::pair<int, int> pngSize(const std::filesystem::path& file) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (f == nullptr)
        return {-1, -1};
    unsigned char head[24] = {};
    const std::size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    if (n != sizeof head || head[1] != 'P' || head[2] != 'N' || head[3] != 'G')
        return {-2, -2};
    const auto word = [&](int at) {
        return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3];
    };
    return {word(16), word(20)};
}

// A drawing is written after the report and does not change what is printed.
TEST(KvarvinCalc, DrawingGoesToTheNamedFilesAfterTheReport) {
    const TestFolder folder("kvarvin_calc_drawing_");
    const std::filesystem::path plan = folder.path() / "plan.png";
    const CalcRun room = runCalc({"room", "--drawing", plan.string()});
    EXPECT_EQ(room.status, 0) << room.err;
    // The report as without --drawing, its time line aside.
    const auto withoutTime = [](const std::string& out) {
        // The search starts at size - 2 to step over the final newline, so the cut drops the last
        // line and its ending, e.g. "a\nb\ntime\n" becomes "a\nb".
        return out.substr(0, out.rfind('\n', out.size() - 2));
    };
    ASSERT_GT(room.out.size(), 2u);
    EXPECT_EQ(withoutTime(room.out), withoutTime(runCalc({"room"}).out));
    // A room drawing makes two pictures: the named file at 740 by 800 and a second one named with
    // "-2" before the extension at 740 by 435.
    EXPECT_EQ(pngSize(plan), std::make_pair(740, 800));
    EXPECT_EQ(pngSize(folder.path() / "plan-2.png"), std::make_pair(740, 435));

    // An upper-case ".JPG" name still gives a JPEG, whose first two bytes are 0xFF 0xD8; a wall
    // makes one picture only, so no "-2" file may appear.
    const std::filesystem::path wall = folder.path() / "Wall.JPG";
    EXPECT_EQ(runCalc({"wall", "--drawing", wall.string()}).status, 0);
    std::FILE* f = std::fopen(wall.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char soi[2] = {};
    EXPECT_EQ(std::fread(soi, 1, 2, f), 2u);
    std::fclose(f);
    EXPECT_EQ(soi[0], 0xFF);
    EXPECT_EQ(soi[1], 0xD8);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Wall-2.JPG"));
}

// A copy of kvarvin-calc in a folder whose name is not valid UTF-8 (the name of a folder
// written in the one-byte Cyrillic code page) draws the same pictures as one in a plain folder.
TEST(KvarvinCalc, AProgramFolderWhoseNameIsNotUtf8StillFindsItsPictures) {
    namespace fs = std::filesystem;
    // Each installed copy gets the program and its ini file from the build, and the picture folder
    // only when asked.
    const TestFolder folder("kvarvin_calc_folder_");
    const auto install = [&](const std::string& name, bool pictures) {
        const fs::path at = folder.path() / name;
        fs::create_directories(at);
        fs::copy_file(KVARVIN_CALC_PATH, at / "kvarvin-calc");
        fs::copy_file(fs::path(KVARVIN_ASSETS) / "kvarvin.ini", at / "kvarvin.ini");
        if (pictures)
            fs::copy(fs::path(KVARVIN_ASSETS) / "picture", at / "picture");
        return at;
    };
    const fs::path plain = install("plain", true);
    // The folder name is given as raw bytes that are not valid UTF-8.
    const fs::path cp1251 = install("\xcf\xf0\xee\xe3\xf0\xe0\xec\xec\xe0", true);
    // The copy without pictures shows that the comparison would notice pictures not found: its
    // drawing must differ from the plain one.
    const fs::path bare = install("without pictures", false);
    const auto draw = [](const fs::path& at) {
        const CalcRun run = runCalcAt((at / "kvarvin-calc").string(),
                                      {"wall", "--drawing", (at / "w.png").string()});
        EXPECT_EQ(run.status, 0) << run.err;
        // A drawing file not written reads as "<missing>", and the status check beside it fails as
        // well.
        return readFileBytes(at / "w.png").value_or("<missing>");
    };
    // Compared whole, without printing the pictures' bytes on a failure.
    const std::string expected = draw(plain);
    EXPECT_TRUE(draw(cp1251) == expected) << "the drawing differs from the plain folder's";
    // The window and door pictures do show in the drawing.
    EXPECT_FALSE(draw(bare) == expected) << "the pictures make no difference";
}

// A failure while drawing exits 2 and leaves no picture file behind.
TEST(KvarvinCalc, DrawingThatCannotBeMadeExitsWithTwoAndLeavesNoFile) {
    const TestFolder folder("kvarvin_calc_drawing_");
    const std::filesystem::path file = folder.path() / "huge.png";
    // A 1e6 by 1e6 m ceiling has a report but cannot be drawn; the report is printed before the
    // drawing is tried.
    const CalcRun huge =
        runCalc({"ceiling", "ceilingLength=1e6", "ceilingWidth=1e6", "--drawing", file.string()});
    EXPECT_EQ(huge.status, 2);
    EXPECT_NE(huge.out, "");  // the report came first
    EXPECT_NE(huge.err.find("Чертеж не построен"), std::string::npos) << huge.err;
    EXPECT_FALSE(std::filesystem::exists(file));

    // A picture path in a folder that does not exist is refused after the calculation, with status
    // 2.
    const CalcRun unwritable =
        runCalc({"grid", "--drawing", (folder.path() / "no such folder" / "grid.png").string()});
    EXPECT_EQ(unwritable.status, 2);
    EXPECT_NE(unwritable.err.find("не удалось записать чертеж"), std::string::npos);

    // A name that is neither PNG nor JPEG is refused before any report, so standard output stays
    // empty and the message names ".png"; "--drawing" with no file name is refused too.
    const CalcRun badName = runCalc({"grid", "--drawing", (folder.path() / "grid.bmp").string()});
    EXPECT_EQ(badName.status, 2);
    EXPECT_EQ(badName.out, "");
    EXPECT_NE(badName.err.find(".png"), std::string::npos);
    EXPECT_EQ(runCalc({"grid", "--drawing"}).status, 2);
}

}  // namespace
}  // namespace kvarvin

namespace kvarvin {
namespace {

// The statement of a slot file and a price list must match BuildEstimateStatement, and damaged or
// missing files must be refused.
TEST(KvarvinCalcStatement, PrintsTheStatementOfASlotFile) {
    namespace fs = std::filesystem;
    // A fixed folder under the system temporary folder is emptied first and removed at the end of
    // the test.
    const fs::path folder = fs::temp_directory_path() / "kvarvin-calc-statement";
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The value-initialized SlotValues holds zeros; only slots 1, 5 and 11 get amounts.
    SlotValues estimate{};
    estimate[1] = 12;
    estimate[5] = 9.2;
    estimate[11] = 45;
    writeSlotFile(folder / "rezsave.txt", estimate);
    const std::string prices = KVARVIN_ASSETS "/strmat kvarvin ri-zede";

    // The statement is checked with two settings files, each deciding which currency's prices are
    // taken.
    for (const char* settings : {KVARVIN_TEST_DATA "/settings_sheet300.ini",
                                 KVARVIN_TEST_DATA "/settings_odd_lines.ini"}) {
        SCOPED_TRACE(settings);
        const CalcRun run = runCalc({"statement", "--estimate", (folder / "rezsave.txt").string(),
                                     "--prices", prices, "--settings", settings});
        ASSERT_EQ(run.status, 0) << run.err;
        const PriceList list = readPriceListFile(prices);
        const ProgramSettings s = loadSettingsFile(settings);
        // Slot 0 of chosen stays zero; slots 1 onward take each price list entry in the currency
        // the settings choose through useFirstCurrency.
        CurrencyPrices chosen{};
        for (std::size_t k = 1; k < chosen.size(); ++k)
            chosen[k] = priceIn(list[k], s.useFirstCurrency);
        // With an empty time text the expected last line is a prefix of the printed one, which
        // ends with the date and time of the run.
        auto expected = BuildEstimateStatement(estimate, &chosen, s, "");
        auto printed = splitLines(run.out);
        ASSERT_EQ(printed.size(), expected.size());
        // The last line ends with the date and time of the run.
        EXPECT_TRUE(printed.back().rfind(expected.back(), 0) == 0) << printed.back();
        printed.pop_back();
        expected.pop_back();
        EXPECT_EQ(printed, expected);
    }

    // A price list whose first price of both currencies is NaN, an estimate with a NaN slot and
    // one whose cost overflows.
    std::string damaged = readFileBytes(prices).value();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The two 8-byte doubles at offsets 24 and 32 become quiet NaN; the refused case below expects
    // the price «cd60 (3м)» to be named as damaged.
    std::memcpy(damaged.data() + 24, &nan, 8);
    std::memcpy(damaged.data() + 24 + 8, &nan, 8);
    std::ofstream(folder / "nan prices", std::ios::binary) << damaged;
    SlotValues withNan{};
    withNan[3] = nan;
    writeSlotFile(folder / "nan.txt", withNan);
    SlotValues huge{};
    // A cost from 1e307 in slot 1 overflows and must be refused, not printed as infinity.
    huge[1] = 1e307;
    writeSlotFile(folder / "huge.txt", huge);

    const struct {
        std::vector<std::string> args;
        std::string message;
    } refused[] = {
        {{"statement", "--estimate", (folder / "none.txt").string(), "--prices", prices},
         "none.txt"},
        {{"statement", "--estimate", (folder / "rezsave.txt").string(), "--prices",
          (folder / "none").string()},
         "Файл цен «" + (folder / "none").string() + "» не найден или повреждён"},
        {{"statement", "--estimate", (folder / "rezsave.txt").string(), "--prices",
          (folder / "nan prices").string()},
         "Файл цен «" + (folder / "nan prices").string() + "» повреждён: цена «cd60 (3м)»"},
        {{"statement", "--estimate", (folder / "nan.txt").string(), "--prices", prices},
         "Файл nan.txt повреждён: в ячейке 3 не число."},
        {{"statement", "--estimate", (folder / "huge.txt").string(), "--prices", prices},
         "Смета не подсчитана: стоимость «профиль cd60/3м/ » слишком велика"},
        {{"statement", "--currency", "1"}, "неизвестный параметр"},
        {{"statement", "--estimate"}, "нужно имя файла"},
    };
    // Each refused statement exits 2 with empty standard output and the expected text on standard
    // error.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.message);
        const CalcRun run = runCalc(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    fs::remove_all(folder);
}

// A batch prints, job by job, exactly what the single runs print, failures included.
TEST(KvarvinCalcBatch, PrintsWhatEachSingleRunPrints) {
    // The jobs mix good runs, a bad number, values taken at limits with a note, a stopped
    // calculation, an unknown calculation, a job with its own settings file, one with a missing
    // settings file and one with tabs and double spaces between words.
    const std::vector<std::string> jobs = {
        "ceiling ceilingLength=3,5 ceilingWidth=2.8 profileSpacingChoice=0.6",
        "room roomLength=6.3 roomHeight=3.2 windowArea=3 wallHangerStepCm=50",
        "wall wallHeight=3.1 wallLength=4.4 partition=1 doorWidth=1",
        "grid irregular=1 gridLength=6 sideD=3",
        "wall wallLength=7.5.1",                // not a number
        "wall windowWidth=50 windowHeight=30",  // taken at the limits, with a note
        "ceiling sheetLengthCm=0",              // the calculation stops
        "roof",
        "grid gridLength=5.2 gridWidth=4.2 --settings " + kSettingsSheet300,
        std::string("ceiling irregular=1 sideC=4.1 angleBC=85 --settings ") + KVARVIN_TEST_DATA
            "/no.ini",
        "\tceiling  sheetLengthCm=250\t ceilingWidth=3",
    };
    // The input adds a comment line, a blank line, a line of spaces and a last comment with no
    // newline; since the expected text is built only from the jobs, the batch must print nothing
    // for these lines.
    const std::string input = "# a comment, then a blank line\n\n" + [&] {
        std::string text;
        for (const auto& job : jobs)
            text += job + "\n";
        return text + "   \n# the end";
    }();
    // The batch runs once with no options and once with "--slots" and a settings file given to the
    // whole batch.
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{}, {"--slots", "--settings", kSettingsSheet300}}) {
        SCOPED_TRACE(options.size());
        std::vector<std::string> batchArgs = {"batch"};
        batchArgs.insert(batchArgs.end(), options.begin(), options.end());
        const CalcRun batch = runCalc(batchArgs, input);
        // Status 2 follows from at least one failing job; the batch still runs every job.
        EXPECT_EQ(batch.status, 2);

        std::string expected;
        std::string expectedNotes;  // what a calculation done tells the user on stderr
        for (const auto& job : jobs) {
            std::vector<std::string> args;
            std::istringstream words(job);
            for (std::string word; words >> word;)
                args.push_back(word);
            // Batch options go to each job without its own "--settings"; a job with one keeps its
            // own file and gets only "--slots", so the job's file wins over the batch's.
            if (std::find(args.begin(), args.end(), "--settings") == args.end())
                args.insert(args.end(), options.begin(), options.end());
            else if (!options.empty())
                args.push_back("--slots");
            const CalcRun single = runCalc(args);
            // A done job adds its output and its notes on standard error; a failed one adds
            // "ошибка: " and its message without the program prefix to standard output.
            if (single.status == 0) {
                expected += single.out;
                expectedNotes += single.err;
            } else {
                EXPECT_EQ(single.err.rfind("kvarvin-calc: ", 0), 0u) << single.err;
                expected += "ошибка: " + single.err.substr(std::string("kvarvin-calc: ").size());
            }
            // Each job's output, done or failed, ends with a "==" line.
            expected += "==\n";
        }
        EXPECT_EQ(withoutTimeLine(splitLines(batch.out)), withoutTimeLine(splitLines(expected)));
        EXPECT_EQ(batch.err, expectedNotes);
        // At least one job must have written a note, so the comparison of standard error is not
        // trivially empty.
        EXPECT_NE(expectedNotes, "");
    }
}

TEST(KvarvinCalcBatch, ExitCodeAndRefusedOptions) {
    const CalcRun good = runCalc({"batch"}, "ceiling\nwall\n");
    EXPECT_EQ(good.status, 0);
    // Two jobs each end with "==", giving four '=' signs, provided no report line holds one.
    EXPECT_EQ(std::count(good.out.begin(), good.out.end(), '='), 4);
    // Empty input means no jobs: nothing printed and status 0.
    EXPECT_EQ(runCalc({"batch"}, "").out, "");
    EXPECT_EQ(runCalc({"batch"}, "").status, 0);

    // A bad batch option, a missing settings file name or an absent settings file stops the batch
    // before its first job: status 2 and nothing on standard output.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"batch", "--bogus"},
          {"batch", "--settings"},
          {"batch", "--settings", KVARVIN_TEST_DATA "/no_such.ini"}}) {
        SCOPED_TRACE(args.back());
        const CalcRun run = runCalc(args, "ceiling\n");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("kvarvin-calc: ", 0), 0u) << run.err;
    }
    const CalcRun help = runCalc({"batch", "--help"});
    EXPECT_EQ(help.status, 0);
    // The batch help shows its own usage line.
    EXPECT_NE(help.out.find("kvarvin-calc batch [--settings"), std::string::npos);
}

}  // namespace
}  // namespace kvarvin

namespace kvarvin {
namespace {

namespace fs = std::filesystem;

// The lines as they read on paper: blank ones leave nothing.
std::vector<std::string> paperLines(const std::vector<std::string>& lines) {
    // A line is kept, in its simplified form, only when that form is not empty.
    std::vector<std::string> out;
    for (const auto& line : lines) {
        if (!simplified(line).empty())
            out.push_back(simplified(line));
    }
    return out;
}

// Each test gets a fresh folder of its own; testFolder_ is declared first so that folder_ is set
// from a folder already made, and the PDF's name uses Cyrillic letters.
class KvarvinCalcPdf : public ::testing::Test {
  protected:
    TestFolder testFolder_{"kvarvin-calc-pdf-"};
    const fs::path folder_ = testFolder_.path();
    const fs::path pdf_ = folder_ / "отчёт.pdf";
};

// Each of the four calculations writes a one-page PDF holding the report exactly as printed, the
// slots aside.
TEST_F(KvarvinCalcPdf, EveryKindWritesItsReportLinesToThePdf) {
    const std::vector<std::vector<std::string>> runs = {
        {"ceiling", "ceilingLength=5", "ceilingWidth=4", "--slots"},
        {"room", "roomLength=6", "roomWidth=4"},
        {"wall", "wallHeight=3", "wallLength=6", "partition=1"},
        {"grid", "gridLength=5", "gridWidth=4"},
    };
    for (auto args : runs) {
        SCOPED_TRACE(args[0]);
        // The previous kind's PDF is removed, so a file left from an earlier run cannot pass the
        // check.
        fs::remove(pdf_);
        args.insert(args.end(), {"--pdf", pdf_.string()});
        const CalcRun run = runCalc(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const auto pages = readPdf(pdf_);
        ASSERT_EQ(pages.size(), 1u);
        // The report as printed on stdout, without the slots.
        EXPECT_EQ(pages[0].lines, paperLines(parsePrinted(run.out).report));
    }
}

// Every slot gets k * 1.5, so the statement lists all 25 slots and has more than 50 lines.
TEST_F(KvarvinCalcPdf, StatementOfAllTwentyFiveSlots) {
    SlotValues estimate{};
    for (int k = 1; k <= kSlotCount; ++k)
        estimate[k] = k * 1.5;
    writeSlotFile(folder_ / "rezsave.txt", estimate);
    const CalcRun run =
        runCalc({"statement", "--estimate", (folder_ / "rezsave.txt").string(), "--prices",
                 KVARVIN_ASSETS "/strmat kvarvin ri-zede", "--pdf", pdf_.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = splitLines(run.out);
    ASSERT_GT(lines.size(), 50u);
    // The PDF lines must equal the nonblank lines of standard output.
    EXPECT_EQ(pdfLines(readPdf(pdf_)), paperLines(lines));
}

// Layout and file failures exit 2, print nothing on standard output and leave no PDF.
TEST_F(KvarvinCalcPdf, LayoutAndFileFailuresPrintNothingAndLeaveNoPdf) {
    const fs::path broken = folder_ / "broken.rav";
    // The layout's fourth line, "text", has no parameter, and the expected message names that
    // line.
    std::ofstream(broken) << "page A4 portrait\nmargins 10 10 10 10\nfont 10 Sans\ntext\n";
    const struct {
        std::vector<std::string> args;
        std::string message;
    } refused[] = {
        {{"ceiling", "--pdf", pdf_.string(), "--layout", (folder_ / "none.rav").string()},
         "Макет отчета «" + (folder_ / "none.rav").string() + "»: файл не найден"},
        {{"room", "--pdf", pdf_.string(), "--layout", broken.string()},
         "Макет отчета «" + broken.string() + "», строка 4: ожидается «text ПАРАМЕТР»"},
        {{"grid", "--pdf"}, "после --pdf нужно имя файла"},
        {{"grid", "--layout", broken.string()}, "--layout нужен только вместе с --pdf"},
        {{"wall", "--pdf", (folder_ / "нет" / "r.pdf").string()}, "Не удалось создать файл"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.message);
        const CalcRun run = runCalc(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // No refused case may leave a PDF, not even a part of one.
        EXPECT_FALSE(fs::exists(pdf_));
    }
}

}  // namespace
}  // namespace kvarvin
