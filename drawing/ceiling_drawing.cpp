// The ceiling plan seen from below: profiles across the depth, hangers, staggered sheets,
// dimensions, the offcut of the last sheet row and the quantities column.
#include <cmath>

#include "drawing/drawing_primitives.h"
#include "drawing/kind_drawings.h"

namespace kvarvin {
namespace {

// The last sheet row's cut, marked at the left wall: the part used and the part left over.
void drawOffcutMark(Canvas& c, Extended B, int sheetLength, const std::filesystem::path& folder) {
    const Extended sl = sheetLength;
    // F is the length covered by whole sheets. Example: B=330, sheet 250: F=250, rem=80, off=170,
    // yJoint=Px(380-80)=300, yWall=380, so the mark runs from the joint down to the wall.
    const Extended F = std::floor(B / sl) * sl;
    const int yJoint = Px(Ceil((B + 50) - (B - F)));
    const long long rem = static_cast<long long>(Ceil(B - F));
    const long long off = sheetLength - rem;
    const int yWall = Px(B + 50);
    c.setPen(kOffcutOrange);
    DrawLine(c, 46, yWall, 22, yWall);
    DrawLine(c, 37, yJoint, 27, yJoint);
    DrawLine(c, 32, yWall, 32, yJoint);
    c.setPen(kDrawingBlack);
    DrawLabel(c, 14, Px(B + 50 - 20),
              QString::number(rem) + QStringLiteral(" см  (обрезки ") + QString::number(off) +
                  QStringLiteral(" см )"),
              90);
    const QImage arrow = LoadDrawingPicture(folder, "arrow.bmp");
    // A missing or unreadable arrow.bmp leaves the mark without an arrow.
    if (!arrow.isNull()) {
        // The arrow's top-left 25 x 15 pixels, the rest of a smaller picture left white.
        Canvas pieceCanvas(25, 15);
        pieceCanvas.drawImage(0, 0, arrow);
        // The arrow sits at x 20, with its bottom row one pixel above the wall line.
        c.drawImage(20, Px(50 + B) - 16, pieceCanvas.image());
    }
}

}  // namespace

void drawCeilingPlan(Canvas& c, const DrawingJob& job, const DrawingLayout& layout) {
    const MeasurementInputs& in = job.inputs;
    const ProgramSettings& settings = job.settings;
    const bool irregular = job.ceilingIrregular;
    // Sizes are in centimetres and map one to one onto pixels after the 50-pixel margin: a 3.5 m
    // length gives A=350 and a right edge at 400. Irregular rooms take their extents from the
    // layout instead.
    const double A = irregular ? layout.extentX : static_cast<double>(in.ceilingLength * 100.0L);
    const double B = irregular ? layout.extentY : static_cast<double>(in.ceilingWidth * 100.0L);
    // Choice 1 gives 40 cm; any other value gives 60 cm.
    const int spacing = in.profileSpacingChoice == 1 ? 40 : 60;
    const Extended a = A, b = B;

    if (A != 0 && B != 0)
        DrawOutline(c, 50, 50, Px(a + 50), Px(b + 50));
    // The sheet pattern is drawn even when a side is zero; dimensions, labels and quantities are
    // not.
    DrawPlanSheetPattern(c, A, B, spacing, settings.sheetLengthCm, settings.ceilingHangerStepCm);
    if (A == 0 || B == 0)
        return;

    c.setPen(kDrawingBlack);
    if (spacing == 40) {
        DrawLine(c, 110, 74, 27, 74);
        DrawLabel(c, 55, 60, QStringLiteral("40см"));
    } else {
        DrawLine(c, 130, 74, 27, 74);
        DrawLabel(c, 64, 60, QStringLiteral("60см"));
    }
    // Dimensions are shown in metres, A and B divided by 100.
    DrawTopDimension(c, A, 0, QStringLiteral("потолок "), A / 100);
    DrawSideDimension(c, A, 0, B, B / 100);
    if (settings.showOffcuts == 1)
        drawOffcutMark(c, b, settings.sheetLengthCm, job.programFolder);

    if (irregular) {
        const IrregularRoomShape& s = job.irregularShape;
        DrawIrregularOutline(c, s, B);
        const Extended ex = layout.extentX, ey = layout.extentY;
        const QString m = QStringLiteral(" м");
        DrawLabel(c, Px((ex + 50) / 2 - 40), 20, NumberText(s.sideA) + m, 0, 11);
        DrawLabel(c, Px(ex - 30), Px(ey / 2 + 30), NumberText(s.sideB) + m, 0, 11);
        DrawLabel(c, 20, Px(ey / 2 + 20), NumberText(s.sideD) + m, 0, 11);
        DrawLabel(c, Px((ex + 50) / 2 - 40), Px(60 + ey), NumberText(s.sideC) + m, 0, 11);
    }

    const CeilingResult& r = job.ceilingResult;
    PlanQuantities q{r.sheetCount,  r.cd4Count,     r.cd3Count, r.udCount,
                     r.hangerCount, r.screw25Count, {}};
    // Below 3.2 m q.area stays empty, so the column has no area rows.
    if (in.ceilingWidth >= 3.2)
        q.area = r.area;
    DrawMaterialColumn(c, A, PlanColumnRows(q));

    // The notes sit 50 and 65 pixels below the outline's bottom edge at b + 50.
    DrawLabel(c, 50, Px(b + 100),
              QStringLiteral("Внимание! если нужно пустить профиль вдоль длинной стены"));
    DrawLabel(c, 50, Px(b + 115),
              QStringLiteral("то просто поменяйте местами длину и ширину потолка при вводе!"));
}

}  // namespace kvarvin
