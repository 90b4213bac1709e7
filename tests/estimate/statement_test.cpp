/*
 * Tests the estimate statement: formatStatementNumber writes numbers with a decimal comma, and
 * BuildEstimateStatement turns slot quantities and the chosen currency's prices into text lines.
 * Lines are compared whole, so labels, blank lines and the trailing timestamp all matter. A
 * quantity, price, cost or total that is not finite must throw an Error starting with a fixed
 * prefix instead of printing.
 */
#include "estimate/statement.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/error.h"

namespace kvarvin {
namespace {

// The time is passed in, so the output is fixed; it is appended after a space to the total line.
const std::string kWhen = "17.03.2023 14:05:09";

TEST(StatementNumbers, HalvesAwayFromZeroFromEighteenDigits) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {2.125, 2, "2,13"},
        {46.5, 0, "47"},
        {-46.5, 0, "-47"},
        {150, 2, "150,00"},
        {1800, 2, "1800,00"},
        {2.675, 2, "2,67"},
        {1.005, 2, "1,00"},
        {0.5, 0, "1"},
        {0.05, 1, "0,1"},
        {9.2, 2, "9,20"},
        {0, 2, "0,00"},
        {-0.001, 2, "0,00"},
        {12, 0, "12"},
        {36, 2, "36,00"},
        {0.004999, 2, "0,00"},
        {99.995, 2, "100,00"},
        {1e20, 0, "100000000000000000000"},
        {1234567.891, 1, "1234567,9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatStatementNumber(c.value, c.decimals), c.text) << c.value;
}

// Records not listed keep price zero.
CurrencyPrices pricesOf(std::initializer_list<std::pair<int, double>> entries) {
    CurrencyPrices p{};
    for (const auto& [record, price] : entries)
        p[record] = price;
    return p;
}

ProgramSettings secondCurrency() {
    ProgramSettings s;
    s.useFirstCurrency = false;
    return s;
}

TEST(Statement, AllZeroEstimateIsTheHeaderAndAZeroTotal) {
    const CurrencyPrices prices = pricesOf({{1, 150}});
    // An all-zero estimate has no item lines, only the header, divider and a total of 0,00
    // followed by the time.
    EXPECT_EQ(BuildEstimateStatement(SlotValues{}, &prices, ProgramSettings{}, kWhen),
              (std::vector<std::string>{"Кварвин", " ", "Общий итог /смета/", " ", " ",
                                        "----------------", "Общий итог ", " ",
                                        "0,00 рос руб " + kWhen}));
}

TEST(Statement, LinesOfBothCurrencies) {
    SlotValues e{};
    e[1] = 12;
    // Slot 11 is priced per hundred: 45 / 100 * 80 = 36,00.
    e[11] = 45;
    const CurrencyPrices prices = pricesOf({{1, 150}, {11, 80}});
    EXPECT_EQ(BuildEstimateStatement(e, &prices, secondCurrency(), kWhen),
              (std::vector<std::string>{"Кварвин", " ", "Общий итог /смета/", " ", " ",
                                        "профиль cd60(3м) ", "12 (12*150,00) = 1800,00 укр грн",
                                        " ", "дюб.-шур. 6x60мм ", "45 (45*80,00) = 36,00 укр грн",
                                        " ", "----------------", "Общий итог ", " ",
                                        "1836,00 укр грн " + kWhen}));
    // The first currency has its own labels and one blank line less before the first item.
    const auto first = BuildEstimateStatement(e, &prices, ProgramSettings{}, kWhen);
    EXPECT_EQ(first[3], " ");
    EXPECT_EQ(first[4], "профиль cd60/3м/ ");
    EXPECT_EQ(first[5], "12 (12*150,00) = 1800,00 рос руб");
}

TEST(Statement, SheetsRoundedOrNot) {
    SlotValues e{};
    e[5] = 9.2;
    // Slot 5 is priced from record 7 and slot 7 from record 6: 9.2 * 300 + (-2.5) * 100 = 2510.
    e[7] = -2.5;  // subtracted more than added: shown and priced as negative
    const CurrencyPrices prices = pricesOf({{7, 300}, {6, 100}});
    ProgramSettings s = secondCurrency();
    // The sheet length appears in the item label as metres, here 3,00.
    s.sheetLengthCm = 300;
    auto off = BuildEstimateStatement(e, &prices, s, kWhen);
    EXPECT_EQ(off[5], "гипс-н потол. 3,00x1,20x9 мм");
    EXPECT_EQ(off[6], "9,20 (9,20*300,00) = 2760,00 укр грн");
    EXPECT_EQ(off[8], "Гипс-н стенов./12мм/3,00x1,20x12 мм");
    EXPECT_EQ(off[9], "-2,50 (-2,50*100,00) = -250,00 укр грн");
    EXPECT_EQ(off.back(), "2510,00 укр грн " + kWhen);
    // With rounding on, 9.2 becomes 10 and -2.5 becomes -2, both the next whole number up, giving
    // 3000 - 200 = 2800.
    s.roundSheetsInEstimate = 1;
    const auto on = BuildEstimateStatement(e, &prices, s, kWhen);
    EXPECT_EQ(on[6], "10 (10*300,00) = 3000,00 укр грн");
    EXPECT_EQ(on[9], "-2 (-2*100,00) = -200,00 укр грн");
    EXPECT_EQ(on.back(), "2800,00 укр грн " + kWhen);
}

TEST(Statement, PerHundredAndOneDecimalItems) {
    SlotValues e{};
    e[10] = 1025.2;  // 9 mm screws, per 100, one decimal
    e[21] = 22;      // 55 mm screws, per 100
    e[13] = 3;       // floor compound: price two decimals, cost one
    const CurrencyPrices prices = pricesOf({{8, 61.25}, {15, 250}, {18, 450.55}});
    const auto lines = BuildEstimateStatement(e, &prices, secondCurrency(), kWhen);
    // 1025.2 / 100 * 61.25 = 627.935, shown as 627,9, while the quantity is shown whole and the
    // price with one decimal.
    EXPECT_EQ(lines[6], "1025 (1025*61,3) = 627,9 укр грн");  // the cost uses 1025.2
    EXPECT_EQ(lines[9], "3 (3*450,55) = 1351,7 укр грн");
    EXPECT_EQ(lines[12], "22 (22*250,0) = 55,0 укр грн");
}

TEST(Statement, WithoutPricesItListsQuantitiesAndSaysSo) {
    SlotValues e{};
    e[16] = 61;
    // A null price list drops all costs and the total.
    const auto lines = BuildEstimateStatement(e, nullptr, secondCurrency(), kWhen);
    // Said first, above the items, where it cannot be missed, and again at the end.
    EXPECT_EQ(lines, (std::vector<std::string>{"Кварвин", " ", "Общий итог /смета/", " ",
                                               kPricesUnavailable, " ", " ", "армстр. плиты ", "61",
                                               " ", "----------------", kPricesUnavailable}));
}

// The message BuildEstimateStatement throws, or "" when it builds.
std::string statementError(const SlotValues& e, const CurrencyPrices& prices) {
    try {
        BuildEstimateStatement(e, &prices, ProgramSettings{}, kWhen);
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

TEST(Statement, AFigureThatIsNotANumberIsReportedNeverPrintedAsZero) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        int slot;
        double quantity;
        int record;
        double price;
        const char* message;
    } cases[] = {
        {"infinite quantity", 1, inf, 1, 150, "количество «профиль cd60/3м/ » не число"},
        {"NaN quantity", 12, nan, 9, 10, "количество «саморезы 25мм » не число"},
        {"NaN price", 1, 12, 1, nan, "цена «профиль cd60/3м/ » не число"},
        // A NaN price counts even where nothing is bought: the total would be NaN.
        {"NaN price of an empty item", 1, 12, 2, nan, "цена «профиль cd60/4м/ » не число"},
        {"product overflows", 1, 1e10, 1, 1e300, "стоимость «профиль cd60/3м/ » слишком велика"},
        {"negative overflow", 1, -1e10, 1, 1e300, "стоимость «профиль cd60/3м/ » слишком велика"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SlotValues e{};
        e[c.slot] = c.quantity;
        CurrencyPrices prices{};
        prices[c.record] = c.price;
        const std::string message = statementError(e, prices);
        // rfind at position 0 tests that the message starts with the prefix.
        EXPECT_EQ(message.rfind("Смета не подсчитана: ", 0), 0u) << message;
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
    // Two costs that fit, whose sum does not.
    SlotValues big{};
    // Each product stays finite near the top of the double range, while their sum goes past it.
    big[1] = big[9] = 1e300;
    CurrencyPrices dear{};
    dear[1] = dear[5] = 1e8;
    EXPECT_NE(statementError(big, dear).find("общий итог слишком велик"), std::string::npos);

    // The limits of the price window and a large estimate are far from overflowing.
    SlotValues e{};
    e[12] = 1e9;
    CurrencyPrices prices{};
    // Slot 12 is priced from record 9.
    prices[9] = 1e9;
    EXPECT_EQ(statementError(e, prices), "");
    // Unlike priceText, which prints NAN and INF, formatStatementNumber refuses non-finite values.
    EXPECT_THROW(formatStatementNumber(inf, 2), Error);
    EXPECT_THROW(formatStatementNumber(nan, 0), Error);
}

}  // namespace
}  // namespace kvarvin
