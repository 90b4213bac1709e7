#pragma once

#include <filesystem>

#include "drawing/working_drawing.h"

namespace kvarvin {

// Draws the job as the drawing window does and writes Image1 to `file` (PNG or JPEG by its
// extension) and, for the room, Image3 to the name with "-2" before the extension. Nothing
// is left behind unless every picture is written. Throws DrawingTooLarge or Error.
void writeWorkingDrawing(const DrawingJob& job, const std::filesystem::path& file);

}  // namespace kvarvin
