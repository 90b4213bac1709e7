// Blank surfaces until each kind's drawing lands in a file of its own.
#include "drawing/kind_drawings.h"

namespace kvarvin {

void drawRoomLining(Canvas&, Canvas&, const DrawingJob&, const DrawingLayout&,
                    const std::function<void(Canvas&)>&) {}
void drawGridCeilingPlan(Canvas&, const DrawingJob&, const DrawingLayout&) {}

}  // namespace kvarvin
