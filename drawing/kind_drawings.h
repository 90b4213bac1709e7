#pragma once

#include <functional>

#include "drawing/working_drawing.h"

namespace kvarvin {

// One function per kind of drawing, each on surfaces already sized by drawingLayout.
void drawRoomLining(Canvas& image1, Canvas& image3, const DrawingJob& job,
                    const DrawingLayout& layout,
                    const std::function<void(Canvas&)>& betweenPlanAndWalls);
void drawCeilingPlan(Canvas& image1, const DrawingJob& job, const DrawingLayout& layout);
void drawGridCeilingPlan(Canvas& image1, const DrawingJob& job, const DrawingLayout& layout);
void drawWallElevation(Canvas& image1, const DrawingJob& job, const DrawingLayout& layout);

}  // namespace kvarvin
