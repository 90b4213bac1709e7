/*
 * Computes the materials for one wall face on studs at 60 cm, and builds the result for a single
 * wall or a partition. ComputeWallSurface is the shared core: CalculateRoom calls it for each wall
 * size, and CalculateWall calls it once with the openings already taken off the area. Its counts
 * stay fractional unless Ceil, Int or UpCount is applied. CalculateWall then zeroes them into
 * result slots before building the labels and the report. CalculateWall also sets crabConnectors
 * in the shared inputs, where later room runs read it.
 */
#include "calc/wall.h"

#include "calc/calculation_common.h"
#include "calc/report_text.h"

namespace kvarvin {

WallSurface ComputeWallSurface(double H, double L, double area, bool partition, bool roundHangers,
                               double crabConnectors, const ProgramSettings& s) {
    using E = Extended;
    WallSurface w;
    const double sheetArea = SheetArea(s.sheetLengthCm);
    // p is the face's edge, 2H + 2L, and later becomes the UD length. Without crab connectors,
    // extra length is added to it below.
    w.p = 2 * static_cast<E>(H) + 2 * static_cast<E>(L);
    w.sheets = static_cast<E>(area) / sheetArea;
    // Walls above 2.59 m need rows of horizontal joints, whatever the sheet length.
    const double rows =
        H > 2.59L
            ? static_cast<double>(Int(static_cast<E>(H) / (static_cast<E>(s.sheetLengthCm) / 100)))
            : 0.0;
    // A length that is a whole multiple of 0.6 drops one stud. L = 3.0 gives q = 5, n = 4 and J =
    // 2 x rows, while L = 3.3 gives n = 5 and J = 3 x rows. rows is 0 up to 2.59 m; H = 2.7 with
    // 250 cm sheets gives Int(1.08) = 1.
    const double q = static_cast<E>(L) / 0.6L;
    if (Frac(q) < 1e-6L) {
        w.n = Int(q) - 1;
        w.J = (static_cast<E>(w.n) / 2) * rows;
    } else {
        w.n = Int(q);
        w.J = (static_cast<E>(w.n) / 2 + 0.5L) * rows;
    }
    // With crab connectors, each joint adds 2.75 crabs. Without them, each joint adds 0.07 x 4 to
    // the edge, and so to the UD.
    if (crabConnectors == 1.0) {
        w.crab = 2.75L * w.J;
    } else {
        w.crab = 0;
        w.p = w.p + 0.07L * w.J * 4;
    }
    // Left fractional: H = 2.7 with a 60 cm step and n = 4 gives 18. The screws and dowels below
    // use this unrounded value.
    w.hangers = static_cast<E>(H) / (static_cast<E>(s.wallHangerStepCm) / 100) * w.n;
    const E n = w.n;
    const E J = w.J;
    // A partition counts no hangers and 10 per joint instead of 20, and below it adds no dowels
    // for hangers.
    w.screws9 = partition ? 2 * n + 7 + 10 * J : 2 * n + 7 + 2.1L * w.hangers + 20 * J;
    w.dowels = (static_cast<E>(H) / 0.4L) * 2 + (static_cast<E>(L) / 0.4L) * 2 +
               (partition ? 0 : 2 * static_cast<E>(w.hangers));
    // sheetArea x sheets is the area again, so this is the area x 17, rounded up once for one
    // face.
    w.screws25 = Ceil(static_cast<E>(sheetArea) * w.sheets * 17);

    // Studs by height: up to 3 m in 3 m pieces, above in 4 m pieces with 3 m for the rest.
    if (H > 1.5L && H <= 2) {
        // A height of 1.5 m or less, including 0, gets no studs from these branches. Up to 2 m, n
        // = 5 gives Ceil(2.5) = 3 pieces.
        w.cd3 = Ceil(n / 2);
    } else if (H > 2 && H <= 2.5L) {
        w.cd3 = n;
    } else if (H > 2.5L && H <= 3) {
        // n = 4 and J = 2 give Int(14.22 / 3) = 4.
        w.cd3 = Int((3 * n + 1.11L * J) / 3);
    } else if (H > 3 && H <= 4) {
        // Up to 3.4 m, 0.6 per stud is taken off. For H = 3.2, n = 4 and J = 2, x = 18.22 - 2.4 =
        // 15.82, and cd4 = UpCount(3.955).
        double x = 4 * n + 1.11L * J;
        if (4 - static_cast<E>(H) >= 0.6L)
            x = static_cast<E>(x) - 0.6L * n;
        w.cd4 = UpCount(static_cast<E>(x) / 4);
    } else if (H > 4) {
        // k whole 4 m pieces per stud plus a rest r. A rest up to 3 m goes into 3 m pieces, so H =
        // 5 gives cd4 = n and cd3 = UpCount((n + 1.11J) / 3). A larger rest adds one more 4 m
        // piece per stud instead.
        const double k = Int(static_cast<E>(H) / 4);
        const double r = static_cast<E>(H) - 4 * static_cast<E>(k);
        if (r <= 3) {
            w.cd4 = static_cast<E>(k) * n;
            const double x = r == 0 ? 1.11L * J : static_cast<E>(r) * n + 1.11L * J;
            w.cd3 = UpCount(static_cast<E>(x) / 3);
        } else {
            w.cd4 = UpCount((4 * static_cast<E>(k) * n + 4 * n + 1.11L * J) / 4);
        }
    }
    // The height, not the length, picks the UD piece length.
    if (H <= 3) {
        w.ud3 = static_cast<E>(w.p) / 3;
    } else {
        w.ud4 = static_cast<E>(w.p) / 4;
    }
    // Only 3 m or only 4 m pieces: the other length is converted, rounded up.
    if (s.profileLengthMode == 2) {
        // Unlike the ceiling, UD is converted too: ud4 = 2.5 adds Ceil(10 / 3) = 4 pieces of 3 m.
        w.cd3 = static_cast<E>(w.cd3) + Ceil(static_cast<E>(w.cd4) * 4 / 3);
        w.cd4 = 0;
        w.ud3 = static_cast<E>(w.ud3) + Ceil(static_cast<E>(w.ud4) * 4 / 3);
        w.ud4 = 0;
    } else if (s.profileLengthMode == 3) {
        w.cd4 = static_cast<E>(w.cd4) + Ceil(static_cast<E>(w.cd3) * 3 / 4);
        w.cd3 = 0;
        w.ud4 = static_cast<E>(w.ud4) + Ceil(static_cast<E>(w.ud3) * 3 / 4);
        w.ud3 = 0;
    }
    // Rounding comes last, after screws9 and dowels used the fractional count. CalculateRoom
    // passes false for its short wall.
    if (roundHangers)
        w.hangers = Ceil(w.hangers);
    return w;
}

WallOutcome CalculateWall(MeasurementInputs& m, const ProgramSettings& s, bool partition,
                          const std::string& timeText) {
    // Only the sheet length and the wall hanger step are checked, since no ceiling is computed
    // here.
    requirePositiveSetting(s.sheetLengthCm, kSheetLengthNotSet);
    requirePositiveSetting(s.wallHangerStepCm, kWallHangerStepNotSet);
    using E = Extended;
    WallOutcome out;
    // Set before ComputeWallSurface reads it, so a wall always counts crabs.
    m.crabConnectors = 1.0;
    const double H = m.wallHeight;
    const double L = m.wallLength;
    // The area takes its openings from the settings, while the door mark reads m.doorArea.
    const OpeningSizes& o = s.openings;
    double area = static_cast<E>(H) * L;
    // A zero width skips that opening, whatever its height.
    if (o.windowWidth != 0)
        area = static_cast<E>(area) - static_cast<E>(o.windowWidth) * o.windowHeight;
    if (o.doorWidth != 0)
        area = static_cast<E>(area) - static_cast<E>(o.doorWidth) * o.doorHeight;
    // The frame is still counted from H and L when the sheet area is clamped to 0.
    if (area < 0) {
        area = 0.0;
        out.output.notice = kOpeningsLargerThanWall;
    }
    const WallSurface w = ComputeWallSurface(H, L, area, partition, true, m.crabConnectors, s);

    WallResult& res = out.result;
    res.cd3Count = w.cd3;
    res.cd4Count = w.cd4;
    res.ud3Count = w.ud3;
    res.ud4Count = w.ud4;
    res.sheetCount = w.sheets;
    res.hangerCount = w.hangers;
    res.screwCount = w.screws25;
    // A partition doubles screws25 and the reported sheets, while res.sheetCount and
    // res.screwCount keep the single-face figures.
    const double screws25 = partition ? 2 * static_cast<E>(res.screwCount) : res.screwCount;
    res.reportedSheetCount = partition ? 2 * static_cast<E>(w.sheets) : w.sheets;

    SchemeValues& scheme = out.output.scheme;
    scheme.kind = SchemeKind::Wall;
    scheme.doorMark = m.doorArea != 0;
    // A wall has no plan width: its width and second wall read 0.
    setSchemeSizes(scheme, L, 0.0, H);
    // Rounded from the unzeroed count, so it can differ from slot 8 when H or L is 0.
    scheme.Label18 = schemeLabel("", static_cast<double>(Ceil(res.reportedSheetCount)), " шт");
    scheme.Label19 = "0 шт";
    // A partition has no hangers and no CD or UD profiles.
    auto whole = [partition](double v) { return partition ? 0.0 : static_cast<double>(Int(v)); };
    scheme.Label20 = schemeLabel("", whole(res.hangerCount), " шт");
    scheme.Label21 = schemeLabel("", whole(w.ud3), " шт x3м");
    scheme.Label22 = schemeLabel("", whole(w.cd3), " шт x3м");
    scheme.Label24 = schemeLabel("", whole(w.cd4), " шт x4м");
    scheme.Label23 = "-  шт.";
    // Depends only on ud4, for partitions too.
    scheme.label25Visible = w.ud4 > 0;
    if (scheme.label25Visible)
        scheme.Label25 = schemeLabel("", static_cast<double>(Int(w.ud4)), " шт x4м");

    // A zero area left after the openings does not zero the slots; only a zero H or L does.
    const bool zero = H == 0 || L == 0;
    ResultSlots& slot = out.output.resultSlots;
    ReportLines& lines = out.output.reportLines;
    lines.reserve(900);
    // A partition fills slots 22 to 25 and leaves slots 1 to 4, 9 and 14 at the 0 of the fresh
    // slot array.
    if (partition) {
        res.cw3Count = slot[22] = zeroIf(zero, w.cd3);
        res.cw4Count = slot[23] = zeroIf(zero, w.cd4);
        res.uw3Count = slot[24] = zeroIf(zero, w.ud3);
        res.uw4Count = slot[25] = zeroIf(zero, w.ud4);
        lines.add({"Итог гипсокартон перегородка"});
        lines.blank();
        lines.add({"размер перегородки - ", fixed(H, 2), "x", fixed(L, 2), " (м)"});
        lines.blank();
        lines.add({"профиль стоечный cw -"});
        lines.add({"профиль cw ", fixed(res.cw3Count, 1), "x3м "});
        lines.add({"профиль cw ", fixed(res.cw4Count, 1), "x4м "});
        lines.blank();
        lines.add({"профиль пристенный uw -"});
        lines.add({"профиль uw ", fixed(res.uw3Count, 2), "x3м"});
        lines.add({"профиль uw ", fixed(res.uw4Count, 2), "x4м"});
    } else {
        slot[1] = zeroIf(zero, w.cd3);
        slot[2] = zeroIf(zero, w.cd4);
        slot[3] = zeroIf(zero, w.ud3);
        slot[4] = zeroIf(zero, w.ud4);
        lines.add({"Итог гипсокартон стена"});
        lines.blank();
        lines.add({"размер стены - ", fixed(H, 2), "x", fixed(L, 2), " (м)"});
        lines.blank();
        lines.add({"профиль потолочный -"});
        lines.add({"профиль cd60 ", fixed(slot[1], 1), "x3м "});
        lines.add({"профиль cd60 ", fixed(slot[2], 1), "x4м "});
        lines.blank();
        lines.add({"профиль пристенный -"});
        lines.add({"профиль ud27 ", fixed(slot[3], 2), "x3м"});
        lines.add({"профиль ud27 ", fixed(slot[4], 2), "x4м"});
    }
    // The reported sheets, doubled for a partition, are zeroed and stored back, then slot 8 rounds
    // them up.
    res.reportedSheetCount = slot[7] = zeroIf(zero, res.reportedSheetCount);
    slot[8] = zeroIf(zero, Ceil(slot[7]));
    lines.blank();
    lines.add({"гипсокартон стеновой -"});
    addSheetLine(lines, s.sheetLengthCm, "12мм", slot[7], slot[8]);
    if (!partition) {
        slot[14] = zeroIf(zero, w.crab);
        // These hangers are already rounded up, because ComputeWallSurface was called with
        // roundHangers true.
        slot[9] = zeroIf(zero, res.hangerCount);
        lines.blank();
        lines.add({"соединение краб  ", fixed(slot[14], 0)});
        lines.add({"подвес es ", fixed(slot[9], 0)});
    }
    slot[10] = zeroIf(zero, w.screws9);
    slot[12] = zeroIf(zero, screws25);
    slot[11] = zeroIf(zero, w.dowels);
    lines.blank();
    addScrewLines(lines, slot, true);
    appendReportFooter(lines, timeText);
    requireFiniteOutput(out.output, {res.sheetCount, res.hangerCount, res.screwCount});
    return out;
}

}  // namespace kvarvin
