/*
 * Counting helpers shared by the ceiling calculations: profile rows, sheet area, and an irregular
 * room's geometry against its enclosing rectangle, each computed in extended precision before the
 * double is stored.
 */
#include "calc/counting.h"

namespace kvarvin {

double CountProfileRows(double length, double spacing) {
    const double q = static_cast<Extended>(length) / spacing;
    // A quotient less than 1e-6 above a whole number counts as exact, so its last line is an edge
    // and is dropped.
    return static_cast<double>(Frac(q) < 1e-6L ? Int(q) - 1 : Int(q));
}

double SheetArea(int sheetLengthCm) {
    // A 250 cm sheet gives 250 x 120 / 10000 = 3.0 m².
    return static_cast<double>(static_cast<Extended>(sheetLengthCm) * 120 / 10000);
}

IrregularGeometry ComputeIrregularGeometry(const IrregularRoomShape& s, double a, double b) {
    constexpr Extended kPi = 3.14159265358979323846264338327950288L;
    const Extended bc = s.angleBC * kPi / 180;
    const Extended cd = s.angleCD * kPi / 180;
    IrregularGeometry g;
    g.riseB = static_cast<double>(s.sideB * sinl(bc));
    g.riseD = static_cast<double>(s.sideD * sinl(cd));
    g.runB = static_cast<double>(s.sideB * cosl(bc));
    g.runD = static_cast<double>(s.sideD * cosl(cd));
    // m is the length of c left between the runs of the two end triangles.
    const double m = static_cast<Extended>(s.sideC) - g.runB - g.runD;
    // Side c is the base: two end triangles on b and d and a trapezoid between them.
    g.area = static_cast<double>(
        static_cast<Extended>(g.runB) * g.riseB / 2 + static_cast<Extended>(g.runD) * g.riseD / 2 +
        static_cast<Extended>(m) * g.riseB +
        static_cast<Extended>(m) * (static_cast<Extended>(g.riseD) - g.riseB) / 2);
    const Extended rectangle = static_cast<Extended>(a) * b;
    // A zero rectangle gives ratio 0 rather than dividing.
    g.areaRatio = rectangle == 0 ? 0.0 : static_cast<double>(g.area / rectangle);
    return g;
}

}  // namespace kvarvin
