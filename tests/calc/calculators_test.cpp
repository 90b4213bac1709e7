/*
 * Tests the ceiling, room, wall and grid-ceiling calculators and the fixed-decimal formatter
 * against worked numbers. Each test starts from startupMeasurementInputs and default
 * ProgramSettings and changes a few fields. It then compares whole report texts, single report
 * lines by index, or the numbered result slots 1 to 25. Whole reports are matched with the shared
 * footer appended for the fixed time kTime. Further tests check that zero, negative or huge inputs
 * throw CalculationStopped before any report. They also check that openings larger than the wall
 * give zero sheets plus the notice kOpeningsLargerThanWall, while every other slot stays the same.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "calc/ceiling.h"
#include "calc/counting.h"
#include "calc/grid_ceiling.h"
#include "calc/report_text.h"
#include "calc/room.h"
#include "calc/wall.h"

namespace kvarvin {
namespace {

// One fixed timestamp is passed to every calculator and to the footer, so whole report texts
// compare exactly.
const std::string kTime = "17.03.2023 14:05:09";

// Builds an expected report from the given body lines and the footer appendReportFooter writes for
// kTime, so no test spells the footer out.
std::vector<std::string> withFooter(std::vector<std::string> lines) {
    ReportLines footer;
    appendReportFooter(footer, kTime);
    for (auto& line : footer.lines())
        lines.push_back(line);
    return lines;
}

// The worked numbers below come from these defaults: a 5.00×4.00 ceiling, a 5.00×4.00×2.60 room
// and a 2.80×5.00 wall, as the report size lines show.
MeasurementInputs inputs() {
    return startupMeasurementInputs();
}

struct Slot {
    int number;
    double value;
};

// Slots not listed are expected to be zero because want is value-initialised. Only indexes 1 to 25
// are compared, and EXPECT_EQ on doubles is exact, so 20.0 / 3 must match the computed value
// exactly.
void expectSlots(const ResultSlots& slots, std::initializer_list<Slot> expected) {
    ResultSlots want{};
    for (const auto& s : expected)
        want[s.number] = s.value;
    for (int k = 1; k <= 25; ++k)
        EXPECT_EQ(slots[k], want[k]) << "slot " << k;
}

TEST(Ceiling, FiveByFourGivesTheWholeReportAndSlots) {
    // A null shape gives the plain rectangular ceiling; the irregular test passes a shape instead.
    const CeilingOutcome r = CalculateCeiling(inputs(), ProgramSettings{}, nullptr, kTime);
    EXPECT_EQ(r.output.reportLines, withFooter({"Результаты расчетов (прямой потолок)",
                                                " ",
                                                "размер потолка - 5.00x4.00 (м)",
                                                " ",
                                                "потолочный профиль -",
                                                "профиль cd60  14.0x4 ",
                                                " ",
                                                "пристенный профиль -",
                                                "профиль ud27  6.00x3",
                                                " ",
                                                "гипсокартон потолочный -",
                                                "2.50х1,20x9мм - 6.67 (7)",
                                                " ",
                                                "соединение краб 17",
                                                "подвес es 96",
                                                " ",
                                                "саморез по",
                                                "металлу 9мм 353",
                                                "cаморез по",
                                                "металлу 25мм 341",
                                                " ",
                                                "Дюб.-шуруп 6*60  237"}));
    // Slot 5 keeps the unrounded sheet count, 20 m² over 3 m² per 2.50×1.20 sheet = 6.67, while
    // slot 6 and the report line hold the rounded-up 7.
    expectSlots(r.output.resultSlots, {{2, 14},
                                       {3, 6},
                                       {5, 20.0 / 3},
                                       {6, 7},
                                       {14, 17},
                                       {9, 96},
                                       {10, 353},
                                       {12, 341},
                                       {11, 237}});
    EXPECT_EQ(r.result.cd4Count, 14);
    EXPECT_EQ(r.result.screw25Count, 341);
    EXPECT_EQ(r.result.area, 20);
    EXPECT_EQ(r.output.scheme.Label19, "7 шт");
    EXPECT_EQ(r.output.scheme.Label24, "14 шт x4м");
    EXPECT_EQ(r.output.scheme.Label21, "6 шт x3м");
    EXPECT_FALSE(r.lengthBelowWidth);
}

// One line of the report or one slot for a set of inputs: the boundary cases.
TEST(Ceiling, Boundaries) {
    // Each case sets length a, width b, spacing choice, crab connectors and profile length mode,
    // then checks one report line by index.
    struct Case {
        const char* name;
        double a, b, spacing, crab;
        int mode;
        // Index 0 is the title. In the default report 5 is the ceiling profile, 8 the edge
        // profile, 11 the sheets, 13 crab, 14 hangers, 17 and 19 the screws and 21 the dowels.
        int line;  // index into the report
        const char* text;
    } cases[] = {
        {"no crab widens the edge", 5, 4, 1.0, 0.0, 1, 8, "профиль ud27  6.84x3"},
        {"no crab, no crab line", 5, 4, 1.0, 0.0, 1, 13, "соединение краб 0"},
        {"b 1.2 is narrow: 3 m pieces", 5, 1.2, 1.0, 1.0, 1, 5, "профиль cd60  4.0x3 "},
        {"b 1.2 hangers", 5, 1.2, 1.0, 1.0, 1, 14, "подвес es 19"},
        {"b 1.2 screws 9", 5, 1.2, 1.0, 1.0, 1, 17, "металлу 9мм 64"},
        {"b 1.2 screws 25", 5, 1.2, 1.0, 1.0, 1, 19, "металлу 25мм 102"},
        {"b 1.2 dowels", 5, 1.2, 1.0, 1.0, 1, 21, "Дюб.-шуруп 6*60  69"},
        {"b 1.2 no crab", 5, 1.2, 1.0, 1.0, 1, 13, "соединение краб 0"},
        {"b 3 uses 3 m pieces", 5, 3, 1.0, 1.0, 1, 5, "профиль cd60  14.0x3 "},
        {"b 3.01 uses 4 m pieces", 5, 3.01, 1.0, 1.0, 1, 5, "профиль cd60  11.0x4 "},
        {"mode 2 only 3 m", 5, 4, 1.0, 1.0, 2, 5, "профиль cd60  19.0x3 "},
        {"mode 3 only 4 m", 5, 2, 1.0, 1.0, 3, 5, "профиль cd60  7.0x4 "},
        {"a 3.0 at 60 cm: 4 rows", 3.0, 2, 0.6, 1.0, 1, 14, "подвес es 16"},
        {"a 3.1 at 60 cm: 5 rows", 3.1, 2, 0.6, 1.0, 1, 14, "подвес es 20"},
        // 3 x 6.666666666666667 x 25 is just above 500 in extended precision.
        {"60 cm uses 25 screws a m2", 5, 4, 0.6, 1.0, 1, 19, "металлу 25мм 501"},
        {"zero side", 0, 4, 1.0, 1.0, 1, 11, "2.50х1,20x9мм - 0.00 (0)"},
        {"zero side profile", 5, 0, 1.0, 1.0, 1, 5, "профиль cd60  0.0x3 "},
    };
    // Every case starts from fresh inputs and settings, so the cases do not affect each other.
    // ASSERT_GT stops a case before indexing past a short report.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MeasurementInputs m = inputs();
        m.ceilingLength = c.a;
        m.ceilingWidth = c.b;
        m.profileSpacingChoice = c.spacing;
        m.crabConnectors = c.crab;
        ProgramSettings s;
        s.profileLengthMode = c.mode;
        const auto lines = CalculateCeiling(m, s, nullptr, kTime).output.reportLines;
        ASSERT_GT(lines.size(), static_cast<std::size_t>(c.line));
        EXPECT_EQ(lines[c.line], c.text);
    }
}

// A mode other than 1, 2 or 3 drops both profile blocks: the sheet header moves from index 10 up
// to 5, and slots 1 to 3 add up to zero.
TEST(Ceiling, ModeOutsideTheThreeLeavesOutTheProfileBlocks) {
    ProgramSettings s;
    s.profileLengthMode = 7;
    const auto r = CalculateCeiling(inputs(), s, nullptr, kTime);
    EXPECT_EQ(r.output.reportLines[4], " ");
    EXPECT_EQ(r.output.reportLines[5], "гипсокартон потолочный -");
    EXPECT_EQ(r.output.resultSlots[1] + r.output.resultSlots[2] + r.output.resultSlots[3], 0);
}

// An irregular shape scales every count by its area ratio, which lies between 0.5 and 0.7 for the
// startup shape. The report then shows the area in square metres instead of length×width.
TEST(Ceiling, IrregularScalesEveryCountAndRoundsAllButSheetsUp) {
    const IrregularRoomShape shape = startupIrregularRoomShape();
    const auto regular = CalculateCeiling(inputs(), ProgramSettings{}, nullptr, kTime);
    const auto r = CalculateCeiling(inputs(), ProgramSettings{}, &shape, kTime);
    ASSERT_TRUE(r.geometry);
    const double ratio = r.geometry->areaRatio;
    EXPECT_GT(ratio, 0.5);
    EXPECT_LT(ratio, 0.7);
    EXPECT_EQ(r.output.reportLines[2],
              "размер потолка - " + formatFixed(r.geometry->area, 2) + " (м кв)");
    // Slot 5 stays unrounded and is compared within a few ULPs, while the listed count slots must
    // equal exactly the regular count times the ratio, rounded up.
    EXPECT_DOUBLE_EQ(r.output.resultSlots[5], regular.output.resultSlots[5] * ratio);
    for (int k : {2, 3, 9, 10, 11, 12, 14}) {
        EXPECT_EQ(r.output.resultSlots[k], std::ceil(regular.output.resultSlots[k] * ratio))
            << "slot " << k;
    }
    EXPECT_EQ(r.result.area, r.geometry->area);

    // A zero length with a shape must leave every slot exactly 0.0. Any NaN would fail EXPECT_EQ.
    MeasurementInputs zero = inputs();
    zero.ceilingLength = 0;
    const auto z = CalculateCeiling(zero, ProgramSettings{}, &shape, kTime);
    for (int k = 1; k <= 25; ++k)
        EXPECT_EQ(z.output.resultSlots[k], 0.0) << "slot " << k;
}

TEST(Room, FiveByFourByTwoSixGivesTheWorkedTotals) {
    MeasurementInputs m = inputs();
    m.profileSpacingChoice = 0.6;
    // CalculateRoom takes the inputs by reference and changes them, which the next line relies on.
    const RoomOutcome r = CalculateRoom(m, ProgramSettings{}, kTime);
    EXPECT_EQ(m.profileSpacingChoice, 1.0);  // a wide room frames its ceiling at 40 cm
    // The report lists pieces of 3 m and of 4 m separately for both profile kinds, and wall sheets
    // (12 mm) apart from ceiling sheets (9 mm).
    EXPECT_EQ(r.output.reportLines, withFooter({"Итог гипсокартон помещение",
                                                " ",
                                                "размер помещения - 5.00x4.00x2.60 (м)",
                                                " ",
                                                "потолочный профиль -",
                                                "профиль cd60 37.0x3м ",
                                                "профиль cd60 14.0x4м ",
                                                " ",
                                                "пристенный профиль -",
                                                "профиль ud27 24.93x3м",
                                                "профиль ud27 0.00x4м",
                                                " ",
                                                "гипсокартон потолочный -",
                                                "2.50х1,20x9мм - 6.67 (7)",
                                                " ",
                                                "гипсокартон стеновой -",
                                                "2.50х1,20x12мм - 14.27 (15)",
                                                " ",
                                                "соединение краб 61",
                                                "подвес es  224",
                                                " ",
                                                "саморез по",
                                                "металлу 9мм 1025",
                                                "cаморез по ",
                                                "металлу 25мм 1137",
                                                " ",
                                                "Дюб.-шуруп 6*60  629"}));
    EXPECT_EQ(r.firstWall.cd3Count, 9);
    EXPECT_EQ(r.firstWall.hangerCount, 37);
    EXPECT_EQ(r.result.shortWallCd3Count, 7);
    // The short wall's hanger count is left unrounded, 27.37, unlike the first wall's 37.
    EXPECT_NEAR(r.result.shortWallHangerCount, 27.37, 0.01);
    EXPECT_EQ(r.result.ceilingCd4Count, 14);
    EXPECT_EQ(r.output.resultSlots[1], 37);
    EXPECT_EQ(r.output.resultSlots[9], 224);
    EXPECT_EQ(r.output.resultSlots[12], 1137);
    EXPECT_EQ(r.output.scheme.Label18, "15 шт");
    EXPECT_EQ(r.output.scheme.Label20, "224 шт");
}

TEST(Room, VariantsOfModeHeightAndWidth) {
    ProgramSettings mode2;
    mode2.profileLengthMode = 2;
    MeasurementInputs m = inputs();
    // Mode 2: no corner or window studs; the ceiling's 14 pieces of 4 m become Ceil(56 / 3) = 19 of
    // 3 m.
    EXPECT_EQ(CalculateRoom(m, mode2, kTime).output.resultSlots[1], 18 + 14 + 19);

    // A height of zero removes the walls: slot 4 drops to zero, and slot 3 keeps only the
    // ceiling's edge profile of 6.
    m = inputs();
    m.roomHeight = 0;
    const auto flat = CalculateRoom(m, ProgramSettings{}, kTime);
    EXPECT_EQ(flat.output.resultSlots[4], 0);
    EXPECT_EQ(flat.output.resultSlots[3], 6);  // the ceiling's edge only
    // The openings would take 4/3 sheets off walls without area: none are left, none owed.
    EXPECT_EQ(flat.output.resultSlots[7], 0.0);
    EXPECT_EQ(flat.output.notice, kOpeningsLargerThanWall);
    EXPECT_EQ(flat.output.resultSlots[9], 96);
    // Walls without height still take 2n + 7 screws and their dowels.
    EXPECT_EQ(flat.output.resultSlots[10], 353 + 2 * (8 + 8 + 7) + 2 * (6 + 6 + 7));
    // No wall lines are drawn on the scheme when the walls have no height.
    EXPECT_FALSE(flat.output.scheme.wallLines);

    m = inputs();
    m.roomWidth = 1.0;
    m.profileSpacingChoice = 0.6;
    // With width 1.0 the spacing of 0.6 survives the call, unlike the 5×4 room above, where it
    // became 1.0.
    CalculateRoom(m, ProgramSettings{}, kTime);
    EXPECT_EQ(m.profileSpacingChoice, 0.6);  // a narrow room leaves the spacing alone

    // Slot 4 turns positive somewhere between a height of 2.7 and 3.5; both sides are checked with
    // the same inputs.
    m = inputs();
    m.roomHeight = 3.5;
    const auto tall = CalculateRoom(m, ProgramSettings{}, kTime);
    EXPECT_GT(tall.output.resultSlots[4], 0);
    m.roomHeight = 2.7;
    EXPECT_EQ(CalculateRoom(m, ProgramSettings{}, kTime).output.resultSlots[4], 0);
}

// Zero widths make both openings take nothing off, which gives the bare baseline the opening tests
// compare against.
ProgramSettings noOpenings() {
    ProgramSettings s;
    s.openings.windowWidth = 0;
    s.openings.doorWidth = 0;
    return s;
}

TEST(Wall, TwoEightByFiveAndItsPartition) {
    MeasurementInputs m = inputs();
    m.crabConnectors = 0;
    // CalculateWall also writes back to the inputs: crabConnectors of 0 comes back as 1.0.
    const WallOutcome w = CalculateWall(m, noOpenings(), false, kTime);
    EXPECT_EQ(m.crabConnectors, 1.0);  // a wall is always counted with crab connectors
    EXPECT_EQ(w.output.reportLines, withFooter({"Итог гипсокартон стена",
                                                " ",
                                                "размер стены - 2.80x5.00 (м)",
                                                " ",
                                                "профиль потолочный -",
                                                "профиль cd60 9.0x3м ",
                                                "профиль cd60 0.0x4м ",
                                                " ",
                                                "профиль пристенный -",
                                                "профиль ud27 5.20x3м",
                                                "профиль ud27 0.00x4м",
                                                " ",
                                                "гипсокартон стеновой -",
                                                "2.50х1,20x12мм - 4.67 (5)",
                                                " ",
                                                "соединение краб  12",
                                                "подвес es 40",
                                                " ",
                                                "саморез по",
                                                "металлу 9мм 196",
                                                "cаморез по ",
                                                "металлу 25мм 239",
                                                " ",
                                                "Дюб.-шуруп 6*60  118"}));
    // Slot 14 keeps 12.375 crab connectors while the report line shows 12.
    EXPECT_EQ(w.output.resultSlots[14], 12.375);
    EXPECT_EQ(w.result.hangerCount, 40);

    // The partition sheets both sides: sheets go from 4.67 to 9.33 and 25 mm screws from 239 to
    // 478. Its profiles appear as cw and uw.
    const WallOutcome p = CalculateWall(m, noOpenings(), true, kTime);
    EXPECT_EQ(p.output.reportLines[0], "Итог гипсокартон перегородка");
    EXPECT_EQ(p.output.reportLines[5], "профиль cw 9.0x3м ");
    EXPECT_EQ(p.output.reportLines[9], "профиль uw 5.20x3м");
    EXPECT_EQ(p.output.reportLines[13], "2.50х1,20x12мм - 9.33 (10)");
    EXPECT_EQ(p.output.reportLines[14], " ");
    EXPECT_EQ(p.output.reportLines[15], "саморез по");
    EXPECT_EQ(p.output.reportLines[16], "металлу 9мм 68");
    EXPECT_EQ(p.output.reportLines[18], "металлу 25мм 478");
    // Partition profiles land in slots 22 and 24, so slots 1 and 3 must be zero here. Slot 11 is
    // taken as computed, because it is compared against itself.
    expectSlots(p.output.resultSlots, {{22, 9},
                                       {24, 5.2},
                                       {7, 28.0 / 3},
                                       {8, 10},
                                       {10, 68},
                                       {12, 478},
                                       {11, p.output.resultSlots[11]}});
}

TEST(Wall, HeightBoundaries) {
    // Heights sit on each side of a step: 2.59 and 2.6 for a joint row, 1.5 and 1.51 for studs,
    // 3.3 and 3.5 for the cut. At 6.0 both piece lengths are used.
    struct Case {
        double H;
        double crab, cd3, cd4;
    } cases[] = {
        {2.59, 0, 8, 0},       // no horizontal joints
        {2.6, 12.375, 9, 0},   // one row of joints
        {1.5, 0, 0, 0},        // too low for studs
        {1.51, 0, 4, 0},       // Ceil(8 / 2) of 3 m
        {3.3, 12.375, 0, 9},   // UpCount((32 + 1.11 * 4.5 - 0.6 * 8) / 4)
        {3.5, 12.375, 0, 10},  // 4 - H < 0.6: nothing taken off
        {4.0, 12.375, 0, 10},
        {6.0, 24.75, 9, 8},  // k = 1, r = 2: 8 of 4 m and UpCount((16 + 1.11 * 9) / 3) of 3 m
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.H);
        MeasurementInputs m = inputs();
        m.wallHeight = c.H;
        const WallOutcome w = CalculateWall(m, noOpenings(), false, kTime);
        EXPECT_EQ(w.output.resultSlots[14], c.crab);
        EXPECT_EQ(w.output.resultSlots[1], c.cd3);
        EXPECT_EQ(w.output.resultSlots[2], c.cd4);
    }
}

TEST(Wall, OpeningsComeOffOnlyWithAWidth) {
    MeasurementInputs m = inputs();
    ProgramSettings s;
    s.openings.windowWidth = 0;
    s.openings.windowHeight = 5;
    s.openings.doorWidth = 1;
    s.openings.doorHeight = 2;
    // The 5 m tall window has zero width, so only the 1×2 door comes off: 14 − 2 = 12 m², over 3
    // m² a sheet, gives 4.
    EXPECT_DOUBLE_EQ(CalculateWall(m, s, false, kTime).result.sheetCount, 12.0 / 3);
}

// Every slot but the named ones, bit for bit.
void expectSameSlotsBut(const ResultSlots& actual, const ResultSlots& expected,
                        std::initializer_list<int> except) {
    // Compared with memcmp, so 0.0 against −0.0 or a difference in the last bit fails, while two
    // NaNs with the same bits pass.
    for (int k = 1; k <= 25; ++k) {
        if (std::find(except.begin(), except.end(), k) != except.end())
            continue;
        EXPECT_EQ(std::memcmp(&actual[k], &expected[k], sizeof(double)), 0)
            << "slot " << k << ": " << actual[k] << " instead of " << expected[k];
    }
}

TEST(Wall, OpeningsLargerThanTheWallLeaveNoSheetsAndSaySo) {
    const struct {
        double H, L;
        bool partition;
        bool larger;
    } cases[] = {
        {1, 1, false, true},       // 1 m² against 3.045 + 1.89 m² of openings
        {1, 1, true, true},        // a partition alike
        {2.8, 1.5, false, true},   // 4.2 m²: still less than the openings
        {0.1, 6, false, true},     // a wall of one strip
        {2.8, 5, false, false},    // 14 m²: the usual wall
        {1.645, 3, false, false},  // 4.935 m²: exactly the openings, nothing left, nothing owed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.H << " x " << c.L << (c.partition ? " partition" : ""));
        MeasurementInputs m = inputs();
        m.wallHeight = c.H;
        m.wallLength = c.L;
        // Each case runs once with the default openings and once with none. The case comments give
        // the default openings as 3.045 + 1.89 m² against each wall area.
        const WallOutcome w = CalculateWall(m, ProgramSettings{}, c.partition, kTime);
        const WallOutcome bare = CalculateWall(m, noOpenings(), c.partition, kTime);
        // Studs, tracks, hangers, 9 mm screws and dowels do not depend on the openings.
        expectSameSlotsBut(w.output.resultSlots, bare.output.resultSlots, {7, 8, 12});
        // Sheets and 25 mm screws never go below zero, whether or not the openings exceed the
        // wall.
        EXPECT_GE(w.output.resultSlots[7], 0.0);
        EXPECT_GE(w.output.resultSlots[12], 0.0);
        EXPECT_GE(w.result.sheetCount, 0.0);
        EXPECT_GE(w.result.screwCount, 0.0);
        if (c.larger) {
            EXPECT_EQ(w.output.resultSlots[7], 0.0);
            EXPECT_EQ(w.output.resultSlots[8], 0.0);
            EXPECT_EQ(w.output.resultSlots[12], 0.0);
            EXPECT_EQ(w.output.notice, kOpeningsLargerThanWall);
            // When the openings exceed the wall, the report still prints the sheet and 25 mm screw
            // lines, showing zero.
            EXPECT_NE(std::find(w.output.reportLines.lines().begin(),
                                w.output.reportLines.lines().end(), "2.50х1,20x12мм - 0.00 (0)"),
                      w.output.reportLines.lines().end());
            EXPECT_NE(std::find(w.output.reportLines.lines().begin(),
                                w.output.reportLines.lines().end(), "металлу 25мм 0"),
                      w.output.reportLines.lines().end());
        } else {
            // An equal area (1.645 × 3 = 4.935) counts as not larger: no sheets are left, and no
            // notice is shown.
            EXPECT_EQ(w.output.notice, "");
        }
    }
}

TEST(Room, OpeningsLargerThanTheWallsLeaveNoWallSheetsAndSaySo) {
    const struct {
        double height, windowArea, doorArea;
        bool larger;
    } cases[] = {
        {0, 2, 2, true},       // no walls at all
        {0.2, 20, 20, true},   // 3.6 m² of walls, 40 m² of openings
        {2.6, 60, 0, true},    // 46.8 m² of walls
        {2.6, 2, 2, false},    // the worked example
        {0.2, 3.5, 0, false},  // the openings take nearly all of the walls
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " " << c.windowArea << " " << c.doorArea);
        MeasurementInputs m = inputs();
        m.roomHeight = c.height;
        m.windowArea = c.windowArea;
        m.doorArea = c.doorArea;
        // The room's openings come from windowArea and doorArea in the inputs, not from the
        // settings used by the wall.
        const RoomOutcome r = CalculateRoom(m, ProgramSettings{}, kTime);
        EXPECT_GE(r.output.resultSlots[7], 0.0);
        EXPECT_EQ(r.output.notice, c.larger ? kOpeningsLargerThanWall : "");
        if (c.larger) {
            EXPECT_EQ(r.output.resultSlots[7], 0.0);
            EXPECT_EQ(r.output.resultSlots[8], 0.0);
            EXPECT_EQ(r.output.scheme.Label18, "0 шт");
            // Nothing else changes: the door's area counts for the wall sheets only.
            MeasurementInputs noDoor = m;
            noDoor.doorArea = 0;
            const RoomOutcome same = CalculateRoom(noDoor, ProgramSettings{}, kTime);
            // Removing the door must change only slots 7 and 8, bit for bit.
            expectSameSlotsBut(r.output.resultSlots, same.output.resultSlots, {7, 8});
        }
    }
}

TEST(GridCeiling, WorkedExampleAndBoundaries) {
    MeasurementInputs m = inputs();
    m.gridLength = 5.2;
    m.gridWidth = 4.2;
    // 5.2×4.2 gives 61 tiles of 60×60; slots 20 and 21 both hold 22, and the scheme shows the 22.
    const auto r = CalculateGridCeiling(m, ProgramSettings{}, nullptr, kTime);
    EXPECT_EQ(
        r.output.reportLines,
        withFooter({"Потолок армстронг", " ", "размер потолка - 5.20x4.20 (м)", " ",
                    "стартовый угол. 7x3м ", " ", "плиты (60х60см)  61", " ",
                    "несущ. профиль 5x3.70 м", " ", "профиль L 1200  24", "профиль L 600  34", " ",
                    "подвесы S-3  23", " ", "шуруп с наполн.  22", "дюб.-шуруп 6х60  45"}));
    expectSlots(r.output.resultSlots,
                {{15, 7}, {16, 61}, {17, 5}, {18, 24}, {19, 34}, {20, 22}, {21, 22}, {11, 45}});
    EXPECT_EQ(r.output.scheme.Label23, "22 шт");

    m.gridLength = 3.6;
    m.gridWidth = 2.4;
    const auto exact =
        CalculateGridCeiling(m, ProgramSettings{}, nullptr, kTime).output.resultSlots;
    // 2.4 m fits exactly into 60 cm cells, so no extra row of main profile is added.
    EXPECT_EQ(exact[17], UpCount(2 * 2.4 / 3.7));  // 2 rows of main profile, not 3
    EXPECT_EQ(exact[18], 3 * 1 + 3 * 2);           // cellsA 3, rowsB 1, cellsB 2

    // The slot keeps the exact value while the report rounds ties to even: 47.5 prints as 48 and
    // 52.5 as 52.
    const struct {
        double a, b;
        int slot;
        double value;
        const char* line;
    } cases[] = {
        {5, 4, 16, 59, "плиты (60х60см)  59"},      // S0 = 20: x 105.2 / 100 + 1
        {5, 4.002, 16, 56, "плиты (60х60см)  56"},  // S0 = 20.01: x 101 / 100
        {5, 4.5, 11, 47.5, "дюб.-шуруп 6х60  48"},  // 47.5 reported as 48
        {6, 4.5, 11, 52.5, "дюб.-шуруп 6х60  52"},  // 52.5 reported as 52
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        m.gridLength = c.a;
        m.gridWidth = c.b;
        const auto out = CalculateGridCeiling(m, ProgramSettings{}, nullptr, kTime).output;
        EXPECT_EQ(out.resultSlots[c.slot], c.value);
        const auto lines = out.reportLines.lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end());
    }
}

TEST(Calculations, SettingsOfZeroAndHugeSizesStopBeforeAnyReport) {
    ProgramSettings noSheet;
    noSheet.sheetLengthCm = 0;
    // A zero sheet length, a negative wall hanger step or a zero main profile length each stop the
    // calculation before any report.
    EXPECT_THROW(CalculateCeiling(inputs(), noSheet, nullptr, kTime), CalculationStopped);
    ProgramSettings noHanger;
    noHanger.wallHangerStepCm = -5;
    MeasurementInputs m = inputs();
    try {
        CalculateWall(m, noHanger, false, kTime);
        // Reached only if no exception was thrown.
        FAIL();
    } catch (const CalculationStopped& e) {
        // The message must contain the phrase that names the wall hanger step.
        EXPECT_NE(std::string(e.what()).find("подвесами на стенах"), std::string::npos);
    }
    ProgramSettings noMain;
    noMain.gridMainProfileLengthCm = 0;
    EXPECT_THROW(CalculateGridCeiling(m, noMain, nullptr, kTime), CalculationStopped);

    // Sizes of 1e300 overflow later products, and each of the four calculators must throw instead
    // of reporting.
    m.ceilingLength = m.ceilingWidth = m.roomLength = m.roomWidth = m.gridLength = m.gridWidth =
        1e300;
    m.wallLength = m.wallHeight = 1e300;
    EXPECT_THROW(CalculateCeiling(m, ProgramSettings{}, nullptr, kTime), CalculationStopped);
    EXPECT_THROW(CalculateRoom(m, ProgramSettings{}, kTime), CalculationStopped);
    EXPECT_THROW(CalculateWall(m, ProgramSettings{}, false, kTime), CalculationStopped);
    EXPECT_THROW(CalculateGridCeiling(m, ProgramSettings{}, nullptr, kTime), CalculationStopped);
}

// Ties round to even on the stored binary value: 0.125 gives 0.12 and 0.375 gives 0.38. 2.675 and
// 6.845 round down, as this table shows. −0.0 prints without a sign, and 1e20 prints every digit.
TEST(ReportNumbers, FixedFormatsRoundTiesToEvenOnTheBinaryValue) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {47.5, 0, "48"},        {52.5, 0, "52"},       {0.5, 0, "0"},
        {1.5, 0, "2"},          {8.333333, 2, "8.33"}, {12, 2, "12.00"},
        {12, 1, "12.0"},        {0.125, 2, "0.12"},    {0.375, 2, "0.38"},
        {2.675, 2, "2.67"},     {6.845, 2, "6.84"},    {-0.0, 2, "0.00"},
        {-4.0 / 3, 2, "-1.33"}, {1025.2, 0, "1025"},   {1e20, 0, "100000000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatFixed(c.value, c.decimals), c.text) << c.value;
}

}  // namespace
}  // namespace kvarvin
