/*
 * Computes the tiles, edge angles, main and cross profiles, hangers and fixings of a suspended
 * grid ceiling on a 1.2 m module. Each result is written to the report, to slots 11 and 15 to 21,
 * to the scheme labels and to GridResult. Counts are derived for the a x b rectangle. The value
 * lambda scales each by an irregular room's area ratio, rounding up, and zeroes it when a side is
 * 0. Only the main profile length setting is checked, as it is the one divisor from settings.
 */
#include "calc/grid_ceiling.h"

#include "calc/calculation_common.h"
#include "calc/report_text.h"

namespace kvarvin {

GridCeilingOutcome CalculateGridCeiling(const MeasurementInputs& m, const ProgramSettings& s,
                                        const IrregularRoomShape* irregular,
                                        const std::string& timeText) {
    // mainLength divides the profile run below.
    requirePositiveSetting(s.gridMainProfileLengthCm, kGridMainProfileNotSet);
    using E = Extended;
    GridCeilingOutcome out;
    const double a = m.gridLength;
    const double b = m.gridWidth;

    SchemeValues& scheme = out.output.scheme;
    scheme.kind = SchemeKind::Grid;
    scheme.windowMark = m.windowArea != 0;
    scheme.doorMark = m.doorArea != 0;
    setSchemeSizes(scheme, a, b, m.roomHeight);
    scheme.Label22 = "0 шт x3м";
    scheme.Label25 = "";

    // The grid module is 1.2 m; a leftover strip under 0.604 m gets no cell of its own.
    const double P = 2 * static_cast<E>(a) + 2 * static_cast<E>(b);
    const double qa = static_cast<E>(a) / 1.2L;
    const double qb = static_cast<E>(b) / 1.2L;
    // The leftover strip in metres. For a = 5: qa = 4.1667, so ra = 0.2.
    const double ra = Frac(qa) * 1.2L;
    const double rb = Frac(qb) * 1.2L;
    // Main profile lines between the two edges: a = 5 gives 4, and exactly 4.8 gives 3.
    const double rows = Frac(qa) < 0.000001L ? Int(qa) - 1 : Int(qa);
    const double run = static_cast<E>(rows) * b;
    const double mainLength = static_cast<E>(s.gridMainProfileLengthCm) / 100;
    // For 5 x 4 with a 360 cm setting: run = 16 m, and 16 / 3.6 = 4.44 gives 5.
    const double mainProfiles = UpCount(static_cast<E>(run) / mainLength);
    // For 5 x 4: ra = 0.2 gives cellsA = 4, and rb = 0.4 gives cellsB = 3. With rowsB = 3,
    // cross1200 = 12 + 12 = 24.
    const double cellsA = ra < 0.604L ? Int(qa) : Int(qa) + 1;
    const double cellsB = rb < 0.604L ? Int(qb) : Int(qb) + 1;
    const double rowsB = Frac(qb) < 0.000001L ? Int(qb) - 1 : Int(qb);
    const double cross1200 = static_cast<E>(cellsA) * rowsB + static_cast<E>(cellsA) * cellsB;
    // t and u are extra 600 pieces for a narrow strip along each side. For 5 x 4: ra = 0.2 gives t
    // = Int(3.33) + 1 = 4, and rb = 0.4 gives u = 4, so cross600 = 24 + 8 = 32.
    const double t = ra >= 0.604L ? 0 : (ra <= 0.3L ? Int(qb) + 1 : 2 * Int(qb));
    const double u = rb >= 0.604L ? 0 : (rb <= 0.3L ? Int(Int(qa) / 2) + 1 : Int(qa));
    const double cross600 = 2 * static_cast<E>(cellsA) * cellsB + t + u;
    // Int(20) x 108 / 100 = 21.6; it stays fractional until it is reported.
    const double hangers = Int(static_cast<E>(a) * b) * 108 / 100;
    // P = 18 gives 45 dowels.
    const double dowels = Int(P) / 0.4L;
    const double S0 = static_cast<E>(a) * b;
    if (irregular != nullptr)
        out.geometry = ComputeIrregularGeometry(*irregular, a, b);
    // 20 m² gives Int(55.56) = 55 tiles. Rooms up to 20 m² take Ceil(55 x 1.052) + 1 = 59; larger
    // rooms add only 1%.
    double tiles = Int(static_cast<E>(S0) / 0.36L);
    tiles = S0 > 20 ? Ceil(static_cast<E>(tiles) * 101 / 100)
                    : Ceil(static_cast<E>(tiles) * 105.2L / 100) + 1;

    const bool zero = a == 0 || b == 0;
    const double r = out.geometry ? out.geometry->areaRatio : 1.0;
    auto value = [&](double v) {
        if (out.geometry)
            v = Ceil(static_cast<E>(v) * r);
        return zeroIf(zero, v);
    };
    GridResult& res = out.result;
    ResultSlots& slot = out.output.resultSlots;
    ReportLines& lines = out.output.reportLines;
    lines.reserve(700);
    lines.add({"Потолок армстронг"});
    lines.blank();
    addCeilingSizeLine(lines, out.geometry, a, b);
    lines.blank();

    // P = 18 gives 6 angles of 3 m.
    res.GridPerimeterOrAngles = slot[15] = value(UpCount(static_cast<E>(P) / 3));
    lines.add({"стартовый угол. ", fixed(slot[15], 0), "x3м "});
    scheme.Label24 = schemeLabel("", slot[15], " шт x3м");
    res.GridTileCount = slot[16] = value(tiles);
    lines.blank();
    lines.add({"плиты (60х60см)  ", fixed(slot[16], 0)});
    scheme.Label18 = schemeLabel("", slot[16], " шт");
    res.GridMainProfileCount = slot[17] = value(mainProfiles);
    lines.blank();
    lines.add({"несущ. профиль ", fixed(slot[17], 0), "x", fixed(mainLength, 2), " м"});
    scheme.Label21 = schemeLabel("", slot[17], " шт");
    res.GridCross1200Count = slot[18] = value(cross1200);
    lines.blank();
    lines.add({"профиль L 1200  ", fixed(slot[18], 0)});
    scheme.Label19 = schemeLabel("", slot[18], " шт");
    res.GridCross600Count = slot[19] = value(cross600);
    lines.add({"профиль L 600  ", fixed(slot[19], 0)});
    scheme.Label20 = schemeLabel("", slot[19], " шт");
    // Hangers are reported as computed, then counted whole.
    const double hangersOut = value(hangers);
    lines.blank();
    lines.add({"подвесы S-3  ", fixed(hangersOut, 0)});
    // 21.6 prints as "22" but is stored as 21.
    res.GridHangerCount = slot[20] = Int(hangersOut);
    scheme.Label23 = schemeLabel("", slot[20], " шт");
    // One filled screw per hanger.
    slot[21] = slot[20];
    lines.blank();
    lines.add({"шуруп с наполн.  ", fixed(slot[21], 0)});
    slot[11] = value(dowels);
    lines.add({"дюб.-шуруп 6х60  ", fixed(slot[11], 0)});
    appendReportFooter(lines, timeText);
    requireFiniteOutput(out.output);
    return out;
}

}  // namespace kvarvin
