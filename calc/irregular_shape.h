#pragma once

namespace kvarvin {

// A room whose plan is a quadrilateral: side a on top, b on the right, c at the bottom, d on
// the left; angles between neighbouring sides in degrees. The calculations use c as the base
// with b and d and the angles b-c and c-d they make with it.
struct IrregularRoomShape {
    double sideA = 0.0;
    double sideB = 0.0;
    double sideC = 0.0;
    double sideD = 0.0;
    double angleAB = 0.0;
    double angleBC = 0.0;
    double angleCD = 0.0;
    double angleDA = 0.0;
};

// The shape every run starts with (the two angles nothing reads stay 0).
inline IrregularRoomShape startupIrregularRoomShape() {
    IrregularRoomShape s;
    s.sideA = 2.75;
    s.sideB = 2.85;
    s.sideC = 3.95;
    s.sideD = 3.45;
    s.angleBC = 80.0;
    s.angleCD = 80.0;
    return s;
}

// What the ceiling and grid ceiling calculations derive from the shape for their a x b
// rectangle; the drawing window reads it too.
struct IrregularGeometry {
    double riseB = 0.0;
    double riseD = 0.0;
    double runB = 0.0;
    double runD = 0.0;
    double area = 0.0;
    double areaRatio = 0.0;
};

}  // namespace kvarvin
