#pragma once

#include <cmath>

#include "calc/irregular_shape.h"

namespace kvarvin {

// Every formula is evaluated in 80-bit extended precision and rounded to a double only when
// it is stored into a named value; this decides counts at exact boundaries (3 x 6.666666666666667
// x 17 is 340.0000000000000151 in extended precision and so needs 341 screws, not 340).
using Extended = long double;

inline Extended Int(Extended x) {
    return truncl(x);
}
inline Extended Frac(Extended x) {
    return x - truncl(x);
}
inline Extended Ceil(Extended x) {
    return ceill(x);
}
// Round half to even, as the window sizes are rounded.
inline Extended Round(Extended x) {
    return nearbyintl(x);
}
// Int(x) + 1 when x has a fraction, else Int(x): the pieces needed to cover x.
inline Extended UpCount(Extended x) {
    return Frac(x) != 0 ? Int(x) + 1 : Int(x);
}

// The intermediate profile lines at `spacing` along `length`; the two lines at the ends are
// edge profiles and not counted (3.0 m at 0.6 m gives 4, 3.1 m gives 5).
double CountProfileRows(double length, double spacing);

// One plasterboard sheet in square metres; sheets are always 120 cm wide.
double SheetArea(int sheetLengthCm);

// The quadrilateral of an irregular room measured against the a x b rectangle of the
// calculation. With a or b equal to 0 the ratio is 0, so every scaled count is 0.
IrregularGeometry ComputeIrregularGeometry(const IrregularRoomShape& shape, double a, double b);

}  // namespace kvarvin
