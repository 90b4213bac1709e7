#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/program_settings.h"
#include "estimate/slot_file.h"

namespace kvarvin {

// Statement numbers: "," as decimal mark, the value taken to 18 significant digits and then
// rounded to `decimals` with halves away from zero (2,125 -> "2,13", 46,5 -> "47").
// Throws Error for infinity and NaN.
std::string formatStatementNumber(double value, int decimals);

// The unit prices of the chosen currency by price record 1..23 (index 0 unused).
using CurrencyPrices = std::array<double, 24>;

// The priced listing of the estimate: every non-zero material with quantity, price and cost,
// then the total with the currency name and `dateTime`. Without prices (`prices` null) it
// lists the quantities and says, before and after them, that the prices are unavailable.
// A quantity or price that is not a number, or a cost or total beyond the double range,
// throws Error: such a statement would show a wrong sum.
std::vector<std::string> BuildEstimateStatement(const SlotValues& estimate,
                                                const CurrencyPrices* prices,
                                                const ProgramSettings& settings,
                                                const std::string& dateTime);

inline constexpr const char* kPricesUnavailable =
    "Цены недоступны: файл цен «strmat kvarvin ri-zede» не найден или повреждён.";

}  // namespace kvarvin
