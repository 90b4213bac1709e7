#pragma once

#include <string>

namespace kvarvin {

// The corner-angle calculator of the irregular room dialog: a mark at the same distance from
// the corner along each wall, and the diagonal measured between the two marks.
struct CornerAngleInput {
    double markDistance = 0.0;
    double diagonal = 0.0;
};

// The angle at the corner in degrees, as the answer field shows it ("90,00"). Throws
// Error("Invalid floating point operation") when no triangle has these sides (a diagonal
// longer than twice the mark distance, or both zero) and Error("Floating point division by
// zero") for a zero mark distance with a diagonal.
std::string CornerAngleText(double markDistance, double diagonal);

// The "0.00" answer pattern: two decimals with `separator`, halves rounded away from zero on
// the exact value (0.125 -> "0,13", 2.675 -> "2,67" because its double lies below the half).
std::string formatTwoDecimals(double value, char separator = ',');

}  // namespace kvarvin
