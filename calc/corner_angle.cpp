#include "calc/corner_angle.h"

#include <charconv>
#include <cmath>

#include "core/error.h"

namespace kvarvin {
namespace {

const char* const kInvalidOperation = "Invalid floating point operation";
const char* const kDivisionByZero = "Floating point division by zero";

// 180 / pi, to the digits the answer is scaled with.
constexpr long double kDegreesPerRadian = 57.29577951308232L;

}  // namespace

std::string formatTwoDecimals(double value, char separator) {
    if (!std::isfinite(value))
        throw Error(kInvalidOperation);
    // A double times 100 needs at most 60 significant bits, so the extended product is exact
    // and roundl sees whether the value truly lies on a half.
    const long double hundredths = roundl(static_cast<long double>(value) * 100.0L);
    char digits[400];  // a double times 100 has at most 311 digits
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, fabsl(hundredths),
                                         std::chars_format::fixed, 0);
    std::string text(digits, ec == std::errc() ? end : digits);
    if (text.size() < 3)
        text.insert(0, 3 - text.size(), '0');
    text.insert(text.size() - 2, 1, separator);
    // A value that rounds to zero shows no sign.
    if (hundredths < 0.0L)
        text.insert(0, 1, '-');
    return text;
}

std::string CornerAngleText(double markDistance, double diagonal) {
    // Law of cosines for the isosceles triangle of the two marks and the corner.
    const long double mark = markDistance;
    const long double diag = diagonal;
    const long double numerator = mark * mark + mark * mark - diag * diag;
    const long double denominator = 2.0L * mark * mark;
    if (denominator == 0.0L)
        throw Error(numerator == 0.0L ? kInvalidOperation : kDivisionByZero);
    const long double x = numerator / denominator;
    const long double underRoot = (1.0L + x) * (1.0L - x);
    if (!(underRoot >= 0.0L))  // no such triangle, or a non-finite input
        throw Error(kInvalidOperation);
    const long double radians = atan2l(sqrtl(underRoot), x);
    const double degrees = static_cast<double>(radians * kDegreesPerRadian);
    if (!std::isfinite(degrees))
        throw Error(kInvalidOperation);
    return formatTwoDecimals(degrees);
}

}  // namespace kvarvin
