/*
 * Checks CornerAngleText, which turns two lengths into an angle in degrees written with a decimal
 * comma, and formatTwoDecimals, which builds that text. Valid pairs are compared with fixed
 * answers. Impossible pairs must throw Error carrying the floating point message. The rounding
 * cases pin down how halves and negative results are written.
 */
#include "calc/corner_angle.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/error.h"

namespace kvarvin {
namespace {

// The expected answers fit the angle between two sides of length mark that face a side of length
// diagonal: for 50 and 60, 1 − 3600/5000 = 0.28, and the arccosine of 0.28 is 73.74 degrees.
TEST(CornerAngle, AnswersFromTheTwoMeasurements) {
    const struct {
        double mark;
        double diagonal;
        const char* answer;
    } cases[] = {
        {50, 50, "60,00"},                          // equilateral
        {50, 70.71, "90,00"}, {50, 100, "180,00"},  // the marks on one straight line
        {50, 60, "73,74"},    {50, 0, "0,00"},
        {50, -60, "73,74"},   // only the square of the diagonal counts
        {0.5, 0.6, "73,74"},  // any unit, as long as both share it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mark << " / " << c.diagonal);
        EXPECT_EQ(CornerAngleText(c.mark, c.diagonal), c.answer);
    }
}

// In the same terms, 50 and 101 give a cosine of 1 − 10201/5000 = −1.04, which lies outside [−1,
// 1], and a zero mark divides by zero; both reach the caller as Error with the matching message.
TEST(CornerAngle, ImpossibleMeasurementsFailAsTheArithmeticDoes) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double mark;
        double diagonal;
        const char* message;
    } cases[] = {
        {50, 101, "Invalid floating point operation"},
        {50, 100.000001, "Invalid floating point operation"},
        {0, 0, "Invalid floating point operation"},
        {0, 10, "Floating point division by zero"},
        {inf, 10, "Invalid floating point operation"},
        {50, inf, "Invalid floating point operation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mark << " / " << c.diagonal);
        try {
            const std::string answer = CornerAngleText(c.mark, c.diagonal);
            ADD_FAILURE() << "answered " << answer;
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// 2.675 and 1.005 are stored just below their decimal form, so they round down, while 0.125 is
// exact and goes up to 0,13; a negative value that rounds to zero is written without its sign.
TEST(AnswerPattern, TwoDecimalsHalvesAwayFromZeroOnTheExactValue) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0,00"},
        {0.125, "0,13"},
        {0.625, "0,63"},
        {2.5, "2,50"},
        {2.675, "2,67"},
        {1.005, "1,00"},
        {0.004, "0,00"},
        {0.005, "0,01"},
        {-0.125, "-0,13"},
        {-0.001, "0,00"},
        {89.995, "90,00"},
        {179.999, "180,00"},
        {73.73979529168804, "73,74"},
        {1e20, "100000000000000000000,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatTwoDecimals(c.value), c.text);
    }
    EXPECT_EQ(formatTwoDecimals(3.14159, '.'), "3.14");
}

}  // namespace
}  // namespace kvarvin
