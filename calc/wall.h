#pragma once

#include <string>

#include "calc/measurement_inputs.h"
#include "calc/results.h"
#include "core/program_settings.h"

namespace kvarvin {

// One wall face of height H and length L on vertical studs at 60 cm.
struct WallSurface {
    double n = 0.0;  // studs
    double J = 0.0;  // horizontal sheet joints
    double p = 0.0;  // edge length
    double sheets = 0.0;
    double crab = 0.0;
    double hangers = 0.0;
    double screws9 = 0.0;
    double screws25 = 0.0;
    double dowels = 0.0;
    double cd3 = 0.0, cd4 = 0.0, ud3 = 0.0, ud4 = 0.0;
};

// The quantities of one face whose sheets cover `area`; a partition needs no hangers.
// `roundHangers` stores the hanger count rounded up (after the screws and dowels used it).
WallSurface ComputeWallSurface(double H, double L, double area, bool partition, bool roundHangers,
                               double crabConnectors, const ProgramSettings& settings);

struct WallOutcome {
    CalculationOutput output;
    WallResult result;
};

// Lining one wall (wallHeight x wallLength) less the window and the door, or a free-standing
// partition. Sets `inputs.crabConnectors` to 1.0: a wall is always counted with crab
// connectors, and the value stays for the next calculations.
WallOutcome CalculateWall(MeasurementInputs& inputs, const ProgramSettings& settings,
                          bool partition, const std::string& timeText);

}  // namespace kvarvin
