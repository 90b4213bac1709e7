#include "calc/calculation_common.h"

#include <algorithm>
#include <cmath>

#include "calc/number_text.h"
#include "calc/report_text.h"

namespace kvarvin {

void requirePositiveSetting(int value, const char* message) {
    if (value <= 0)
        throw CalculationStopped(message);
}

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
    return formatShortest(value, ',');
}

void addSheetLine(ReportLines& lines, int sheetLengthCm, const char* thickness, double sheets,
                  double rounded) {
    const double metres = static_cast<double>(static_cast<Extended>(sheetLengthCm) / 100);
    lines.add({fixed(metres, 2), "х1,20x", thickness, " - ", fixed(sheets, 2), " (",
               fixed(rounded, 0), ")"});
}

void addCeilingSizeLine(ReportLines& lines, const std::optional<IrregularGeometry>& irregular,
                        double a, double b) {
    if (irregular) {
        lines.add({"размер потолка - ", fixed(irregular->area, 2), " (м кв)"});
    } else {
        lines.add({"размер потолка - ", fixed(a, 2), "x", fixed(b, 2), " (м)"});
    }
}

}  // namespace kvarvin
