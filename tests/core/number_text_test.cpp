/*
 * Checks the text-to-number and number-to-text helpers: measurement fields that take a point or a
 * comma, settings lines that take only the comma, 32-bit integers in decimal or hex, whole-number
 * input fields, the shortest round-trip form of a double, and the shortened echo of typed text.
 * Rejected input must throw Error whose message quotes the text with any point already turned into
 * a comma.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "calc/measurement_inputs.h"
#include "core/error.h"

namespace kvarvin {
namespace {

struct Accepted {
    const char* text;
    double value;
};

// Spaces around the number, a leading sign, a missing digit on either side of the separator and an
// exponent are all accepted; 1e-400 underflows to zero and is taken, while 1e400 overflows and is
// refused below.
TEST(MeasurementText, AcceptsPointAndCommaAlike) {
    const Accepted cases[] = {
        {"3.5", 3.5},     {"3,5", 3.5},     {"2.6", 2.6},
        {" 4 ", 4.0},     {"-1,25", -1.25}, {"+7", 7.0},
        {",5", 0.5},      {"5,", 5.0},      {"1e3", 1000.0},
        {"2,5E-1", 0.25}, {"0", 0.0},       {"1e-400", 0.0},
        {"0.1", 0.1},     {"000012", 12.0}, {"1,7976931348623157e308", 1.7976931348623157e308},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseMeasurementText(c.text), c.value);
    }
}

// The message shows the text after each point has become a comma, so "3.5.1" is reported as
// '3,5,1'.
TEST(MeasurementText, RejectsWhatIsNotANumberWithTheConvertedText) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"3.5.1", "'3,5,1' is not a valid floating point value"},
        {"2,,5", "'2,,5' is not a valid floating point value"},
        {"abc", "'abc' is not a valid floating point value"},
        {"-", "'-' is not a valid floating point value"},
        {",", "',' is not a valid floating point value"},
        {"inf", "'inf' is not a valid floating point value"},
        {"nan", "'nan' is not a valid floating point value"},
        {"0x10", "'0x10' is not a valid floating point value"},
        {"1e", "'1e' is not a valid floating point value"},
        {"1e400", "'1e400' is not a valid floating point value"},
        {"1 2", "'1 2' is not a valid floating point value"},
        {"2,6м", "'2,6м' is not a valid floating point value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parseMeasurementText(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// Only a truly empty field means zero; a field holding a single space goes to the parser and fails
// there.
TEST(MeasurementText, EmptyFieldIsZero) {
    EXPECT_EQ(ReadMeasurementField(""), 0.0);
    EXPECT_EQ(ReadMeasurementField("2.6"), 2.6);
    EXPECT_THROW(ReadMeasurementField(" "), Error);
}

TEST(DecimalText, SettingsLinesTakeOnlyTheComma) {
    EXPECT_EQ(parseDecimalText("2,10", ','), 2.1);
    EXPECT_FALSE(parseDecimalText("2.10", ','));
    EXPECT_FALSE(parseDecimalText("", ','));
}

// Leading spaces are skipped but trailing ones are not; hex after $ or 0x is read as 32 bits, so
// $FFFFFFFF becomes -1, while decimal 2147483648 and $1FFFFFFFF fall outside and give no value.
TEST(IntegerText, ReadsDecimalAndHexWithin32Bits) {
    EXPECT_EQ(parseIntegerText("250"), 250);
    EXPECT_EQ(parseIntegerText(" -7"), -7);
    EXPECT_EQ(parseIntegerText("$FBD1C4"), 0xFBD1C4);
    EXPECT_EQ(parseIntegerText("0x10"), 16);
    EXPECT_EQ(parseIntegerText("$FFFFFFFF"), -1);
    EXPECT_EQ(parseIntegerText("2147483647"), 2147483647);
    EXPECT_EQ(parseIntegerText("-2147483648"), std::numeric_limits<std::int32_t>::min());
    for (const char* bad : {"", "yes", "2,5", "2.5", "2147483648", "12 ", "$", "$1FFFFFFFF"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parseIntegerText(bad));
    }
}

// Unlike parseIntegerText, hex, exponents and fractions are refused, and the refusal is an Error
// rather than an empty result.
TEST(IntegerFieldText, TakesWholeDecimalNumbersOnlyAndNamesTheConvertedText) {
    EXPECT_EQ(parseIntegerFieldText("300"), 300);
    EXPECT_EQ(parseIntegerFieldText(" -5"), -5);
    EXPECT_EQ(parseIntegerFieldText("+007"), 7);
    const struct {
        const char* text;
        const char* message;
    } refused[] = {
        {"2,5", "'2,5' is not a valid integer value"},
        {"2.5", "'2,5' is not a valid integer value"},
        {"abc", "'abc' is not a valid integer value"},
        {"1e3", "'1e3' is not a valid integer value"},
        {"$10", "'$10' is not a valid integer value"},
        {"0x10", "'0x10' is not a valid integer value"},
        {"-", "'-' is not a valid integer value"},
        {" ", "' ' is not a valid integer value"},
        {"12 ", "'12 ' is not a valid integer value"},
        {"2147483648", "'2147483648' is not a valid integer value"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.text);
        try {
            parseIntegerFieldText(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(ShortestText, WritesTheShortestTextThatReadsBack) {
    EXPECT_EQ(formatShortest(2.1), "2,1");
    EXPECT_EQ(formatShortest(10.0), "10");
    EXPECT_EQ(formatShortest(0.02), "0,02");
    EXPECT_EQ(formatShortest(0.1 + 0.2), "0,30000000000000004");
    EXPECT_EQ(formatShortest(7.17, '.'), "7.17");
    // Each of these values must read back exactly through the comma parser, down to the smallest
    // subnormal.
    for (double v : {1e20, 1e-5, 123456.789, -0.45, 5e-324}) {
        EXPECT_EQ(parseDecimalText(formatShortest(v), ','), v);
    }
    // The quick path for typed sizes gives exactly what the general shortest form gives.
    auto general = [](double v) {
        char buffer[64];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
        std::string text(buffer, end);
        for (char& c : text)
            c = c == '.' ? ',' : c;
        return text;
    };
    // k takes 5715 values from −20000 to 19998, and each becomes seven doubles, so about forty
    // thousand sizes are compared with std::to_chars; ASSERT stops at the first mismatch instead
    // of flooding the log.
    for (int k = -20000; k <= 20000; k += 7) {
        for (double v : {k / 1000.0, k / 100.0, k / 10.0, k * 1.1, k / 3.0, k * 1e10, k / 1e4}) {
            ASSERT_EQ(formatShortest(v), general(v)) << v;
        }
    }
}

// The limit is 40 characters counted as UTF-8 sequences; in the case with a lead byte before 100
// continuation bytes, the lead takes three of them, and 39 stray ones follow as one character
// each, giving 40 before the ellipsis.
TEST(EchoText, AtMostTheFirstCharactersAndAMarkWhenCut) {
    const std::string cyrillic40 = [] {
        std::string s;
        for (int i = 0; i < 40; ++i)
            s += "ж";
        return s;
    }();
    const struct {
        const char* what;
        std::string text;
        std::string echo;
    } cases[] = {
        {"short", "abc", "abc"},
        {"exactly 40", std::string(40, 'a'), std::string(40, 'a')},
        {"41", std::string(41, 'a'), std::string(40, 'a') + "…"},
        {"Cyrillic counts characters, not bytes", cyrillic40 + "ж", cyrillic40 + "…"},
        {"a character is never cut", std::string(39, 'a') + "ж€z", std::string(39, 'a') + "ж…"},
        {"stray continuation bytes count one each", std::string(1000, '\x80'),
         std::string(40, '\x80') + "…"},
        {"a lead byte takes at most three more", "\xF0" + std::string(100, '\x80'),
         "\xF0" + std::string(3 + 39, '\x80') + "…"},
        {"empty", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(echoText(c.text), c.echo) << c.what;
}

}  // namespace
}  // namespace kvarvin
