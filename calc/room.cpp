/*
 * Totals the material for lining a whole room. computeCeiling frames the ceiling, and
 * ComputeWallSurface runs once for the long wall and once for the short wall. CalculateRoom then
 * doubles each wall, adds the ceiling and the corner and window studs, and takes the openings off
 * the wall sheets. The totals fill the result slots first, and the scheme labels and report lines
 * are built from those slots. computeCeiling may write profileSpacingChoice into the shared
 * inputs, and the walls read crabConnectors from those same inputs.
 */
#include "calc/room.h"

#include "calc/calculation_common.h"
#include "calc/report_text.h"
#include "calc/wall.h"

namespace kvarvin {
namespace {

using E = Extended;

// The room's ceiling: the ceiling frame with the room's own dowel spacing and piece rule.
struct RoomCeiling {
    // Counts stay fractional except where Ceil, Int or UpCount is applied. ud is the edge length
    // divided by 3, so the ceiling's UD is always counted in 3 m pieces, even in mode 3.
    double cd3 = 0, cd4 = 0, ud = 0, sheets = 0, crab = 0, hangers = 0, screws9 = 0, dowels = 0,
           screws25 = 0;
};

// A ceiling up to 1.2 m wide takes rows at 0.6 and no whole-sheet additions. A wider one takes
// rows at 0.4 plus 1.2 of profile per whole sheet, and it sets profileSpacingChoice to 1.0 in the
// caller's inputs, which picks the rate of 17 below. A narrow ceiling keeps whatever choice
// earlier runs left, so its screws25 rate depends on them.
RoomCeiling computeCeiling(double a, double b, MeasurementInputs& m, const ProgramSettings& s) {
    RoomCeiling c;
    const double sheetArea = SheetArea(s.sheetLengthCm);
    double p = 2 * static_cast<E>(a) + 2 * static_cast<E>(b);
    const double area = static_cast<E>(a) * b;
    c.sheets = static_cast<E>(area) / sheetArea;
    double n, wholeSheets, profileLength;
    if (b <= 1.2L) {
        n = CountProfileRows(a, 0.6);
        wholeSheets = 0;
        profileLength = static_cast<E>(b) * n;
        c.crab = 0;
    } else {
        m.profileSpacingChoice = 1.0;
        wholeSheets = Int(c.sheets);
        n = CountProfileRows(a, 0.4);
        profileLength = static_cast<E>(n) * b + 1.2L * wholeSheets;
        // With crab connectors, 8 whole sheets give Int(2.75 x 8 + 1) = 23 crabs. Without them no
        // crabs are counted, and 0.07 x 6 per whole sheet, 3.36 for 8 sheets, is added to the edge
        // length and so to the UD.
        if (m.crabConnectors == 1.0) {
            c.crab = Int(2.75L * wholeSheets + 1);
        } else {
            c.crab = 0;
            p = p + 0.07L * wholeSheets * 6;
        }
    }
    // Left fractional: b = 4 with a 100 cm step and n = 10 rows gives 40. CalculateRoom truncates
    // the room total with Int.
    c.hangers = static_cast<E>(b) / (static_cast<E>(s.ceilingHangerStepCm) / 100) * n;
    c.screws9 =
        Ceil(2 * static_cast<E>(n) + 7 + 2.1L * c.hangers + 20 * static_cast<E>(wholeSheets));
    c.dowels = (static_cast<E>(a) / 0.45L) * 2 + (static_cast<E>(b) / 0.45L) * 2 +
               2 * static_cast<E>(c.hangers);
    // sheetArea x sheets gives back the area, so this is the area times 17 or 25, rounded up once.
    c.screws25 =
        Ceil(static_cast<E>(sheetArea) * c.sheets * (m.profileSpacingChoice == 1.0 ? 17 : 25));
    // The room width picks one piece length. Above 3 m the rows are counted in 4 m pieces,
    // otherwise in 3 m pieces.
    if (b > 3) {
        c.cd4 = UpCount(static_cast<E>(profileLength) / 4);
    } else {
        c.cd3 = UpCount(static_cast<E>(profileLength) / 3);
    }
    // Modes 2 and 3 convert to one length and round up. For example, cd4 = 5 becomes Ceil(20 / 3)
    // = 7 more 3 m pieces.
    if (s.profileLengthMode == 2) {
        c.cd3 = static_cast<E>(c.cd3) + Ceil(static_cast<E>(c.cd4) * 4 / 3);
        c.cd4 = 0;
    } else if (s.profileLengthMode == 3) {
        c.cd4 = static_cast<E>(c.cd4) + Ceil(static_cast<E>(c.cd3) * 3 / 4);
        c.cd3 = 0;
    }
    c.ud = static_cast<E>(p) / 3;
    return c;
}

}  // namespace

RoomOutcome CalculateRoom(MeasurementInputs& m, const ProgramSettings& s,
                          const std::string& timeText) {
    // The sheet length and both hanger steps are checked first, because each is used as a divisor
    // in computeCeiling or ComputeWallSurface.
    requirePositiveSetting(s.sheetLengthCm, kSheetLengthNotSet);
    requirePositiveSetting(s.ceilingHangerStepCm, kCeilingHangerStepNotSet);
    requirePositiveSetting(s.wallHangerStepCm, kWallHangerStepNotSet);
    RoomOutcome out;
    const double a = m.roomLength;
    const double b = m.roomWidth;
    const double h = m.roomHeight;
    // A length below the width only sets this flag and the note; the calculation still runs with a
    // and b as given.
    out.lengthBelowWidth = a < b;

    SchemeValues& scheme = out.output.scheme;
    scheme.kind = SchemeKind::Room;
    scheme.windowMark = m.windowArea != 0;
    scheme.doorMark = m.doorArea != 0;
    scheme.wallLines = h != 0;
    setSchemeSizes(scheme, a, b, h);
    scheme.Label23 = "-  шт.";
    // An empty string, not nothing, so a note left by an earlier plan is cleared, unlike in the
    // wall calculation, which leaves it.
    scheme.StaticText1 = a < b ? kLengthBelowWidthNote : "";

    // computeCeiling runs first and may change m.profileSpacingChoice. Both wall areas are the
    // full h x length, and the openings come off the summed sheets further down. Only the long
    // wall rounds its hangers up.
    const RoomCeiling c = computeCeiling(a, b, m, s);
    const WallSurface w1 =
        ComputeWallSurface(h, a, static_cast<E>(h) * a, false, true, m.crabConnectors, s);
    const WallSurface w2 =
        ComputeWallSurface(h, b, static_cast<E>(h) * b, false, false, m.crabConnectors, s);

    // These records hold one face of each wall, before the doubling below.
    out.firstWall.cd3Count = w1.cd3;
    out.firstWall.cd4Count = w1.cd4;
    out.firstWall.ud3Count = w1.ud3;
    out.firstWall.ud4Count = w1.ud4;
    out.firstWall.sheetCount = w1.sheets;
    out.firstWall.hangerCount = w1.hangers;
    out.firstWall.screwCount = w1.screws25;
    RoomResult& res = out.result;
    res.ceilingSheetCount = c.sheets;
    res.ceilingCd3Count = c.cd3;
    res.ceilingCd4Count = c.cd4;
    res.ceilingUdCount = c.ud;
    res.ceilingHangerCount = c.hangers;
    res.ceilingScrewCount = c.screws25;
    res.shortWallCd3Count = w2.cd3;
    res.shortWallCd4Count = w2.cd4;
    res.shortWallUd3Count = w2.ud3;
    res.shortWallUd4Count = w2.ud4;
    res.shortWallSheetCount = w2.sheets;
    res.shortWallHangerCount = w2.hangers;
    res.shortWallScrewCount = w2.screws25;

    // Corner studs and studs around the window, counted only when both lengths are used.
    E extra3 = 0, extra4 = 0;
    // Corner and window studs are added only in the mixed-length mode. For the corners, h = 2.7
    // gives Ceil(10.8 / 3) = 4 pieces of 3 m, and above 3 m it is Ceil(h) pieces of 4 m. A window
    // adds Ceil(area / 2.1) studs, 1 for 1.5, and a zero height adds none.
    if (s.profileLengthMode != 2 && s.profileLengthMode != 3) {
        if (h > 3) {
            extra4 += Ceil(4 * static_cast<E>(h) / 4);
        } else if (h != 0) {
            extra3 += Ceil(4 * static_cast<E>(h) / 3);
        }
        if (m.windowArea != 0) {
            const E studs = Ceil(static_cast<E>(m.windowArea) / 2.1L);
            if (h > 3) {
                extra4 += studs;
            } else if (h != 0) {
                extra3 += studs;
            }
        }
    }
    // A zero length or width zeroes every slot; a zero height does not, so a room with h = 0 still
    // gets its ceiling.
    const bool zero = a == 0 || b == 0;
    // With h = 0 ComputeWallSurface still returns UD for an edge of 2 x length, so the wall UD is
    // dropped here and only the ceiling's remains.
    const E wallUd3 = h == 0 ? 0 : 2 * static_cast<E>(w1.ud3);
    const E wallUd3b = h == 0 ? 0 : 2 * static_cast<E>(w2.ud3);
    const E wallUd4 = h == 0 ? 0 : 2 * static_cast<E>(w2.ud4) + 2 * static_cast<E>(w1.ud4);
    // Each wall size occurs twice in the room, and the ceiling once.
    const double cd3 = 2 * static_cast<E>(w1.cd3) + c.cd3 + 2 * static_cast<E>(w2.cd3) + extra3;
    const double cd4 = 2 * static_cast<E>(w1.cd4) + c.cd4 + 2 * static_cast<E>(w2.cd4) + extra4;
    const double ud3 = wallUd3 + c.ud + wallUd3b;
    const double ud4 = wallUd4;
    // The openings come off the total of all four walls. A negative total becomes 0 with the
    // notice, and the rest of the result stands.
    double wallSheets = 2 * static_cast<E>(w1.sheets) + 2 * static_cast<E>(w2.sheets) -
                        (static_cast<E>(m.windowArea) + m.doorArea) / 3;
    if (wallSheets < 0) {
        wallSheets = 0.0;
        out.output.notice = kOpeningsLargerThanWall;
    }
    const double crab = 2 * static_cast<E>(w1.crab) + c.crab + 2 * static_cast<E>(w2.crab);
    // Int truncates the sum, so 40.7 gives 40. The long walls' share was already rounded up, but
    // the short walls' was not.
    const double hangers =
        Int(2 * static_cast<E>(w1.hangers) + c.hangers + 2 * static_cast<E>(w2.hangers));
    const double screws9 =
        2 * static_cast<E>(w1.screws9) + c.screws9 + 2 * static_cast<E>(w2.screws9);
    const double screws25 =
        2 * static_cast<E>(w1.screws25) + c.screws25 + 2 * static_cast<E>(w2.screws25);
    const double dowels = 2 * static_cast<E>(w1.dowels) + c.dowels + 2 * static_cast<E>(w2.dowels);

    ResultSlots& slot = out.output.resultSlots;
    slot[1] = zeroIf(zero, cd3);
    slot[2] = zeroIf(zero, cd4);
    slot[3] = zeroIf(zero, ud3);
    slot[4] = zeroIf(zero, ud4);
    // The zeroed ceiling sheets replace the unzeroed figure stored above. Slots 6 and 8 round up
    // slots 5 and 7, so they must come after them.
    res.ceilingSheetCount = slot[5] = zeroIf(zero, c.sheets);
    slot[6] = zeroIf(zero, Ceil(slot[5]));
    slot[7] = zeroIf(zero, wallSheets);
    slot[8] = zeroIf(zero, Ceil(slot[7]));
    slot[14] = zeroIf(zero, crab);
    slot[9] = zeroIf(zero, hangers);
    slot[10] = zeroIf(zero, screws9);
    slot[12] = zeroIf(zero, screws25);
    slot[11] = zeroIf(zero, dowels);

    scheme.Label18 = schemeLabel("", slot[8], " шт");
    // Rounds c.sheets itself and ignores the zero flag, unlike slot 6.
    scheme.Label19 = schemeLabel("", static_cast<double>(Ceil(c.sheets)), " шт");
    scheme.Label20 = schemeLabel("", hangers, " шт");
    // The UD labels truncate with Int, while the CD labels show the totals unrounded.
    scheme.Label21 = schemeLabel("", static_cast<double>(Int(slot[3])), " шт x3м");
    scheme.Label22 = schemeLabel("", cd3, " шт x3м");
    scheme.Label24 = schemeLabel("", cd4, " шт x4м");
    // The 4 m UD label shows only when slot 4 is not 0.
    scheme.label25Visible = slot[4] != 0;
    if (scheme.label25Visible)
        scheme.Label25 = schemeLabel("", static_cast<double>(Int(slot[4])), " шт x4м");

    ReportLines& lines = out.output.reportLines;
    lines.reserve(1100);
    lines.add("Итог гипсокартон помещение");
    lines.blank();
    lines.add("размер помещения - ", fixed(a, 2), "x", fixed(b, 2), "x", fixed(h, 2), " (м)");
    lines.blank();
    lines.add("потолочный профиль -");
    lines.add("профиль cd60 ", fixed(slot[1], 1), "x3м ");
    lines.add("профиль cd60 ", fixed(slot[2], 1), "x4м ");
    lines.blank();
    lines.add("пристенный профиль -");
    lines.add("профиль ud27 ", fixed(slot[3], 2), "x3м");
    lines.add("профиль ud27 ", fixed(slot[4], 2), "x4м");
    lines.blank();
    lines.add("гипсокартон потолочный -");
    addSheetLine(lines, s.sheetLengthCm, "9мм", slot[5], slot[6]);
    lines.blank();
    lines.add("гипсокартон стеновой -");
    addSheetLine(lines, s.sheetLengthCm, "12мм", slot[7], slot[8]);
    lines.blank();
    lines.add("соединение краб ", fixed(slot[14], 0));
    lines.add("подвес es  ", fixed(slot[9], 0));
    lines.blank();
    addScrewLines(lines, slot, true);
    appendReportFooter(lines, timeText);
    requireFiniteOutput(out.output, {c.hangers, w1.sheets, w2.sheets, c.sheets});
    return out;
}

}  // namespace kvarvin
