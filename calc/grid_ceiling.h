#pragma once

#include <optional>
#include <string>

#include "calc/measurement_inputs.h"
#include "calc/results.h"
#include "core/program_settings.h"

namespace kvarvin {

struct GridCeilingOutcome {
    CalculationOutput output;
    GridResult result;
    std::optional<IrregularGeometry> geometry;  // present for an irregular room
};

// A suspended grid ceiling of 600 x 600 tiles for a room a x b (gridLength x gridWidth).
// `irregular` is the room's shape when "Неправильной формы" is chosen: each count of the
// enclosing rectangle is then scaled by the area ratio and rounded up.
GridCeilingOutcome CalculateGridCeiling(const MeasurementInputs& inputs,
                                        const ProgramSettings& settings,
                                        const IrregularRoomShape* irregular,
                                        const std::string& timeText);

}  // namespace kvarvin
