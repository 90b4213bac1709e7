/*
 * Computes the materials of a suspended plasterboard ceiling and writes them, in one
 * CeilingOutcome, as report lines, numbered result slots, scheme labels and a CeilingResult. The
 * settings checks run first, before any division. Quantities are worked out for the a x b
 * rectangle. When an irregular shape is given, its geometry is computed and most counts are scaled
 * by its area ratio and rounded up. A plan side of 0 zeroes each reported quantity.
 * requireFiniteOutput runs last, so an overflowing run throws instead of returning.
 */
#include "calc/ceiling.h"

#include "calc/calculation_common.h"
#include "calc/report_text.h"

namespace kvarvin {
namespace {

// Writes zero placeholders for the CD, tile and hanger labels. The profile branch later replaces
// only the one for the chosen profile length. The length-below-width note appears only when a < b.
void fillScheme(SchemeValues& scheme, const MeasurementInputs& m, double a, double b) {
    scheme.kind = SchemeKind::Ceiling;
    scheme.windowMark = m.windowArea != 0;
    scheme.doorMark = m.doorArea != 0;
    setSchemeSizes(scheme, a, b, m.roomHeight);
    scheme.Label18 = "0 шт";
    scheme.Label22 = "0 шт x3м";
    scheme.Label24 = "0 шт x4м";
    scheme.Label23 = "-  шт.";
    scheme.label25Visible = false;
    scheme.StaticText1 = a < b ? kLengthBelowWidthNote : "";
}

}  // namespace

CeilingOutcome CalculateCeiling(const MeasurementInputs& m, const ProgramSettings& s,
                                const IrregularRoomShape* irregular, const std::string& timeText) {
    // Both settings are divisors below: the sheet length through SheetArea, and the hanger step in
    // the hanger count.
    requirePositiveSetting(s.sheetLengthCm, kSheetLengthNotSet);
    requirePositiveSetting(s.ceilingHangerStepCm, kCeilingHangerStepNotSet);

    CeilingOutcome out;
    const double a = m.ceilingLength;
    const double b = m.ceilingWidth;
    // Only the exact value 1.0 selects 40 cm spacing; 0.6 and 0.0 both frame at 60 cm.
    const bool forty = m.profileSpacingChoice == 1.0;
    out.lengthBelowWidth = a < b;
    fillScheme(out.output.scheme, m, a, b);

    // Quantities.
    const double sheetArea = SheetArea(s.sheetLengthCm);
    // The perimeter drives the UD count. Without crab connectors it is lengthened below by an
    // allowance per whole sheet.
    double p = 2 * static_cast<Extended>(a) + 2 * static_cast<Extended>(b);
    double n, area, sheets, wholeSheets, profileLength, crab;
    area = static_cast<Extended>(a) * b;
    if (irregular != nullptr)
        out.geometry = ComputeIrregularGeometry(*irregular, a, b);
    sheets = static_cast<Extended>(area) / sheetArea;
    // wholeSheets stays 0 here, so the 1.2 m cross pieces and the 20 screws per sheet drop out of
    // the later formulas.
    if (b <= 1.2L) {
        // A narrow ceiling is always framed at 60 cm and needs no cross pieces.
        n = CountProfileRows(a, 0.6);
        wholeSheets = 0;
        profileLength = static_cast<Extended>(b) * n;
        crab = 0;
    } else {
        // Example with a 250 cm sheet on the 5 x 4 startup plan: sheets = 20 / 3.0 = 6.667, so
        // wholeSheets = 6.
        wholeSheets = Int(sheets);
        const double spacing = forty ? 0.4 : 0.6;
        n = CountProfileRows(a, spacing);
        // For 5 x 4 at 40 cm: n = Int(12.5) = 12, so profileLength = 12 x 4 + 1.2 x 6 = 55.2 m.
        profileLength = static_cast<Extended>(n) * b + 1.2L * wholeSheets;
        if (m.crabConnectors == 1.0) {
            // Six whole sheets give Int(2.75 x 6 + 1) = Int(17.5) = 17 connectors.
            crab = Int(2.75L * wholeSheets + 1);
        } else {
            crab = 0;
            const int k = forty ? 6 : 4;
            // Adds 0.07 m times k for each whole sheet. Six sheets at 40 cm add 0.07 x 6 x 6 =
            // 2.52 m.
            p = p + 0.07L * wholeSheets * k;
        }
    }
    // Left fractional. It feeds the screw and dowel formulas as it is, and the report prints it
    // with no decimals.
    const double hangers =
        static_cast<Extended>(b) / (static_cast<Extended>(s.ceilingHangerStepCm) / 100) * n;
    const double screws9 = Ceil(2 * static_cast<Extended>(n) + 7 + 2.1L * hangers +
                                20 * static_cast<Extended>(wholeSheets));
    const double dowels = (static_cast<Extended>(a) / 0.4L) * 2 +
                          (static_cast<Extended>(b) / 0.4L) * 2 +
                          2 * static_cast<Extended>(hangers);
    const double screws25 = Ceil(static_cast<Extended>(sheetArea) * sheets * (forty ? 17 : 25));

    // Report and slots.
    const bool zero = a == 0 || b == 0;
    // With no geometry r is 1, and scaled returns v unchanged, so rectangle counts are not rounded
    // up there.
    const double r = out.geometry ? out.geometry->areaRatio : 1.0;
    auto scaled = [&](double v) {
        return out.geometry ? static_cast<double>(Ceil(static_cast<Extended>(v) * r)) : v;
    };
    ReportLines& lines = out.output.reportLines;
    ResultSlots& slot = out.output.resultSlots;
    CeilingResult& res = out.result;
    SchemeValues& scheme = out.output.scheme;

    // Pre-sizes the report buffer to 900 bytes; add grows it if a line does not fit.
    lines.reserve(900);
    lines.add({"Результаты расчетов (прямой потолок)"});
    lines.blank();
    addCeilingSizeLine(lines, out.geometry, a, b);
    lines.blank();
    const int mode = s.profileLengthMode;
    // Only modes 1 to 3 write the CD and UD lines and slots. For any other mode they are absent,
    // and Label21 reads res.udCount as it was left.
    if (mode >= 1 && mode <= 3) {
        // Mode 3 always uses 4 m profiles and mode 2 always 3 m. Mode 1 takes 4 m only when b
        // exceeds 3 m: for b = 4, 55.2 / 4 = 13.8 gives 14 pieces.
        const bool fourMetre = mode == 3 || (mode == 1 && b > 3);
        double c = UpCount(static_cast<Extended>(profileLength) / (fourMetre ? 4 : 3));
        c = zeroIf(zero, scaled(c));
        lines.add({"потолочный профиль -"});
        lines.add({"профиль cd60  ", fixed(c, 1), (fourMetre ? "x4 " : "x3 ")});
        if (fourMetre) {
            res.cd4Count = slot[2] = c;
            scheme.Label24 = schemeLabel("", c, " шт x4м");
        } else {
            res.cd3Count = slot[1] = c;
            scheme.Label22 = schemeLabel("", c, " шт x3м");
        }
        lines.blank();
        // UD stays fractional and is printed with two decimals, e.g. p = 18 gives 6.00.
        double u = static_cast<Extended>(p) / 3;
        u = zeroIf(zero, scaled(u));
        lines.add({"пристенный профиль -"});
        lines.add({"профиль ud27  ", fixed(u, 2), "x3"});
        res.udCount = slot[3] = u;
    }
    scheme.Label21 = schemeLabel("", static_cast<double>(Int(res.udCount)), " шт x3м");
    lines.blank();

    // Sheets are scaled by the ratio but not rounded. Slot 5 keeps the fraction, and y, rounded
    // up, goes to slot 6.
    double x = zeroIf(zero, sheets);
    if (out.geometry)
        x = static_cast<double>(static_cast<Extended>(x) * r);
    const double y = zeroIf(zero, Ceil(x));
    lines.add({"гипсокартон потолочный -"});
    addSheetLine(lines, s.sheetLengthCm, "9мм", x, y);
    res.sheetCount = slot[5] = x;
    slot[6] = y;
    lines.blank();
    // The scheme labels for sheets and hangers use the unscaled rectangle values.
    scheme.Label19 = schemeLabel("", static_cast<double>(Ceil(sheets)), " шт");

    const double crabOut = zeroIf(zero, scaled(crab));
    lines.add({"соединение краб ", fixed(crabOut, 0)});
    slot[14] = crabOut;
    const double hangersOut = zeroIf(zero, scaled(hangers));
    lines.add({"подвес es ", fixed(hangersOut, 0)});
    res.hangerCount = slot[9] = hangersOut;
    scheme.Label20 = schemeLabel("", static_cast<double>(Int(hangers)), " шт");
    lines.blank();

    slot[10] = zeroIf(zero, scaled(screws9));
    res.screw25Count = slot[12] = zeroIf(zero, scaled(screws25));
    slot[11] = zeroIf(zero, scaled(dowels));
    addScrewLines(lines, slot, false);

    // An irregular ceiling reports its own area, not the rectangle's.
    res.area = out.geometry ? out.geometry->area : area;
    appendReportFooter(lines, timeText);
    // sheets and hangers are passed too, because the output holds them only as rounded labels or
    // scaled values.
    requireFiniteOutput(out.output, {res.area, sheets, hangers});
    return out;
}

}  // namespace kvarvin
