// A whole room: the ceiling plan at 40 cm and the long wall on the first surface, the short
// wall on the second, each with its dimensions and quantities.
#include "drawing/drawing_primitives.h"
#include "drawing/kind_drawings.h"

namespace kvarvin {
namespace {

// The counts of one wall's column; the edge profile label follows the long wall's lengths.
struct WallColumn {
    // Counts already formatted as text, ready for the column rows.
    QString sheets, cd4, cd3, ud3, ud4, hangers, screws;
};

// Rows sit at fixed offsets below `top`. The edge profile rows follow the long wall's `first`
// result even for the short wall. When neither ud length is in use, the count row at top + 210
// repeats the cd60 3 m count.
void drawWallColumn(Canvas& c, double L, int top, const WallColumn& w, const WallResult& first) {
    const QString pieces = QStringLiteral(" шт");
    std::vector<ColumnRow> rows{
        {top + 30, QStringLiteral("гипсокартон ")},
        {top + 45, QStringLiteral("стеновой:")},
        {top + 60, w.sheets + QStringLiteral(" листов")},
        {top + 80, QStringLiteral("профиль")},
        {top + 95, QStringLiteral("cd60 4м:")},
        {top + 110, w.cd4 + pieces},
        {top + 130, QStringLiteral("профиль")},
        {top + 145, QStringLiteral("cd60 3м:")},
        {top + 160, w.cd3 + pieces},
    };
    QString edgeCount = rows.back().text;
    if (first.ud3Count != 0) {
        rows.push_back({top + 180, QStringLiteral("профиль")});
        rows.push_back({top + 195, QStringLiteral("ud27 3м:")});
        edgeCount = w.ud3 + pieces;
    }
    // When both lengths are in use, the 4 m rows share their y with the 3 m rows but come later in
    // the list, and the 4 m count is the one shown.
    if (first.ud4Count != 0) {
        rows.push_back({top + 180, QStringLiteral("профиль")});
        rows.push_back({top + 195, QStringLiteral("ud27 4м:")});
        edgeCount = w.ud4 + pieces;
    }
    rows.push_back({top + 210, edgeCount});
    rows.push_back({top + 230, QStringLiteral("подвес")});
    rows.push_back({top + 245, QStringLiteral("es:")});
    rows.push_back({top + 260, w.hangers + pieces});
    rows.push_back({top + 280, QStringLiteral("саморез")});
    rows.push_back({top + 295, QStringLiteral("25 мм:")});
    rows.push_back({top + 310, w.screws + pieces});
    DrawMaterialColumn(c, L, rows);
}

// A room 4,5 m by 3,2 m lists an area of 14,4, while a room 3 m deep gets no area row.
void drawPlanColumn(Canvas& c, double A, const DrawingJob& job) {
    const RoomResult& r = job.roomResult;
    const MeasurementInputs& in = job.inputs;
    PlanQuantities q{r.ceilingSheetCount,
                     r.ceilingCd4Count,
                     r.ceilingCd3Count,
                     r.ceilingUdCount,
                     r.ceilingHangerCount,
                     r.ceilingScrewCount,
                     {}};
    if (in.roomWidth >= 3.2)
        q.area = static_cast<double>(static_cast<Extended>(in.roomLength) * in.roomWidth);
    DrawMaterialColumn(c, A, PlanColumnRows(q));
}

}  // namespace

// Draws the plan with its column on `image1` and runs `betweenPlanAndWalls` there, then draws the
// long wall under the plan. The short wall goes to `image3`. Outlines, dimensions and columns need
// both of their sides nonzero, but the sheet patterns are drawn regardless.
void drawRoomLining(Canvas& image1, Canvas& image3, const DrawingJob& job, const DrawingLayout&,
                    const std::function<void(Canvas&)>& betweenPlanAndWalls) {
    const MeasurementInputs& in = job.inputs;
    const ProgramSettings& settings = job.settings;
    const double A = static_cast<double>(in.roomLength * 100.0L);
    const double B = static_cast<double>(in.roomWidth * 100.0L);
    const double H = static_cast<double>(in.roomHeight * 100.0L);
    const Extended a = A, b = B, h = H;
    // With b = 300 the plan's bottom edge is at y = 350, so Yt = 350 and the wall's outline starts
    // 50 px lower, at y = 400.
    const double Yt = static_cast<double>(50 + b);  // the long wall's top reference
    const int t = Px(Yt);
    const int SL = settings.sheetLengthCm;
    Canvas& c = image1;

    // The ceiling plan, always framed at 40 cm.
    if (A != 0 && B != 0)
        DrawOutline(c, 50, 50, Px(a + 50), Px(b + 50));
    DrawPlanSheetPattern(c, A, B, 40, SL, settings.ceilingHangerStepCm);
    if (A != 0 && B != 0) {
        DrawTopDimension(c, A, 0, QStringLiteral("потолок "), A / 100);
        DrawSideDimension(c, A, 0, B, B / 100);
        drawPlanColumn(c, A, job);
        // The callback draws on the same surface after the plan's column and before the long wall,
        // and only for a plan with both sides nonzero.
        if (betweenPlanAndWalls)
            betweenPlanAndWalls(c);
    }
    c.setPen(kDrawingBlack);
    DrawLine(c, 110, 74, 27, 74);
    DrawLabel(c, 55, 61, QStringLiteral("40см"));

    // The long wall under the plan.
    const int wallHS = settings.wallHangerStepCm;
    if (A != 0 && H != 0)
        DrawOutline(c, 50, t + 50, Px(a + 50), Px(Yt + h + 50));
    DrawElevationSheetPattern(c, 0, A, H, Yt, SL, wallHS);
    if (in.windowArea != 0) {
        // The picture goes 105 px left of the wall's centre and 4 px below its middle height. A
        // missing picture leaves the wall without it.
        const QImage window = LoadDrawingPicture(job.programFolder, "ok.bmp");
        if (!window.isNull())
            c.drawImage(Px(a / 2 + 50 - 105), t + Px(h / 2 + 4), window);
    }
    const WallResult& first = job.wallResult;
    if (A != 0 && H != 0) {
        DrawTopDimension(c, A, Yt, QStringLiteral("длинная стена "), A / 100);
        DrawSideDimension(c, A, Yt, H, H / 100);
        // Sheets and 3 m edge profiles are rounded to hundredths, and the other counts are shown
        // as they are.
        drawWallColumn(c, A, t,
                       {NumberText(RoundToHundredths(first.sheetCount)), NumberText(first.cd4Count),
                        NumberText(first.cd3Count), NumberText(RoundToHundredths(first.ud3Count)),
                        NumberText(first.ud4Count), NumberText(first.hangerCount),
                        NumberText(first.screwCount)},
                       first);
    }
    // The wall's dimension text may have covered the plan's dimension line: it is drawn again.
    c.setPen(kDrawingBlack);
    DrawLine(c, 50, 26, Px(a + 50), 26);
    DrawLine(c, 50, 19, 50, 50);
    DrawLine(c, Px(a + 50), 19, Px(a + 50), 50);

    // The short wall on the second surface: the room's depth is its length.
    Canvas& s = image3;
    const double L = B;
    const Extended l = L;
    if (L != 0 && H != 0)
        DrawOutline(s, 50, 50, Px(l + 50), Px(h + 50));
    // Yt = 0 puts the short wall's top edge at y = 50 on its own surface.
    DrawElevationSheetPattern(s, 0, L, H, 0, SL, wallHS);
    if (in.doorArea != 0) {
        const QImage door = LoadDrawingPicture(job.programFolder, "dv.bmp");
        if (!door.isNull())
            s.drawImage(Px(l - 65), Px(h - 130), door);
    }
    // A zero side leaves the short wall with only what is drawn above: no dimensions, column or
    // note.
    if (L == 0 || H == 0)
        return;
    DrawTopDimension(s, L, 0, QStringLiteral("короткая стена "), L / 100);
    DrawSideDimension(s, L, 0, H, H / 100);
    const RoomResult& r = job.roomResult;
    drawWallColumn(
        s, L, 0,
        {NumberText(RoundToHundredths(r.shortWallSheetCount)), NumberText(r.shortWallCd4Count),
         NumberText(r.shortWallCd3Count), NumberText(RoundToHundredths(r.shortWallUd3Count)),
         NumberText(r.shortWallUd4Count),
         NumberText(static_cast<double>(Round(r.shortWallHangerCount))),
         NumberText(r.shortWallScrewCount)},
        first);
    // The note's two lines fall 50 and 65 px below the wall's bottom edge at h + 50.
    DrawJumperNote(s, h + 100, QStringLiteral("помещения"));
}

}  // namespace kvarvin
