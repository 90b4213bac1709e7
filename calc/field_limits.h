#pragma once

#include <string>

#include "calc/measurement_inputs.h"

namespace kvarvin {

// The upper limit a field of the main window puts on its value, and the two texts of the
// message it shows when it takes the limit instead.
struct FieldLimit {
    double limit;
    const char* firstText;
    const char* secondText;
};

// The wall height field.
inline constexpr FieldLimit kWallHeightFieldLimit{kWallHeightLimit,
                                                  "Высота стены a рассматривается", "до 10 метров"};

// The message as the window shows it: the first text, a line feed, eighteen spaces, the
// second text and two spaces.
std::string fieldLimitMessage(const FieldLimit& limit);

}  // namespace kvarvin
