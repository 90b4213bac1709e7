/*
 * Tests makeWorkingDrawing and drawingLayout end to end. Each job starts from
 * startupMeasurementInputs and the KVARVIN_ASSETS folder, and a lambda then changes the kind,
 * sizes or settings. The tests check sampled pixels on image1 or image3 for worked examples, the
 * window and surface sizes, blank output for zero sizes, and when the peripheral callback runs.
 * They also cover the offcut mark, drawing without picture files, the DrawingTooLarge refusal of
 * unmanageable sizes, extreme openings that must still finish quickly, and how numbers are
 * formatted as text.
 */
#include "drawing/working_drawing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "drawing/drawing_primitives.h"

namespace kvarvin {
namespace {

// The colours are compared exactly against QImage::pixel, so each value must match the drawn
// colour bit for bit, including the separate red used on grid profiles.
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGreen = qRgb(0, 78, 14);
const QRgb kGrey = qRgb(145, 145, 145);
const QRgb kRed = qRgb(167, 0, 0);
const QRgb kGridRedPx = qRgb(181, 0, 0);
const QRgb kOrange = qRgb(255, 106, 0);

// An empty `change` is skipped, so jobOf(kind) gives the unchanged default measurements for that
// kind.
DrawingJob jobOf(DrawingKind kind, const std::function<void(DrawingJob&)>& change = {}) {
    DrawingJob job;
    job.kind = kind;
    job.inputs = startupMeasurementInputs();
    job.programFolder = KVARVIN_ASSETS;
    if (change)
        change(job);
    return job;
}

// One expected colour at one pixel of the chosen surface.
struct Px {
    int x, y;
    QRgb colour;
};

// `name` is shown through SCOPED_TRACE, so a failing pixel reports which worked example it came
// from.
struct PixelCase {
    const char* name;
    DrawingJob job;
    int surface;  // 1 = Image1, 3 = Image3
    std::vector<Px> pixels;
};

// Every point lies outside the text cells, so the installed fonts do not matter.
std::vector<PixelCase> pixelCases() {
    // A 5 m by 2.8 m wall spans x 50..550 and y 100..380, one pixel per centimetre, which puts
    // studs every 60 px from 110. Zeroing both opening widths keeps the studs unbroken.
    const auto plainWall = [](DrawingJob& j) {
        j.inputs.wallLength = 5;
        j.inputs.wallHeight = 2.8;
        j.settings.openings.windowWidth = 0;
        j.settings.openings.doorWidth = 0;
    };
    // With this profile spacing the ceiling profiles fall every 60 px; without it the default job
    // draws them every 40 px, as the "at 40 cm" case checks.
    const auto ceiling60 = [](DrawingJob& j) { j.inputs.profileSpacingChoice = 0.6; };
    return {
        {"wall 5 x 2.8: studs, joints, hanger ticks, last column",
         jobOf(DrawingKind::Wall, plainWall),
         1,
         {
             // Studs every 60 cm from x = 110 to 530, none on the far wall.
             {110, 240, kBlack},
             {170, 240, kBlack},
             {290, 240, kBlack},
             {530, 240, kBlack},
             {140, 240, kWhite},
             {545, 240, kWhite},
             // Joints: first column from the top at 350, second from the bottom at 130.
             {60, 350, kBlack},
             {150, 350, kBlack},
             {200, 130, kBlack},
             {200, 350, kWhite},
             {60, 130, kWhite},
             {320, 350, kBlack},
             {320, 130, kWhite},
             // The last column's joint from 550 to 530 at 350.
             {540, 350, kBlack},
             {540, 130, kWhite},
             // Hanger ticks at 157, 214, 271, 328 on every stud, x - 2 to x + 1.
             {108, 157, kGreen},
             {111, 157, kGreen},
             {112, 157, kWhite},
             {107, 157, kWhite},
             {110, 214, kGreen},
             {470, 271, kGreen},
             {530, 328, kGreen},
             {110, 385, kWhite},
             {110, 156, kBlack},
             // Outline and dimension lines.
             {300, 100, kBlack},
             {300, 380, kBlack},
             {50, 240, kBlack},
             {550, 240, kBlack},
             {300, 76, kBlack},
             {575, 240, kBlack},
             {300, 95, kWhite},
         }},
        {"wall 5 x 2.8 with the default window: studs on both sides, its marks",
         jobOf(DrawingKind::Wall,
               [&](DrawingJob& j) {
                   plainWall(j);
                   // A 2.1 m window interrupts the studs; to its right they resume at 365, 60 px
                   // past R0 = 305.
                   j.settings.openings.windowWidth = 2.1;
               }),
         1,
         {
             // Right of the window (R0 = 255) the studs start again 60 cm on.
             {365, 240, kBlack},
             {425, 240, kBlack},
             {485, 240, kBlack},
             {545, 240, kBlack},
             {350, 240, kWhite},
             {530, 240, kWhite},
             {363, 157, kGreen},
             // The framing's side lines and the opening's top and bottom lines.
             {96, 120, kBlack},
             {303, 120, kBlack},
             {200, 166, kBlack},
             {200, 308, kBlack},
             // Ticks at 304, 50 and 95 under the floor, the line at F + 22.
             {304, 395, kBlack},
             {95, 395, kBlack},
             {50, 395, kBlack},
             {200, 402, kBlack},
             {320, 402, kWhite},
             // Height mark.
             {80, 166, kBlack},
             {79, 180, kBlack},
         }},
        {"ceiling 5 x 4 at 60 cm: profiles, ticks, sheet edges, staggered joints",
         jobOf(DrawingKind::Ceiling, ceiling60),
         1,
         {
             {110, 125, kBlack},
             {170, 125, kBlack},
             {530, 125, kBlack},
             {140, 125, kWhite},
             {108, 100, kGreen},
             {111, 450, kGreen},
             {112, 100, kWhite},
             {110, 475, kWhite},
             // Sheet edges at 170, 290, 410, 530 with the grey line 2 px left.
             {168, 125, kGrey},
             {288, 125, kGrey},
             {528, 125, kGrey},
             {228, 125, kWhite},
             {100, 300, kBlack},
             {100, 298, kGrey},
             {200, 200, kBlack},
             {200, 199, kGrey},
             {200, 300, kWhite},
             {320, 300, kBlack},
             {440, 200, kBlack},
             // Last column from 548 to 530 at 300.
             {540, 300, kBlack},
             {540, 298, kGrey},
             {540, 200, kWhite},
             // Outline, legend, dimensions.
             {300, 50, kBlack},
             {300, 450, kBlack},
             {550, 300, kBlack},
             {30, 74, kBlack},
             {128, 74, kBlack},
             {300, 26, kBlack},
             {575, 300, kBlack},
         }},
        {"ceiling 1.2 m wide: one profile, no joints",
         jobOf(DrawingKind::Ceiling,
               [&](DrawingJob& j) {
                   ceiling60(j);
                   // A 1.2 m long ceiling leaves room for a single profile at x = 110, and there
                   // are no joints or sheet edge lines inside it.
                   j.inputs.ceilingLength = 1.2;
               }),
         1,
         {{110, 325, kBlack},
          {80, 300, kWhite},
          {140, 300, kWhite},
          {140, 298, kWhite},
          {108, 125, kWhite},
          {170, 300, kBlack},
          {110, 100, kGreen}}},
        {"ceiling 5 x 4 at 40 cm",
         jobOf(DrawingKind::Ceiling),
         1,
         {{90, 125, kBlack},
          {130, 125, kBlack},
          {110, 125, kWhite},
          {168, 125, kGrey},
          {148, 125, kWhite},
          {100, 300, kBlack},
          {200, 200, kBlack},
          {108, 74, kBlack},
          {112, 74, kWhite}}},
        {"room 5 x 4 x 2.6: plan at 40 cm and the long wall below it",
         jobOf(DrawingKind::Room),
         1,
         {
             {90, 125, kBlack},
             {530, 125, kBlack},
             {110, 125, kWhite},
             {168, 125, kGrey},
             // Long wall: top edge 500, bottom 760, studs 110..530, joints 750 and 510.
             {300, 500, kBlack},
             {300, 760, kBlack},
             {110, 530, kBlack},
             {530, 530, kBlack},
             {140, 530, kWhite},
             {100, 750, kBlack},
             {200, 510, kBlack},
             {100, 510, kWhite},
             {200, 750, kWhite},
             {108, 557, kGreen},
             {540, 750, kBlack},
             // The plan's dimension line drawn again, and the legend.
             {300, 26, kBlack},
             {30, 74, kBlack},
         }},
        {"room 5 x 4 x 2.6: short wall on the second surface",
         jobOf(DrawingKind::Room),
         3,
         {{110, 200, kBlack},
          {290, 200, kBlack},
          {350, 100, kBlack},
          {140, 200, kWhite},
          {60, 300, kBlack},
          {200, 60, kBlack},
          {300, 50, kBlack},
          {300, 310, kBlack},
          {108, 107, kGreen}}},
        {"grid 5 x 4",
         jobOf(DrawingKind::Grid),
         1,
         {
             // Main profiles at 170, 290, 410, 530.
             {170, 100, kBlack},
             {530, 400, kBlack},
             {230, 40, kWhite},
             // Red cross profiles at 170, 290, 410 between the main profiles, 4 px gaps.
             {100, 170, kGridRedPx},
             {200, 410, kGridRedPx},
             {168, 170, kWhite},
             {100, 50, kBlack},
             // Halfway profiles at 110 .. 470 in rows 54..166, their cut pieces 448..414.
             {110, 100, kGridRedPx},
             {470, 300, kGridRedPx},
             {110, 168, kWhite},
             {110, 430, kGridRedPx},
             {110, 412, kWhite},
             // Narrow last column: 548 to 534, black at 50, orange at 110..410.
             {540, 110, kOrange},
             {540, 410, kOrange},
             {532, 110, kWhite},
             // Short orange profiles at 110, 230, 350.
             {80, 110, kOrange},
             {80, 230, kOrange},
             {80, 350, kOrange},
             {80, 320, kWhite},
             // Legend and dimension line.
             {40, 50, kBlack},
             {34, 160, kBlack},
             {300, 26, kBlack},
         }},
        {"irregular rectangle: c x d at the bottom-left, white on the right",
         jobOf(DrawingKind::Ceiling,
               [](DrawingJob& j) {
                   // The irregular shape is drawn as the red outline of a rectangle. The regular
                   // ceiling's profiles, legend and outline beyond it are erased to white.
                   j.ceilingIrregular = true;
                   j.irregularShape = {4, 3, 4, 3, 90, 90, 90, 90};
               }),
         1,
         {
             {250, 350, kRed},
             {250, 50, kRed},
             {50, 200, kRed},
             {450, 200, kRed},
             {90, 225, kBlack},
             {410, 225, kBlack},
             // Profiles beyond side b, the legend and the outline outside it are erased.
             {500, 250, kWhite},
             {530, 200, kWhite},
             {40, 74, kWhite},
             {300, 26, kWhite},
             {595, 200, kWhite},
             {20, 20, kWhite},
         }},
    };
}

// Any number other than 3 reads image1.
const QImage& surfaceOf(const DrawnSurfaces& s, int surface) {
    return surface == 3 ? s.image3 : s.image1;
}

// ASSERT on valid() ends a case at the first point outside the image instead of reading beyond it.
// A wrong colour is printed in hex to compare with the constants.
TEST(WorkingDrawing, PixelsOfTheWorkedExamples) {
    for (const PixelCase& c : pixelCases()) {
        SCOPED_TRACE(c.name);
        const DrawnSurfaces drawn = makeWorkingDrawing(c.job);
        const QImage& image = surfaceOf(drawn, c.surface);
        for (const Px& p : c.pixels) {
            ASSERT_TRUE(image.valid(p.x, p.y)) << p.x << "," << p.y;
            EXPECT_EQ(image.pixel(p.x, p.y), p.colour)
                << "(" << p.x << "," << p.y << ") is " << std::hex << image.pixel(p.x, p.y);
        }
    }
}

// For each kind both the planned window size and image1 size from drawingLayout are checked, then
// the real surfaces. image3 is 0 x 0 except for Room, where it holds the short wall.
TEST(WorkingDrawing, SurfacesHaveTheWindowsSizes) {
    const struct {
        DrawingJob job;
        QSize window, image1, image3;
    } rows[] = {
        {jobOf(DrawingKind::Ceiling), {905, 635}, {740, 575}, {0, 0}},
        {jobOf(DrawingKind::Grid), {906, 634}, {740, 575}, {0, 0}},
        {jobOf(DrawingKind::Wall), {910, 585}, {730, 525}, {0, 0}},
        {jobOf(DrawingKind::Room), {905, 635}, {740, 800}, {740, 435}},
    };
    for (const auto& row : rows) {
        const DrawingLayout layout = drawingLayout(row.job);
        EXPECT_EQ(layout.window, row.window);
        EXPECT_EQ(layout.image1, row.image1);
        const DrawnSurfaces drawn = makeWorkingDrawing(row.job);
        EXPECT_EQ(drawn.image1.size(), row.image1);
        EXPECT_EQ(drawn.image3.size(), row.image3);
    }
}

// Zero sizes: no outline, column, notes or peripheral content, whatever stays of the rest.
TEST(WorkingDrawing, ZeroSizesDrawNothingButWhatAlwaysShows) {
    // A default QRect contains no point, so without `except` every pixel must be white.
    const auto allWhite = [](const QImage& image, QRect except = {}) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!except.contains(x, y) && image.pixel(x, y) != kWhite)
                    return false;
            }
        }
        return true;
    };
    // The callback only records whether makeWorkingDrawing called it.
    bool peripheralAsked = false;
    const auto peripheral = [&](Canvas&) { peripheralAsked = true; };

    // A zero ceiling length, a zero ceiling width, or a zero grid length on a Grid job each mark
    // the layout empty and leave image1 entirely white.
    for (const auto& zero : std::vector<std::function<void(DrawingJob&)>>{
             [](DrawingJob& j) { j.inputs.ceilingLength = 0; },
             [](DrawingJob& j) { j.inputs.ceilingWidth = 0; },
             [](DrawingJob& j) {
                 j.inputs.gridLength = 0;
                 j.kind = DrawingKind::Grid;
             }}) {
        const DrawingJob job = jobOf(DrawingKind::Ceiling, zero);
        EXPECT_TRUE(drawingLayout(job).empty);
        EXPECT_TRUE(allWhite(makeWorkingDrawing(job).image1));
    }

    // The wall keeps its caption only.
    const DrawingJob wall = jobOf(DrawingKind::Wall, [](DrawingJob& j) {
        j.inputs.wallLength = 0;
        j.settings.openings.windowWidth = 0;
        j.settings.openings.doorWidth = 0;
    });
    EXPECT_TRUE(drawingLayout(wall).empty);
    const QImage wallImage = makeWorkingDrawing(wall).image1;
    EXPECT_FALSE(allWhite(wallImage));
    // Everything non-white in the wall image lies inside QRect(10,10,80,20), where the caption is
    // drawn.
    EXPECT_TRUE(allWhite(wallImage, QRect(10, 10, 80, 20)));

    // The room without a plan: no peripheral content, but the legend, the plan's dimension
    // line and the walls as far as their own sizes go.
    const DrawingJob room = jobOf(DrawingKind::Room, [](DrawingJob& j) {
        j.inputs.roomWidth = 0;
        j.inputs.doorArea = 0;
    });
    EXPECT_TRUE(drawingLayout(room).empty);
    // With zero room width the layout is empty and the peripheral turn is skipped. The legend, the
    // dimension line and the long wall, whose top edge moves up to 100, are still drawn.
    const DrawnSurfaces drawn = makeWorkingDrawing(room, peripheral);
    EXPECT_FALSE(peripheralAsked);
    EXPECT_EQ(drawn.image1.pixel(30, 74), kBlack);
    EXPECT_EQ(drawn.image1.pixel(300, 26), kBlack);
    EXPECT_EQ(drawn.image1.pixel(110, 200), kBlack);  // long wall stud (its top edge at 100)
    EXPECT_TRUE(allWhite(drawn.image3));              // short wall of zero length

    // The default room calls the callback, so the skip above comes from the empty plan and not
    // from the Room kind.
    makeWorkingDrawing(jobOf(DrawingKind::Room), peripheral);
    EXPECT_TRUE(peripheralAsked);
}

TEST(WorkingDrawing, ThePeripheralTurnComesAfterThePlanAndBeforeTheWalls) {
    // Whatever is painted in that turn is covered by the long wall but not by the plan.
    const DrawnSurfaces drawn = makeWorkingDrawing(jobOf(DrawingKind::Room), [](Canvas& c) {
        // The fill colour marks whatever this turn paints, so its survival shows which later
        // drawing covers it.
        c.setBrush(QColor(10, 20, 30));
        c.fillRect(100, 120, 140, 140);  // on the plan, between profiles 90 and 130
        c.fillRect(100, 520, 140, 540);  // on the long wall, over the stud at 110
    });
    // x = 90 + 40 is the plan's profile at 130. It shows the fill colour because the plan was
    // drawn before this turn.
    EXPECT_EQ(drawn.image1.pixel(90 + 40, 130), qRgb(10, 20, 30));
    // The long wall's stud at 110 is drawn after the turn and covers the fill, while 120, between
    // studs, keeps the fill.
    EXPECT_EQ(drawn.image1.pixel(110, 530), kBlack);
    EXPECT_EQ(drawn.image1.pixel(120, 530), qRgb(10, 20, 30));
}

TEST(WorkingDrawing, OffcutMarkShowsTheLastRow) {
    const DrawingJob job =
        jobOf(DrawingKind::Ceiling, [](DrawingJob& j) { j.settings.showOffcuts = 1; });
    const QImage image = makeWorkingDrawing(job).image1;
    const QRgb orange = qRgb(229, 91, 0);
    // B = 400, SL = 250: the last full joint at 300, the wall at 450.
    EXPECT_EQ(image.pixel(32, 350), orange);
    EXPECT_EQ(image.pixel(30, 300), orange);
    EXPECT_EQ(image.pixel(24, 450), orange);
    // Above the last full joint at 300 no offcut mark is drawn.
    EXPECT_EQ(image.pixel(32, 280), kWhite);
}

TEST(WorkingDrawing, MissingPicturesLeaveThemOut) {
    for (const DrawingKind kind : {DrawingKind::Wall, DrawingKind::Room}) {
        const DrawingJob job = jobOf(kind, [](DrawingJob& j) {
            // Neither Wall nor Room with offcuts fails when the picture files are absent; each
            // still gets a non-null image1.
            j.programFolder = "/nonexistent-kvarvin-folder";
            j.settings.showOffcuts = 1;
        });
        const DrawnSurfaces drawn = makeWorkingDrawing(job);
        EXPECT_FALSE(drawn.image1.isNull());
    }
    const DrawingJob wall = jobOf(
        DrawingKind::Wall, [](DrawingJob& j) { j.programFolder = "/nonexistent-kvarvin-folder"; });
    // The opening still shows its framing lines.
    EXPECT_EQ(makeWorkingDrawing(wall).image1.pixel(96, 120), kBlack);
}

// Every change below must make makeWorkingDrawing throw DrawingTooLarge, whose message contains
// the "not built" text. Returning normally is reported as a failure. The changes cover sizes too
// large, negative or NaN, a huge room height, and an irregular side of 1e300.
TEST(WorkingDrawing, UnmanageableSizesAreRefusedBeforeDrawing) {
    static const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& change : std::vector<std::function<void(DrawingJob&)>>{
             [](DrawingJob& j) {
                 j.inputs.ceilingLength = 1e6;
                 j.inputs.ceilingWidth = 1e6;
             },
             [](DrawingJob& j) { j.inputs.ceilingLength = 200; },  // 20,240 px wide
             [](DrawingJob& j) {
                 j.inputs.ceilingLength = 120;
                 j.inputs.ceilingWidth = 100;
             },
             [](DrawingJob& j) { j.inputs.ceilingWidth = -3; },
             [](DrawingJob& j) { j.inputs.ceilingWidth = nan; },
             [](DrawingJob& j) {
                 j.kind = DrawingKind::Room;
                 j.inputs.roomHeight = 1e6;
             },
             [](DrawingJob& j) {
                 j.ceilingIrregular = true;
                 j.irregularShape = {1e300, 3, 4, 3, 0, 90, 90, 0};
             }}) {
        const DrawingJob job = jobOf(DrawingKind::Ceiling, change);
        try {
            makeWorkingDrawing(job);
            ADD_FAILURE() << "drawn";
        } catch (const DrawingTooLarge& e) {
            EXPECT_NE(std::string(e.what()).find("Чертеж не построен"), std::string::npos);
        }
    }
}

// Huge or far-off window and door values and a zero hanger step still yield the usual 730 x 525
// wall surface. All six drawings together must finish within 20 s.
TEST(WorkingDrawing, FarReachingOpeningsAndStepsStayQuick) {
    const auto started = std::chrono::steady_clock::now();
    for (const auto& change : std::vector<std::function<void(DrawingJob&)>>{
             [](DrawingJob& j) { j.settings.openings.windowOffset = 1e6; },
             [](DrawingJob& j) { j.settings.openings.windowOffset = -1e6; },
             [](DrawingJob& j) { j.settings.openings.windowHeight = 1e300; },
             [](DrawingJob& j) { j.settings.openings.doorWidth = 1e9; },
             [](DrawingJob& j) { j.settings.openings.doorOffset = -1e300; },
             [](DrawingJob& j) { j.settings.wallHangerStepCm = 0; }}) {
        const DrawnSurfaces drawn = makeWorkingDrawing(jobOf(DrawingKind::Wall, change));
        EXPECT_EQ(drawn.image1.size(), QSize(730, 525));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
}

TEST(DrawingText, NumbersAndSheetCounts) {
    // NumberText writes a decimal comma and drops the fraction of whole numbers, so 3 and 0 print
    // with no comma.
    EXPECT_EQ(NumberText(2.5), QStringLiteral("2,5"));
    EXPECT_EQ(NumberText(3), QStringLiteral("3"));
    EXPECT_EQ(NumberText(0), QStringLiteral("0"));
    // A size through A = a * 100 and back still reads as typed.
    EXPECT_EQ(NumberText(static_cast<double>(0.29L * 100) / 100), QStringLiteral("0,29"));
    EXPECT_EQ(NumberText(28.999999999999996 / 100), QStringLiteral("0,29"));
    // 20 / 3 rounds to 6.67 and prints with two decimals.
    EXPECT_EQ(NumberText(RoundToHundredths(20.0 / 3)), QStringLiteral("6,67"));
    // 2.125 and 0.375 are both exact binary ties, and each goes to the even hundredth: 2.12
    // downwards, 0.38 upwards.
    EXPECT_EQ(RoundToHundredths(2.125), 2.12);  // exact binary tie: to even
    EXPECT_EQ(RoundToHundredths(0.375), 0.38);
}

}  // namespace
}  // namespace kvarvin
