#pragma once

#include <string_view>

namespace kvarvin {

// The measurements typed on the four calculator tabs, in metres and square metres.
struct MeasurementInputs {
    double roomLength = 0.0;
    double roomWidth = 0.0;
    double roomHeight = 0.0;
    double windowArea = 0.0;
    double doorArea = 0.0;
    double ceilingLength = 0.0;
    double ceilingWidth = 0.0;
    double wallHeight = 0.0;
    double wallLength = 0.0;
    double gridLength = 0.0;
    double gridWidth = 0.0;
    // Shared by both "краб" boxes: 1.0 on, 0.0 off.
    double crabConnectors = 0.0;
    // Ceiling profile spacing: 1.0 stands for 40 cm, 0.6 for 60 cm, 0.0 for neither.
    double profileSpacingChoice = 0.0;
};

// The values every run starts with.
MeasurementInputs startupMeasurementInputs();

// The wall height field takes at most this many metres.
inline constexpr double kWallHeightLimit = 10.0;

// A measurement field's text as a value: empty is 0, "." and "," are both decimal marks.
// Throws Error("'<text>' is not a valid floating point value") otherwise.
double ReadMeasurementField(std::string_view text);

}  // namespace kvarvin
