#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/program_folders.h"

namespace kvarvin {

// The price list: records of 24 bytes, record n at byte 24n. Record 0 is unused and records
// 1-23 hold one unit price in each of the two currencies. The program only opens the file, it
// never creates it: it is shipped beside the program.
inline constexpr int kPricedMaterialCount = 23;
inline constexpr std::size_t kPriceRecordSize = 24;
inline constexpr std::size_t kPriceListMinimumSize = (kPricedMaterialCount + 1) * kPriceRecordSize;

struct PriceRecord {
    double secondCurrency;         // bytes 0-7, little-endian IEEE 754
    double firstCurrency;          // bytes 8-15
    std::array<char, 8> reserved;  // bytes 16-23, kept exactly as read
};

// Indexed by record number; element 0 is the unused record.
using PriceList = std::array<PriceRecord, kPricedMaterialCount + 1>;

inline double priceIn(const PriceRecord& record, bool firstCurrency) {
    return firstCurrency ? record.firstCurrency : record.secondCurrency;
}

// The whole price list. A missing, unreadable or short file (fewer than 24 records) throws
// Error; there is never a partial result.
PriceList readPriceList(const std::filesystem::path& folder);
// The same for a price list file named in full; the error names it as given.
PriceList readPriceListFile(const std::filesystem::path& file);

// The records (1-23) whose price in one currency is not a number: infinity or NaN.
std::vector<int> nonFinitePrices(const PriceList& list, bool firstCurrency);
// "Файл цен «…» повреждён: …": the file and the materials whose prices are not numbers.
std::string damagedPricesMessage(const std::string& fileName, const std::vector<int>& records);

// The prices of one currency by record (index 0 unused), for pricing the estimate. A file that
// cannot be read, or whose prices in that currency are not all numbers, throws Error naming
// the file as `fileName`: a price that is not a number must not be summed.
std::array<double, kPricedMaterialCount + 1> readCurrencyPrices(const std::filesystem::path& file,
                                                                bool firstCurrency,
                                                                const std::string& fileName);

// Stores prices[1..23] as the prices of one currency. Everything else in the file (the other
// currency, the reserved bytes, record 0, anything after record 23) stays byte for byte, and
// the file is replaced as a whole, so a failure leaves the old one. A missing or short file
// throws Error and nothing is created. prices[0] is ignored.
void writePriceColumn(const std::filesystem::path& folder, bool firstCurrency,
                      const std::array<double, kPricedMaterialCount + 1>& prices);

// The largest price, either way, the price list window takes: far enough from the double range
// that no quantity of an estimate makes a cost that overflows.
inline constexpr double kPriceLimit = 1e9;
// Why the price list window refuses `text`, typed beside `caption`, or nothing when it takes
// `value` (what the text converted to).
std::optional<std::string> priceRefusal(double value, const std::string& caption,
                                        const std::string& text);

// What stands beside a price in the price list window.
enum class PriceUnit {
    CurrencyName,  // the name of the currency being edited
    PerHundred,    // "/100 шт.": the estimate divides the price by 100
    PerPiece,      // "      / шт."
    None,
};

// One priced material: its record, the number of the field that edits it (EditN, not in
// record order) and the caption beside that field (UTF-8, blanks as the window shows them).
struct PricedMaterial {
    int record;
    int field;
    const char* caption;
    PriceUnit unit;
};

inline constexpr std::array<PricedMaterial, kPricedMaterialCount> kPricedMaterials{{
    {1, 1, "cd60 (3м)", PriceUnit::CurrencyName},
    {2, 2, "cd60 (4м)", PriceUnit::CurrencyName},
    {3, 3, "ud27 (3м)", PriceUnit::CurrencyName},
    {4, 4, "ud27 (4м)", PriceUnit::CurrencyName},
    {5, 5, "Подв. es", PriceUnit::CurrencyName},
    {6, 6, "Гкл 12 мм", PriceUnit::CurrencyName},
    {7, 7, "Гкл  9 мм", PriceUnit::CurrencyName},
    {8, 8, "Самор по мет. 9 мм", PriceUnit::PerHundred},
    {9, 9, "Самор по мет. 25 мм", PriceUnit::PerHundred},
    {10, 18, "Соед. краб", PriceUnit::PerPiece},
    {11, 10, "Дюб.-шур. 6x60 мм ", PriceUnit::None},
    {12, 11, "Старт. угол", PriceUnit::None},
    {13, 12, "L 1.2 м", PriceUnit::None},
    {14, 13, "L 0.6 м", PriceUnit::None},
    {15, 14, "Шур. 55 мм", PriceUnit::None},
    {16, 15, "Несущ. пр.", PriceUnit::None},
    {17, 16, "Подвес S-3", PriceUnit::None},
    {18, 17, "Самовыравн.  пол, мешк. ", PriceUnit::None},
    {19, 19, "Армстронг плиты  ", PriceUnit::None},
    {20, 20, "CW (3м)", PriceUnit::CurrencyName},
    {21, 21, "CW (4м)", PriceUnit::CurrencyName},
    {22, 22, "UW (3м)", PriceUnit::None},
    {23, 23, "UW (4м)", PriceUnit::None},
}};

// The fixed text of a unit (UTF-8); empty for CurrencyName and None.
const char* priceUnitText(PriceUnit unit);

// A price as the price list window shows it: two decimals with a decimal comma, halves
// rounded away from zero as in the estimate statement (150 -> "150,00", 0.125 -> "0,13").
std::string priceText(double price);

}  // namespace kvarvin
