/*
 * Works out the pixel sizes of a working drawing from a job's measurements, then draws it.
 * drawingLayout multiplies each measurement by 100 and adds fixed margins per drawing kind; for
 * irregular shapes it uses the shape's extents instead. makeWorkingDrawing recomputes that layout
 * and checks the surfaces with manageable before building any Canvas. Only then does it hand the
 * canvases to the kind's drawing routine and return their images. px turns any non-finite or huge
 * value into -1, so a bad measurement ends in DrawingTooLarge rather than a wrong size.
 */
#include "drawing/working_drawing.h"

#include <algorithm>
#include <cmath>

#include "calc/counting.h"
#include "drawing/canvas.h"
#include "drawing/kind_drawings.h"

namespace kvarvin {

namespace {

// Limits for any one side and for the whole surface; they match the numbers quoted in the
// DrawingTooLarge message.
constexpr long double kMaxSide = 16384;
constexpr long double kMaxPixels = 100'000'000;

// Round half to even of an extended expression; out-of-range values are caught before use.
int px(long double v) {
    // The 1e9 bound keeps the cast to int in range; -1 is a size manageable refuses, so a NaN or
    // overflowing measurement never reaches a Canvas.
    return std::isfinite(v) && std::fabs(v) < 1e9L ? static_cast<int>(Round(v)) : -1;
}

// The product is taken in long double, so it cannot overflow int. Example: 16384 x 16384 passes
// the side test but is about 268 million pixels, so it is refused.
bool manageable(QSize s) {
    return s.width() > 0 && s.height() > 0 && s.width() <= kMaxSide && s.height() <= kMaxSide &&
           static_cast<long double>(s.width()) * s.height() <= kMaxPixels;
}

}  // namespace

DrawingLayout drawingLayout(const DrawingJob& job) {
    const MeasurementInputs& in = job.inputs;
    DrawingLayout layout;
    // Shared by room, ceiling and grid. Example a = 3, b = 2: window 705x435, image1 540x375.
    const auto regular = [&](long double a, long double b) {
        layout.window = QSize(px(a * 100 + 405), px(b * 100 + 235));
        layout.image1 = QSize(px(a * 100 + 240), px(b * 100 + 175));
    };
    switch (job.kind) {
        case DrawingKind::Room: {
            const long double a = in.roomLength, b = in.roomWidth, h = in.roomHeight;
            regular(a, b);
            // Image1 grows by the room height as well. Example b = 2, h = 2.7: height 200 + 50 +
            // 270 + 90 = 610.
            layout.image1.setHeight(px(b * 100 + 50 + h * 100 + 90));
            layout.image3 = QSize(px(a * 100 + 240), px(h * 100 + 175));
            // The height does not decide emptiness; a room with zero height still counts as drawn.
            layout.empty = in.roomLength == 0 || in.roomWidth == 0;
            break;
        }
        case DrawingKind::Ceiling:
        case DrawingKind::Grid: {
            const bool grid = job.kind == DrawingKind::Grid;
            const long double a = grid ? in.gridLength : in.ceilingLength;
            const long double b = grid ? in.gridWidth : in.ceilingWidth;
            regular(a, b);
            if (grid)  // the grid ceiling's window is one pixel shorter and one wider
                layout.window = QSize(px(a * 100 + 406), px(b * 100 + 234));
            layout.empty = a == 0 || b == 0;
            if (grid ? job.gridIrregular : job.ceilingIrregular) {
                const IrregularRoomShape& s = job.irregularShape;
                // Horizontal extent is the larger of sides A and C in px plus 120; vertical is the
                // larger of D and B, with 120 more only for the grid. Example A = 4, C = 3, D =
                // 2.5, B = 3: ex = 520, ey = 300 (ceiling) or 420 (grid).
                const long double ex = std::max(static_cast<long double>(s.sideA) * 100,
                                                static_cast<long double>(s.sideC) * 100) +
                                       120;
                long double ey = std::max(static_cast<long double>(s.sideD) * 100,
                                          static_cast<long double>(s.sideB) * 100);
                if (grid)
                    ey += 120;
                layout.extentX = static_cast<double>(ex);
                layout.extentY = static_cast<double>(ey);
                // Replaces both the regular window and the grid's one-pixel adjustment; with ex =
                // 520, ey = 300 it is 925x535.
                layout.window = QSize(px(ex + 405), px(ey + 235));
                // The irregular ceiling is drawn over its extents; the grid always over a x b.
                if (!grid)
                    layout.empty = ex == 0 || ey == 0;
                // image3 is left default for these kinds.
                layout.image1 = QSize(px(ex + 240), px(ey + 175));
            }
            break;
        }
        case DrawingKind::Wall: {
            const long double length = in.wallLength, height = in.wallHeight;
            // The wall uses its own margins. Example length 5, height 2.7: window 910x575, image1
            // 730x515.
            layout.window = QSize(px(length * 100 + 410), px(height * 100 + 305));
            layout.image1 = QSize(px(length * 100 + 230), px(height * 100 + 245));
            layout.empty = in.wallLength == 0 || in.wallHeight == 0;
            break;
        }
    }
    return layout;
}

DrawnSurfaces makeWorkingDrawing(const DrawingJob& job,
                                 const std::function<void(Canvas&)>& betweenPlanAndWalls) {
    // Recomputed here so the size check sees exactly the layout the drawing routines receive.
    const DrawingLayout layout = drawingLayout(job);
    const bool room = job.kind == DrawingKind::Room;
    // image3 is checked only for the room. The other kinds leave it as a default QSize, whose
    // negative sides manageable would refuse.
    if (!manageable(layout.image1) || (room && !manageable(layout.image3)))
        throw DrawingTooLarge(
            "Чертеж не построен: при таких размерах он не помещается в изображение "
            "(не больше 16384 точек по стороне и 100 миллионов точек).");

    // Allocated only after the check, so an oversized job throws before any memory is taken for
    // it.
    Canvas image1(layout.image1.width(), layout.image1.height());
    DrawnSurfaces surfaces;
    switch (job.kind) {
        case DrawingKind::Room: {
            // Lives only in the room case; its image is copied into surfaces before the canvas
            // goes out of scope.
            Canvas image3(layout.image3.width(), layout.image3.height());
            drawRoomLining(image1, image3, job, layout, betweenPlanAndWalls);
            surfaces.image3 = image3.image();
            break;
        }
        case DrawingKind::Ceiling:
            drawCeilingPlan(image1, job, layout);
            break;
        case DrawingKind::Grid:
            drawGridCeilingPlan(image1, job, layout);
            break;
        case DrawingKind::Wall:
            drawWallElevation(image1, job, layout);
            break;
    }
    surfaces.image1 = image1.image();
    return surfaces;
}

}  // namespace kvarvin
