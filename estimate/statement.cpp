/*
 * Builds the estimate statement's text lines from the estimate's slots and, when given, the
 * prices. formatStatementNumber turns a double into text with a decimal comma, rounding halves
 * away from zero, by working on its 18 significant decimal digits as a string.
 * BuildEstimateStatement walks kItems in order, formats each non-zero quantity and prices it. It
 * adds each cost to a total in extended precision and ends with the total and dateTime. Without
 * prices it lists quantities only and says prices are unavailable both before the items and at the
 * end.
 */
#include "estimate/statement.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "calc/counting.h"
#include "core/error.h"

namespace kvarvin {
namespace {

// How an item shows its quantity, price and cost, and whether its price is per 100 pieces.
struct ItemFormat {
    // Decimals shown for the quantity, the unit price and the cost.
    int quantity, price, cost;
    bool perHundred;
};
constexpr ItemFormat kProfile{0, 2, 2, false};
constexpr ItemFormat kScrew9{0, 1, 1, true};
constexpr ItemFormat kPerHundred{0, 2, 2, true};
constexpr ItemFormat kFloor{0, 2, 1, false};
constexpr ItemFormat kGrid{0, 1, 1, false};
constexpr ItemFormat kGridPerHundred{0, 1, 1, true};

enum class Sheet { No, Ceiling, Wall };

struct Item {
    // The slot indexes the estimate and priceRecord the price list; they differ, e.g. slot 5
    // (ceiling sheets) is priced from record 7.
    int slot;
    int priceRecord;
    const char* secondLabel;  // the first currency's label where it differs, else null
    const char* firstLabel;
    ItemFormat format;
    Sheet sheet = Sheet::No;
};

// The statement's items in their fixed order.
const Item kItems[] = {
    {1, 1, "профиль cd60(3м) ", "профиль cd60/3м/ ", kProfile},
    {2, 2, "профиль cd60(4м) ", "профиль cd60/4м/ ", kProfile},
    {3, 3, "профиль ud27(3м) ", "профиль ud27/3м/ ", kProfile},
    {4, 4, "профиль ud27(4м) ", "профиль ud27/4м/ ", kProfile},
    {22, 20, "профиль cw(3м) ", "профиль cw/3м/ ", kProfile},
    {23, 21, "профиль cw(4м) ", "профиль cw/4м/ ", kProfile},
    {24, 22, "профиль uw(3м) ", "профиль uw/3м/ ", kProfile},
    {25, 23, "профиль uw(4м) ", "профиль uw/4м/ ", kProfile},
    {5, 7, "гипс-н потол. ", "гипс-н потол. ", kProfile, Sheet::Ceiling},
    {7, 6, "Гипс-н стенов./12мм/", "гипс-н стенов. ", kProfile, Sheet::Wall},
    {9, 5, "подвесы es ", "подвесы es ", kProfile},
    {10, 8, "саморезы 9мм ", "саморезы 9мм ", kScrew9},
    {11, 11, "дюб.-шур. 6x60мм ", "дюб.-шур. 6x60мм ", kPerHundred},
    {12, 9, "саморезы 25мм ", "саморезы 25мм ", kPerHundred},
    {13, 18, "самовыравн. пол ", "самовыравн. пол ", kFloor},
    {14, 10, "соединен. краб ", "соединен. краб ", kProfile},
    {15, 12, "армстр. старт. уг.", "армстр. старт. уг.", kGrid},
    {16, 19, "армстр. плиты ", "армстр. плиты ", kGrid},
    {17, 16, "армстр. несущ. проф.", "армстр. несущ. проф.", kGrid},
    {18, 13, "армстр. L1.2 проф.", "армстр. L1.2 проф.", kGrid},
    {19, 14, "армстр. L0.6 проф.", "армстр. L0.6 проф.", kGrid},
    {20, 17, "армстр. подвес S3. ", "армстр. подвес S3. ", kGrid},
    {21, 15, "армстр. саморез 55мм.", "армстр. саморез 55мм.", kGridPerHundred},
};

// Adds one to the decimal digits in `digits` (no sign, no point), carrying to the left.
void incrementDigits(std::string& digits) {
    // Walks from the rightmost digit. Example "199" becomes "200"; "99" becomes "00" and then
    // "100" by the insert.
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::string formatStatementNumber(double value, int decimals) {
    // A figure that is not a number has no text: printing it as 0 would pass for a sum.
    if (!std::isfinite(value))
        throw Error("Смета не подсчитана: число в ней слишком велико.");
    // 18 significant digits: d.ddddddddddddddddde±x.
    char buffer[64];
    // Scientific with 17 digits after the point gives 18 significant digits. The absolute value is
    // used; the sign is added at the end.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                         std::chars_format::scientific, 17);
    const std::string text(buffer, ec == std::errc() ? end : buffer);
    const std::size_t e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    // Removes the decimal point, leaving the 18 digits as one string.
    const std::string mantissa = text.substr(0, 1) + text.substr(2, e - 2);  // 18 digits
    // The digits as an integer count of 10^(exponent - 17); keep those down to 10^-decimals.
    const int shift = exponent - 17 + decimals;  // digits to append (>0) or to drop (<0)
    std::string digits;
    if (shift >= 0) {
        digits = mantissa + std::string(static_cast<std::size_t>(shift), '0');
    } else {
        const int drop = -shift;
        // Dropping exactly all 18 digits still rounds on the first one. Example 0.005 with 2
        // decimals: shift -18, digits "0", then '5' rounds up, giving "0,01".
        if (drop > static_cast<int>(mantissa.size())) {
            digits = "0";
        } else {
            digits = mantissa.substr(0, mantissa.size() - static_cast<std::size_t>(drop));
            if (digits.empty())
                digits = "0";
            // Only the first dropped digit decides; the sign was removed, so halves go away from
            // zero for negatives too.
            if (mantissa[mantissa.size() - static_cast<std::size_t>(drop)] >= '5')
                incrementDigits(digits);
        }
    }
    while (digits.size() < static_cast<std::size_t>(decimals) + 1)
        digits.insert(digits.begin(), '0');
    std::string out = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    // Strips leading zeros from the integer part but keeps at least one digit.
    out.erase(0, std::min(out.find_first_not_of('0'), out.size() - 1));
    if (decimals > 0)
        out += ',' + digits.substr(digits.size() - static_cast<std::size_t>(decimals));
    // A negative value that rounds to zero shows without a sign, e.g. -0.001 with 2 decimals gives
    // "0,00".
    const bool zero = out.find_first_not_of("0,") == std::string::npos;
    return (value < 0 && !zero ? "-" : "") + out;
}

std::vector<std::string> BuildEstimateStatement(const SlotValues& estimate,
                                                const CurrencyPrices* prices,
                                                const ProgramSettings& settings,
                                                const std::string& dateTime) {
    const bool first = settings.useFirstCurrency;
    const std::string& currency = first ? settings.currencyName1 : settings.currencyName2;
    // Centimetres to metres, e.g. 250 gives "2,50", so the ceiling label ends "2,50x1,20x9 мм".
    const std::string sheetLength = formatStatementNumber(
        static_cast<double>(static_cast<Extended>(settings.sheetLengthCm) / 100), 2);
    std::vector<std::string> lines = {"Кварвин", " ", "Общий итог /смета/", " "};
    // A missing price list is said before the items too, where it cannot be missed.
    if (prices == nullptr) {
        lines.push_back(kPricesUnavailable);
        lines.push_back(" ");
    }
    double total = 0.0;
    bool firstItem = true;
    for (const Item& item : kItems) {
        std::string label = first ? item.firstLabel : item.secondLabel;
        if (item.sheet == Sheet::Ceiling)
            label += sheetLength + "x1,20x9 мм";
        if (item.sheet == Sheet::Wall)
            label += sheetLength + "x1,20x12 мм";
        const double q = estimate[item.slot];
        if (!std::isfinite(q))
            throw Error("Смета не подсчитана: количество «" + label + "» не число.");
        const bool sheets = item.sheet != Sheet::No;
        // With roundSheetsInEstimate == 1, sheet counts are rounded up, e.g. 3.2 to 4; that
        // rounded number is both shown and priced. Unrounded sheets show 2 decimals; every other
        // item uses its format, which is 0.
        const bool rounded = sheets && settings.roundSheetsInEstimate == 1;
        const double shown = rounded ? static_cast<double>(Ceil(q)) : q;
        const int quantityDecimals = sheets && !rounded ? 2 : item.format.quantity;
        const std::string quantity = formatStatementNumber(shown, quantityDecimals);
        // A zero quantity prints nothing, but with prices its price is still checked and its zero
        // cost added.
        const bool listed = q != 0;
        // The first currency's listing starts right under the heading.
        if (listed && !(first && firstItem))
            lines.push_back(" ");
        // firstItem turns false after the first entry of kItems whether listed or not, so the
        // missing blank line only happens when slot 1 is listed.
        firstItem = false;
        if (prices == nullptr) {
            if (listed) {
                lines.push_back(label);
                lines.push_back(quantity);
            }
            continue;
        }
        const double p = (*prices)[item.priceRecord];
        // Per-hundred items divide by 100. Example: 250 pieces at 120 per hundred cost 300.
        const double cost = item.format.perHundred ? static_cast<Extended>(shown) * p / 100
                                                   : static_cast<Extended>(shown) * p;
        if (!std::isfinite(p))
            throw Error("Смета не подсчитана: цена «" + label + "» не число.");
        if (!std::isfinite(cost)) {
            throw Error("Смета не подсчитана: стоимость «" + label +
                        "» слишком велика. Проверьте цену и количество.");
        }
        // Each running sum is taken in extended precision and rounded back to double.
        total = static_cast<Extended>(total) + cost;
        if (!std::isfinite(total))
            throw Error("Смета не подсчитана: общий итог слишком велик. Проверьте цены.");
        if (!listed)
            continue;
        lines.push_back(label);
        // Example: quantity 4 at 150 gives "4 (4*150,00) = 600,00" followed by the currency name.
        lines.push_back(quantity + " (" + quantity + "*" +
                        formatStatementNumber(p, item.format.price) +
                        ") = " + formatStatementNumber(cost, item.format.cost) + " " + currency);
    }
    lines.push_back(" ");
    lines.push_back("----------------");
    // Without prices the statement ends on the notice, with no total.
    if (prices == nullptr) {
        lines.push_back(kPricesUnavailable);
        return lines;
    }
    lines.push_back("Общий итог ");
    lines.push_back(" ");
    lines.push_back(formatStatementNumber(total, 2) + " " + currency + " " + dateTime);
    return lines;
}

}  // namespace kvarvin
