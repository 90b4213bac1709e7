#pragma once

#include <string>

#include "calc/measurement_inputs.h"
#include "calc/results.h"
#include "core/program_settings.h"

namespace kvarvin {

struct RoomOutcome {
    CalculationOutput output;
    WallResult firstWall;
    RoomResult result;
    bool lengthBelowWidth = false;
};

// Lining a whole room a x b x h: the ceiling and the four walls (two of each size), less the
// window and door areas. A room wider than 1.2 m sets `inputs.profileSpacingChoice` to 1.0:
// its ceiling is framed at 40 cm, and the value stays for the next calculations.
RoomOutcome CalculateRoom(MeasurementInputs& inputs, const ProgramSettings& settings,
                          const std::string& timeText);

}  // namespace kvarvin
