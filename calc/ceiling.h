#pragma once

#include <optional>
#include <string>

#include "calc/measurement_inputs.h"
#include "calc/results.h"
#include "core/program_settings.h"

namespace kvarvin {

struct CeilingOutcome {
    CalculationOutput output;
    CeilingResult result;
    std::optional<IrregularGeometry> geometry;  // present for an irregular ceiling
    bool lengthBelowWidth = false;
};

// A suspended plasterboard ceiling a x b (ceilingLength x ceilingWidth) on CD 60 profiles
// across b, UD 27 along the walls and "es" hangers. `irregular` is the room's shape when the
// "Неправильной формы" option is on. Throws CalculationStopped for a setting of 0 or a result
// too large to hold.
CeilingOutcome CalculateCeiling(const MeasurementInputs& inputs, const ProgramSettings& settings,
                                const IrregularRoomShape* irregular, const std::string& timeText);

}  // namespace kvarvin
