#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <filesystem>
#include <optional>
#include <vector>

#include "calc/counting.h"
#include "calc/irregular_shape.h"
#include "drawing/canvas.h"

namespace kvarvin {

// Colours of the working drawings.
inline const QColor kDrawingBlack(0, 0, 0);
inline const QColor kHangerGreen(0, 78, 14);
inline const QColor kJointGrey(145, 145, 145);
inline const QColor kOutlineRed(167, 0, 0);
inline const QColor kGridRed(181, 0, 0);
inline const QColor kOffcutOrange(229, 91, 0);
inline const QColor kGridOrange(255, 106, 0);

// A pixel coordinate: the extended expression rounded half to even. Values far outside any
// surface (or not finite) are pinned well off the canvas, so nothing is drawn for them.
int Px(Extended v);

// The number of passes of a drawing loop "for j = 1 to Int(x)": never negative, and capped
// far beyond any surface so that a degenerate setting cannot make the loop endless.
long long LoopCount(Extended x);

// A number in a drawing text: decimal comma, at most 15 significant digits, no trailing
// zeros (2.5 -> "2,5", 3 -> "3"), so a size typed as 0,29 is shown as 0,29.
QString NumberText(double value);
// Sheet counts are shown rounded to hundredths, ties to even.
double RoundToHundredths(double value);

// The drawing primitives. Lines use the current pen and leave their end point unpainted.
void DrawLine(Canvas& c, int x1, int y1, int x2, int y2);
// "Times New Roman" at `size` points (96 dpi), black on the white brush, top-left at (x, y);
// `angle` in degrees rotates it counter-clockwise about that point.
void DrawLabel(Canvas& c, int x, int y, const QString& text, double angle = 0, int size = 10);
// The 2 px black outline of a room or wall; the pen is 1 px afterwards.
void DrawOutline(Canvas& c, int left, int top, int right, int bottom);
void DrawHangerTick(Canvas& c, int x, int y);
// Width dimension above a view whose top edge is Round(Yt) + 50; L is the view's width.
void DrawTopDimension(Canvas& c, double L, double Yt, const QString& caption, double value);
// Height dimension right of a view of width L and height H.
void DrawSideDimension(Canvas& c, double L, double Yt, double H, double value);

struct ColumnRow {
    int y;
    QString text;
};
// The quantities column right of a view of width L.
void DrawMaterialColumn(Canvas& c, double L, const std::vector<ColumnRow>& rows);

// What the column of a ceiling plan lists; the area only for plans at least 3.2 m deep.
struct PlanQuantities {
    double sheets, cd4, cd3, ud, hangers, screws;
    std::optional<double> area;
};
std::vector<ColumnRow> PlanColumnRows(const PlanQuantities& q);

// The two lines of the note under a wall whose height needs jumper profiles the counts leave
// out, at Round(top) and Round(top + 15); `subject` is "стены" or "помещения".
void DrawJumperNote(Canvas& c, Extended top, const QString& subject);

// A ceiling plan A x B px from (50, 50): profiles every `spacing` cm across the depth, their
// hangers, and 120 cm sheets with staggered joints, the last sheet column included.
void DrawPlanSheetPattern(Canvas& c, double A, double B, int spacing, int sheetLength,
                          int hangerStep);
// A wall panel Lp x H px starting X0 right of the wall's left end, top edge at Round(Yt) + 50:
// studs every 60 cm, their hangers and upright sheets; `lastColumn` adds the joints of the
// last sheet column.
void DrawElevationSheetPattern(Canvas& c, double X0, double Lp, double H, double Yt,
                               int sheetLength, int hangerStep, bool lastColumn = true);

// An irregular room over its bounding box: the red 4 px quadrilateral with side c on the line
// y = Round(base) + 50, then everything outside it flooded white from the top-left corner.
void DrawIrregularOutline(Canvas& c, const IrregularRoomShape& shape, double base);

// A picture of the drawings (picture/<name> under the program folder); a null image when it
// is missing or unreadable, and the drawing then goes on without it.
QImage LoadDrawingPicture(const std::filesystem::path& programFolder, const char* name);

// A picture given a canvas of `area`'s size (its top-left part kept, the rest white) with the
// black `marks` (rectangles in the canvas's own coordinates) on it, put on `c` at `area`'s
// top-left. Painted straight onto `c` within `area`, so an opening larger than the surface
// costs nothing extra. A null picture leaves the white canvas with its marks.
void DrawResizedPicture(Canvas& c, const QImage& picture, const QRect& area,
                        const std::vector<QRect>& marks);

}  // namespace kvarvin
