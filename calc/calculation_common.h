#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "calc/counting.h"
#include "calc/report_text.h"
#include "calc/results.h"
#include "core/program_settings.h"

namespace kvarvin {

// The settings a calculation divides by; a value of 0 or below stops it with `message`.
void requirePositiveSetting(int value, const char* message);
inline constexpr const char* kSheetLengthNotSet =
    "Длина листа гипсокартона в настройках должна быть больше нуля.\n"
    "Исправьте её в настройках расчетов (зелёная шестеренка) и нажмите «Итог» снова.";
inline constexpr const char* kCeilingHangerStepNotSet =
    "Расстояние между подвесами на потолке в настройках должно быть больше нуля.\n"
    "Исправьте его в настройках расчетов (зелёная шестеренка) и нажмите «Итог» снова.";
inline constexpr const char* kWallHangerStepNotSet =
    "Расстояние между подвесами на стенах в настройках должно быть больше нуля.\n"
    "Исправьте его в настройках расчетов (зелёная шестеренка) и нажмите «Итог» снова.";
inline constexpr const char* kGridMainProfileNotSet =
    "Длина основного профиля потолка Армстронг в настройках должна быть больше нуля.\n"
    "Исправьте её в настройках потолка Армстронг и нажмите «Итог» снова.";

// A run whose figures overflow (sizes such as 1e300) must not reach a report or a slot.
void requireFiniteOutput(const CalculationOutput& output, std::initializer_list<double> more = {});

// The zero-dimension rule: every reported quantity is 0 when a plan side is 0.
inline double zeroIf(bool zeroDimension, double value) {
    return zeroDimension ? 0.0 : value;
}

// Numbers in the scheme labels: shortest form with the decimal comma, whole numbers in full.
std::string schemeNumber(double value);
// A scheme label: `prefix`, the number, `suffix` ("h = 2,6 м", "14 шт x4м").
std::string schemeLabel(std::string_view prefix, double value, std::string_view suffix);
// The plan's sizes on the scheme: Label2 and Label4 above the plan, the height and the two
// wall lengths below it.
void setSchemeSizes(SchemeValues& scheme, double length, double width, double height);

// "2.50х1,20x9мм - 6.67 (7)": sheet length in metres, the Cyrillic х before 1,20.
void addSheetLine(ReportLines& lines, int sheetLengthCm, const char* thickness, double sheets,
                  double rounded);

// The closing block of the drywall reports from the 9 mm screws to the dowel-screws, their
// counts taken from the slots 10, 12 and 11. The ceiling writes its second "cаморез по"
// (with a Latin c) without the trailing blank the room and wall reports have.
void addScrewLines(ReportLines& lines, const ResultSlots& slots, bool trailingBlank);

// "размер потолка - 5.00x4.00 (м)", or the area of an irregular room in square metres.
void addCeilingSizeLine(ReportLines& lines, const std::optional<IrregularGeometry>& irregular,
                        double a, double b);

}  // namespace kvarvin
