#pragma once

#include <QImage>
#include <QSize>
#include <filesystem>
#include <functional>

#include "calc/irregular_shape.h"
#include "calc/measurement_inputs.h"
#include "calc/results.h"
#include "core/error.h"
#include "core/program_settings.h"

namespace kvarvin {

class Canvas;

// Which drawing a calculation asks for; the values are those of LastCalculationKind.
enum class DrawingKind { Room = 1, Ceiling = 2, Grid = 3, Wall = 4 };

// Everything a working drawing reads: the state right after the calculation.
struct DrawingJob {
    DrawingKind kind = DrawingKind::Ceiling;
    MeasurementInputs inputs;
    ProgramSettings settings;       // sheet length, hanger steps, openings, showOffcuts
    bool ceilingIrregular = false;  // the ceiling tab's "Неправильной формы"
    bool gridIrregular = false;     // the grid tab's irregular-room choice
    bool wallPartition = false;     // the wall tab's partition choice
    IrregularRoomShape irregularShape;
    IrregularGeometry irregularGeometry;
    CeilingResult ceilingResult;
    WallResult wallResult;
    RoomResult roomResult;
    GridResult gridResult;
    // The folder holding picture/ (window, door and arrow pictures drawn into walls).
    std::filesystem::path programFolder;
};

// The sizes the drawing window takes for a job, before anything is drawn.
struct DrawingLayout {
    QSize window;
    QSize image1;
    QSize image3;        // room kind only; empty otherwise
    double extentX = 0;  // irregular shapes: the extents handed to the drawing, in px
    double extentY = 0;
    // The drawing's sizes are zero: no outline, column, notes or peripheral content.
    bool empty = false;
};

// A job whose surface would be of zero, negative, non-finite or unmanageable size (more than
// 16,384 px on a side or 100 million pixels): the message is the note shown in its place.
class DrawingTooLarge : public Error {
  public:
    using Error::Error;
};

DrawingLayout drawingLayout(const DrawingJob& job);

struct DrawnSurfaces {
    QImage image1;
    QImage image3;  // room kind only
};

// Draws the job at 1 px = 1 cm. For the room kind `betweenPlanAndWalls` runs on Image1 after
// the ceiling plan and before the walls (the window puts its overlay there), only when the
// plan has both sizes (the layout is not empty). Throws DrawingTooLarge before allocating a
// surface that cannot be drawn. Pictures missing from programFolder/picture are left out.
DrawnSurfaces makeWorkingDrawing(const DrawingJob& job,
                                 const std::function<void(Canvas&)>& betweenPlanAndWalls = {});

}  // namespace kvarvin
