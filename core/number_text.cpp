#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "core/error.h"

namespace kvarvin {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

}  // namespace

std::optional<double> parseDecimalText(std::string_view text, char separator) {
    const std::string_view s = trimBlanks(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';

    // Rebuild the number in the form std::from_chars reads, which is locale-free.
    std::string canonical;
    std::string digits;  // mantissa digits only, to tell underflow from overflow
    long long pointPosition = -1;
    for (; i < s.size() && (isDigit(s[i]) || s[i] == separator); ++i) {
        if (s[i] == separator) {
            if (pointPosition >= 0)
                return std::nullopt;
            pointPosition = static_cast<long long>(digits.size());
            canonical += '.';
        } else {
            digits += s[i];
            canonical += s[i];
        }
    }
    if (digits.empty())
        return std::nullopt;
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            negativeExponent = s[i++] == '-';
        const std::size_t start = i;
        for (; i < s.size() && isDigit(s[i]); ++i) {
            if (exponent < 100000)
                exponent = exponent * 10 + (s[i] - '0');
        }
        if (i == start)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
        canonical += 'e' + std::to_string(exponent);
    }
    if (i != s.size())
        return std::nullopt;

    double value = 0.0;
    const auto [end, ec] = std::from_chars(canonical.data(), canonical.data() + canonical.size(),
                                           value, std::chars_format::general);
    if (end != canonical.data() + canonical.size())
        return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Out of range either way: too small reads as zero, too large is not a number we take.
        const std::size_t firstNonZero = digits.find_first_not_of('0');
        if (firstNonZero == std::string::npos) {
            value = 0.0;
        } else {
            const long long integerDigits =
                pointPosition >= 0 ? pointPosition : static_cast<long long>(digits.size());
            const long long magnitude =
                exponent + integerDigits - static_cast<long long>(firstNonZero);
            if (magnitude > 0)
                return std::nullopt;
            value = 0.0;
        }
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    if (!std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

double parseMeasurementText(std::string_view text) {
    std::string converted(text);
    for (char& c : converted) {
        if (c == '.')
            c = ',';
    }
    if (const auto value = parseDecimalText(converted, ','))
        return *value;
    throw Error("'" + converted + "' is not a valid floating point value");
}

std::optional<std::int32_t> parseIntegerText(std::string_view text) {
    std::string_view s = text;
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    if (!s.empty() && s.front() == '$') {
        base = 16;
        s.remove_prefix(1);
    } else if (s.size() > 1 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    if (s.empty())
        return std::nullopt;
    std::uint64_t magnitude = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude, base);
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    if (base == 16) {
        // Hexadecimal is a bit pattern: $FFFFFFFF is -1, as colours are written.
        if (magnitude > 0xFFFFFFFFull)
            return std::nullopt;
        const auto bits = static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
        return negative ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(bits)) : bits;
    }
    const std::int64_t signedValue =
        negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    if (magnitude > 0x80000000ull || signedValue < std::numeric_limits<std::int32_t>::min() ||
        signedValue > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(signedValue);
}

std::int32_t parseIntegerFieldText(std::string_view text) {
    std::string converted(text);
    for (char& c : converted) {
        if (c == '.')
            c = ',';
    }
    // Only decimal digits after the blanks and the sign; the hexadecimal forms the settings
    // file takes for colours are not a length.
    const std::size_t start = converted.find_first_not_of(' ');
    std::size_t digits = start == std::string::npos ? converted.size() : start;
    if (digits < converted.size() && (converted[digits] == '+' || converted[digits] == '-'))
        ++digits;
    const bool decimal = digits < converted.size() &&
                         converted.find_first_not_of("0123456789", digits) == std::string::npos;
    if (decimal) {
        if (const auto value = parseIntegerText(converted))
            return *value;
    }
    throw Error("'" + converted + "' is not a valid integer value");
}

namespace {

// Sizes are typed with at most three decimals: their shortest text is found by trying one,
// two and three decimals and reading each back, which is much quicker than the general search.
bool shortDecimalText(double value, std::string& text) {
    // Below 1e4 the fixed form is never longer than the exponent form, which wins above.
    if (!std::isfinite(value) || value == 0 || std::fabs(value) >= 1e4 || std::fabs(value) < 1e-3) {
        return false;
    }
    // At a power of two the interval that reads back is narrower below; leave it to the
    // general search.
    int exponent = 0;
    if (std::frexp(std::fabs(value), &exponent) == 0.5)
        return false;
    const double magnitude = std::fabs(value);
    const long double halfUlp =
        static_cast<long double>(std::nextafter(magnitude, 2 * magnitude) - magnitude) / 2;
    static constexpr long double kScale[] = {1.0L, 10.0L, 100.0L, 1000.0L};
    for (int decimals = 0; decimals <= 3; ++decimals) {
        // Both products and the difference are exact in extended precision, so the test
        // "the decimal lies within half an ulp of the value" is exact too.
        const long double scaled = static_cast<long double>(magnitude) * kScale[decimals];
        const auto units = static_cast<unsigned long long>(scaled + 0.5L);
        const long double distance = fabsl(scaled - static_cast<long double>(units));
        const long double limit = halfUlp * kScale[decimals];
        if (distance > limit)
            continue;
        if (distance == limit)
            return false;  // a tie: let the general search decide
        char buffer[32];
        char* p = buffer + sizeof buffer;
        auto rest = units;
        for (int i = 0; i < decimals; ++i, rest /= 10)
            *--p = static_cast<char>('0' + rest % 10);
        if (decimals > 0)
            *--p = '.';
        do {
            *--p = static_cast<char>('0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
        if (value < 0)
            *--p = '-';
        text.assign(p, buffer + sizeof buffer);
        return true;
    }
    return false;
}

}  // namespace

std::string formatShortest(double value, char separator) {
    std::string text;
    if (!shortDecimalText(value, text)) {
        char buffer[64];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
        text.assign(buffer, ec == std::errc() ? end : buffer);
    }
    for (char& c : text) {
        if (c == '.')
            c = separator;
    }
    return text;
}

std::string echoText(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size() && characters < count; ++characters) {
        // A lead byte takes up to three continuation bytes with it; any other byte stands alone.
        const bool lead = static_cast<unsigned char>(text[end]) >= 0xC0;
        ++end;
        for (int more = 0; lead && more < 3 && end < text.size() &&
                           (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80;
             ++more)
            ++end;
    }
    std::string out(text.substr(0, end));
    if (end < text.size())
        out += "…";
    return out;
}

}  // namespace kvarvin
