/*
 * Helpers shared by the calculators: checks that stop a calculation by throwing
 * CalculationStopped, the number labels written on the scheme, and report lines for sheets, screws
 * and ceiling size appended to a ReportLines.
 */
#include "calc/calculation_common.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "calc/report_text.h"
#include "core/number_text.h"

namespace kvarvin {

// A setting of zero or below stops the calculation with the caller's message.
void requirePositiveSetting(int value, const char* message) {
    if (value <= 0)
        throw CalculationStopped(message);
}

// Each result slot and each extra value passed in `more` must be finite; a single NaN or infinity
// anywhere stops the calculation with the size message.
void requireFiniteOutput(const CalculationOutput& output, std::initializer_list<double> more) {
    auto finite = [](double v) { return std::isfinite(v); };
    if (!std::all_of(output.resultSlots.begin(), output.resultSlots.end(), finite) ||
        !std::all_of(more.begin(), more.end(), finite)) {
        {
            throw CalculationStopped(
                "Размеры слишком велики: результат расчета не помещается в числа программы.\n"
                "Проверьте введённые размеры.");
        }
    }
}

std::string schemeNumber(double value) {
    return schemeLabel("", value, "");
}

// Integral values below 1e15 in magnitude take the fast path, except negative zero, which goes to
// formatShortest. Digits are written backwards from the end of the buffer: 305 gives '5', '0',
// '3', read forwards as "305", and -12 gives "-12". Twenty-four chars hold the fifteen digits and
// a sign.
std::string schemeLabel(std::string_view prefix, double value, std::string_view suffix) {
    // Counts are whole numbers far more often than not; they are written digit by digit, and
    // the label is put together in one go.
    char digits[24];
    char* p = digits + sizeof digits;
    std::string number;
    if (value == std::trunc(value) && std::fabs(value) < 1e15 &&
        !(value == 0 && std::signbit(value))) {
        auto whole = static_cast<long long>(value);
        const bool negative = whole < 0;
        auto rest = static_cast<unsigned long long>(negative ? -whole : whole);
        do {
            *--p = static_cast<char>('0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
        if (negative)
            *--p = '-';
    } else {
        // Any other value is written by formatShortest with a comma as the decimal separator; a
        // non-empty `number` then selects this text below.
        number = formatShortest(value, ',');
    }
    const std::string_view numberText =
        number.empty() ? std::string_view(p, static_cast<std::size_t>(digits + sizeof digits - p))
                       : std::string_view(number);
    // The label is sized exactly once and filled by three copies, so schemeLabel("h = ", 3, " м")
    // yields "h = 3 м".
    std::string out(prefix.size() + numberText.size() + suffix.size(), '\0');
    char* o = out.data();
    std::memcpy(o, prefix.data(), prefix.size());
    std::memcpy(o + prefix.size(), numberText.data(), numberText.size());
    std::memcpy(o + prefix.size() + numberText.size(), suffix.data(), suffix.size());
    return out;
}

void setSchemeSizes(SchemeValues& scheme, double length, double width, double height) {
    scheme.Label2 = schemeLabel("", length, " м");
    scheme.Label4 = schemeLabel("", width, " м");
    scheme.Label7 = schemeLabel("h = ", height, " м");
    scheme.Label8 = schemeLabel("L = ", length, " м");
    scheme.Label9 = schemeLabel("L = ", width, " м");
}

void addSheetLine(ReportLines& lines, int sheetLengthCm, const char* thickness, double sheets,
                  double rounded) {
    // Centimetres become metres through Extended division before rounding back to double, so 250
    // gives 2.5, written with two decimals.
    const double metres = static_cast<double>(static_cast<Extended>(sheetLengthCm) / 100);
    lines.add(fixed(metres, 2), "х1,20x", thickness, " - ", fixed(sheets, 2), " (",
              fixed(rounded, 0), ")");
}

// Slots 10 and 12 hold the 9 mm and 25 mm screw counts and slot 11 the dowels. trailingBlank only
// decides whether the second "cаморез по" line ends with a space.
void addScrewLines(ReportLines& lines, const ResultSlots& slots, bool trailingBlank) {
    lines.add("саморез по");
    lines.add("металлу 9мм ", fixed(slots[10], 0));
    lines.add(trailingBlank ? "cаморез по " : "cаморез по");
    lines.add("металлу 25мм ", fixed(slots[12], 0));
    lines.blank();
    lines.add("Дюб.-шуруп 6*60  ", fixed(slots[11], 0));
}

void addCeilingSizeLine(ReportLines& lines, const std::optional<IrregularGeometry>& irregular,
                        double a, double b) {
    // An irregular ceiling reports its area in square metres; otherwise the two sides a and b in
    // metres.
    if (irregular) {
        lines.add("размер потолка - ", fixed(irregular->area, 2), " (м кв)");
    } else {
        lines.add("размер потолка - ", fixed(a, 2), "x", fixed(b, 2), " (м)");
    }
}

}  // namespace kvarvin
