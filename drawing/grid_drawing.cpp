// The suspended grid ceiling: main profiles every 120 cm, 1.2 m cross profiles in red,
// 0.6 m cross profiles in orange, the cut pieces at the far walls, and the quantities.
#include "drawing/drawing_primitives.h"
#include "drawing/kind_drawings.h"

namespace kvarvin {
namespace {

// A count of grid lines "x/y; unchanged when the fraction is below 1e-6, else Int".
Extended wholeOrExact(Extended q) {
    // A quotient within 1e-6 above a whole number is kept as it is, and any other is truncated:
    // 300/60 stays 5, and 330/60 gives 5.
    return Frac(q) < 1e-6L ? q : Int(q);
}

}  // namespace

// Draws at 1 px per cm: first the frame, the main profiles and the 1.2 m and 0.6 m cross profiles
// with their cut pieces at the far walls. Then, only when both sides are nonzero, come the
// dimensions, an irregular room's outline, the column from job.gridResult and the hint.
void drawGridCeilingPlan(Canvas& c, const DrawingJob& job, const DrawingLayout& layout) {
    const MeasurementInputs& in = job.inputs;
    const double A = static_cast<double>(in.gridLength * 100.0L);
    const double B = static_cast<double>(in.gridWidth * 100.0L);
    const Extended a = A, b = B;

    // Counts of the grid (compared with the loop counters as extended values).
    Extended n = a / 120;
    // For a = 500 the quotient 4,17 gives 4 profiles at x = 170, 290, 410 and 530. For a = 480 the
    // whole 4 gives 3, since the fourth would lie on the far wall.
    n = Frac(n) < 1e-6L ? n - 1 : Int(n);  // main profiles, none on the far wall
    Extended m1 = b / 120;
    // For b = 300 this gives 3, so below(m1) draws rows at y = 170 and 290. For b = 240 it gives 2
    // and only y = 170, keeping no cross profile on the far wall.
    m1 = Frac(m1) < 1e-6L ? m1 : Int(m1) + 1;
    // Unlike m1, a whole quotient still adds one. With b = 240 this gives 3, so the halfway
    // profiles also fill the second row up to the far wall.
    const Extended m2 = Frac(b / 120) < 1e-6L ? b / 120 + 1 : Int(b / 120) + 1;
    // For a = 550 with n = 4 the last column is 70 cm wide and gets its own halfway profile and
    // orange pieces. At a = 500 it is only 20 cm wide.
    const bool wideLast = a - 120 * n > 60;  // the last column takes a halfway profile too
    const Extended cols = wideLast ? n + 1 : n;
    const Extended m3 = Frac(b / 60) < 1e-6L ? b / 60 + 1 : Int(b / 60) + 1;
    const Extended c60 = wholeOrExact(a / 60);
    // Adds one more row of short pieces when the last 1.2 m row is over 60 cm deep: b = 330 with
    // m2 = 3 leaves 90 cm and gives 4.
    const Extended m4 = b - (m2 - 1) * 120 > 60 ? m2 + 1 : m2;
    // "for j = 1 while j < m": the passes are the whole numbers below m.
    const auto below = [](Extended m) { return LoopCount(Ceil(m) - 1); };

    if (A != 0 && B != 0) {
        c.setPen(kDrawingBlack);
        DrawLine(c, 50, 50, Px(a + 50), 50);
        DrawLine(c, 50, Px(b + 50), Px(a + 50), Px(b + 50));
        DrawLine(c, 50, 50, 50, Px(b + 50));
        DrawLine(c, Px(a + 50), 50, Px(a + 50), Px(b + 50));
    }
    c.setPen(kDrawingBlack);
    const long long mains = LoopCount(n);
    for (long long i = 1; i <= mains; ++i)
        DrawLine(c, Px(120 * i + 50), 50, Px(120 * i + 50), Px(b + 50));
    // Cross profiles between main profiles, with a 4 px gap at each end.
    c.setPen(kGridRed);
    for (long long i = 1; i <= mains; ++i) {
        for (long long j = 1; j <= below(m1); ++j)
            DrawLine(c, Px(120 * i + 46), Px(120 * j + 50), Px(120 * i - 66), Px(120 * j + 50));
    }
    c.setPen(kDrawingBlack);
    const long long columns = LoopCount(cols);
    // This is 4 px below the last row of 1.2 m cross profiles, which lies at y = (m2 - 1) * 120 +
    // 50.
    const Extended lastRowTop = (m2 - 1) * 120 + 54;
    for (long long i = 1; i <= columns; ++i) {
        for (long long j = 1; j <= below(m2); ++j) {
            c.setPen(kGridRed);
            // The profile halfway between two main profiles.
            DrawLine(c, Px(120 * i - 10), Px(120 * j - 66), Px(120 * i - 10), Px(120 * j + 46));
            if (wideLast) {
                // The last column's red piece runs from 2 px inside the far wall to 4 px past the
                // last main profile, and the orange ones to 4 px past its halfway profile. When
                // over 60 cm of depth lie past row j, the half-row line of the next row is added.
                DrawLine(c, Px(48 + a), Px(120 * j + 50), Px(120 * n + 54), Px(120 * j + 50));
                c.setPen(kGridOrange);
                DrawLine(c, Px(48 + a), Px(120 * j - 10), Px(120 * n + 114), Px(120 * j - 10));
                if (b - 120 * j > 60) {
                    DrawLine(c, Px(48 + a), Px(120 * (j + 1) - 10), Px(120 * n + 114),
                             Px(120 * (j + 1) - 10));
                }
                c.setPen(kGridRed);
            }
            // The cut piece of the halfway profile in the last row.
            DrawLine(c, Px(120 * i - 10), Px(48 + b), Px(120 * i - 10), Px(lastRowTop));
        }
    }
    if (!wideLast) {
        const long long rows60 = LoopCount(m3);
        for (long long j = 1; j <= rows60; ++j) {
            // Row 1 falls on y = 50, the top edge, so it is drawn black to keep the frame black.
            c.setPen(j == 1 ? kDrawingBlack : kGridOrange);
            DrawLine(c, Px(48 + a), Px(60 * j - 10), Px(120 * n + 54), Px(60 * j - 10));
        }
    }
    c.setPen(kGridOrange);
    // Short profiles span each 60 cm column with a 4 px gap at each end, from 60i - 6 to 60i + 46,
    // on the half-row lines y = 120j - 10.
    const long long shorts = LoopCount(c60);
    for (long long i = 1; i <= shorts; ++i) {
        for (long long j = 1; j <= below(m4); ++j)
            DrawLine(c, Px(60 * i + 46), Px(120 * j - 10), Px(60 * i - 6), Px(120 * j - 10));
    }
    c.setPen(kDrawingBlack);

    // The scale key, a 1200 mm bracket beside the first row, appears only when the plan holds at
    // least one full 1.2 m cell.
    if (A >= 120 && B >= 120) {
        DrawLabel(c, 120, 35, QStringLiteral("600мм"));
        DrawLine(c, 49, 50, 27, 50);
        DrawLine(c, 49, 170, 26, 170);
        DrawLine(c, 34, 51, 34, 170);
        DrawLabel(c, 18, 140, QStringLiteral("1200 мм"), 90);
    }
    // A plan with a zero side stops here, after its profiles, without dimensions or quantities.
    if (A == 0 || B == 0)
        return;

    DrawLabel(c, Px((a + 50) / 2 - 50), 10,
              QStringLiteral("армстронг потолок ") + NumberText(A / 100) + QStringLiteral(" м"));
    DrawLine(c, 50, 26, Px(a + 50), 26);
    DrawLine(c, 50, 19, 50, 50);
    DrawLine(c, Px(a + 50), 19, Px(a + 50), 50);
    DrawSideDimension(c, A, 0, B, B / 100);

    if (job.gridIrregular) {
        const IrregularRoomShape& s = job.irregularShape;
        const Extended ex = layout.extentX, ey = layout.extentY;
        // The outline's bottom lies on a grid line.
        const Extended e = Int(ey / 120);
        // For a layout extent ey = 350, Int(350 / 120) = 2, which puts side c on y = 290, the
        // second grid line.
        DrawIrregularOutline(c, s, static_cast<double>(120 * e));
        const QString m = QStringLiteral(" м");
        DrawLabel(c, Px((ex + 50) / 2 - 40), 20, NumberText(s.sideA) + m, 0, 11);
        DrawLabel(c, Px(ex - 30), Px(ey / 2 + 20), NumberText(s.sideB) + m, 0, 11);
        DrawLabel(c, 20, Px(ey / 2 + 10), NumberText(s.sideD) + m, 0, 11);
        DrawLabel(c, Px((ex + 50) / 2 - 40), Px(ey - 20), NumberText(s.sideC) + m, 0, 11);
    }

    const GridResult& r = job.gridResult;
    const QString pieces = QStringLiteral(" шт");
    // Tiles and 0.6 m profiles are shown rounded to hundredths and the other counts as they are.
    // The screw row repeats the hanger count.
    DrawMaterialColumn(c, A,
                       {
                           {30, QStringLiteral("плиты ")},
                           {45, QStringLiteral("600х600:")},
                           {60, NumberText(RoundToHundredths(r.GridTileCount)) + pieces},
                           {80, QStringLiteral("профиль")},
                           {95, QStringLiteral("несущий 3700:")},
                           {110, NumberText(r.GridMainProfileCount) + pieces},
                           {130, QStringLiteral("профиль")},
                           {145, QStringLiteral("стартовый 300:")},
                           {160, NumberText(r.GridPerimeterOrAngles) + pieces},
                           {180, QStringLiteral("профиль")},
                           {195, QStringLiteral("L 1200:")},
                           {210, NumberText(r.GridCross1200Count) + pieces},
                           {230, QStringLiteral("профиль")},
                           {245, QStringLiteral("L 600:")},
                           {260, NumberText(RoundToHundredths(r.GridCross600Count)) + pieces},
                           {280, QStringLiteral("подвес")},
                           {295, QStringLiteral("S 3:")},
                           {310, NumberText(r.GridHangerCount) + pieces},
                           {330, QStringLiteral("саморез")},
                           {345, QStringLiteral("55 мм:")},
                           {360, NumberText(r.GridHangerCount) + pieces},
                       });
    DrawLabel(c, 50, Px(b + 110),
              QStringLiteral("Внимание! чтобы пустить несущий профиль вдоль длинной стены"));
    DrawLabel(c, 50, Px(b + 125),
              QStringLiteral("просто поменяйте местами длину и ширину потолка при вводе!"));
}

}  // namespace kvarvin
