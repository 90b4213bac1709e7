#pragma once

#include "calc/results.h"
#include "drawing/canvas.h"

namespace kvarvin {

// The room scheme's canvas size.
inline constexpr int kSchemeWidth = 321;
inline constexpr int kSchemeHeight = 289;

// Draws the scheme of the last calculation: the frame, the ceiling plan and the two walls,
// the window and door marks and the symbolic profile lines of its kind. Nothing is cleared
// first: the filled rectangles cover what an earlier scheme drew inside them.
void drawSchemePicture(Canvas& canvas, const SchemeValues& scheme);

// The small picture of a grid ceiling laid over the ceiling plan after a grid calculation.
QImage gridCeilingPicture();

}  // namespace kvarvin
