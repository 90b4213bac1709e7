/*
 * Reads and writes the binary price list, always handling the file as a whole. readWholeFile
 * refuses a file shorter than 24 records, and parsePriceList copies each record's three fields by
 * byte offset into a PriceList. readCurrencyPrices also requires every price of the chosen
 * currency to be finite before returning them for summing. writePriceColumn patches only that
 * currency's 8 bytes in records 1-23 of the file's own bytes and replaces the file atomically. The
 * rest builds the texts the price list window shows and its refusal messages.
 */
#include "estimate/price_list_file.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "core/error.h"
#include "core/file_io.h"
#include "core/number_text.h"
#include "estimate/statement.h"

namespace kvarvin {
namespace {

// Doubles are copied with memcpy in native order, so the file's layout only matches on a
// little-endian machine.
static_assert(std::endian::native == std::endian::little,
              "price records are stored in the machine's own little-endian order");

// Byte offsets of the three fields inside a 24-byte record.
constexpr std::size_t kSecondCurrencyOffset = 0;
constexpr std::size_t kFirstCurrencyOffset = 8;
constexpr std::size_t kReservedOffset = 16;

std::string unavailableMessage(const std::string& name) {
    return "Файл цен «" + name + "» не найден или повреждён: цены недоступны.";
}

// The whole file, at least 24 records of it; `name` is how the user knows the file.
std::string readWholeFile(const std::filesystem::path& file, const std::string& name) {
    // An empty optional means the file could not be read. The size check keeps every later access
    // to records 0-23 inside the buffer; bytes after record 23 are kept as read.
    auto bytes = readFileBytes(file);
    if (!bytes || bytes->size() < kPriceListMinimumSize)
        throw Error(unavailableMessage(name));
    return std::move(*bytes);
}

PriceList parsePriceList(const std::string& bytes) {
    PriceList list{};
    // Records 0 to 23 are all parsed, record 0 included, even though record 0 holds no price.
    for (std::size_t r = 0; r < list.size(); ++r) {
        const char* record = bytes.data() + r * kPriceRecordSize;
        std::memcpy(&list[r].secondCurrency, record + kSecondCurrencyOffset, 8);
        std::memcpy(&list[r].firstCurrency, record + kFirstCurrencyOffset, 8);
        // The reserved bytes are copied raw so a later write can keep them unchanged.
        std::memcpy(list[r].reserved.data(), record + kReservedOffset, 8);
    }
    return list;
}

}  // namespace

PriceList readPriceList(const std::filesystem::path& folder) {
    return parsePriceList(readWholeFile(folder / kPriceListFileName, kPriceListFileName));
}

PriceList readPriceListFile(const std::filesystem::path& file) {
    // The message names the file by the full path as given, not by its bare name.
    return parsePriceList(readWholeFile(file, file.string()));
}

std::vector<int> nonFinitePrices(const PriceList& list, bool firstCurrency) {
    std::vector<int> records;
    // Starts at 1, so record 0 is never checked.
    for (int r = 1; r <= kPricedMaterialCount; ++r) {
        if (!std::isfinite(priceIn(list[r], firstCurrency)))
            records.push_back(r);
    }
    return records;
}

std::string damagedPricesMessage(const std::string& fileName, const std::vector<int>& records) {
    std::string names;
    // Names follow the order of records. Example {6, 8}: "цены «Гкл 12 мм», «Самор по мет. 9 мм»
    // не числа.".
    for (const int r : records) {
        for (const PricedMaterial& m : kPricedMaterials) {
            if (m.record == r)
                names += std::string(names.empty() ? "" : ", ") + "«" + m.caption + "»";
        }
    }
    const bool one = records.size() == 1;
    return "Файл цен «" + fileName + "» повреждён: " + (one ? "цена " : "цены ") + names +
           (one ? " не число." : " не числа.");
}

std::array<double, kPricedMaterialCount + 1> readCurrencyPrices(const std::filesystem::path& file,
                                                                bool firstCurrency,
                                                                const std::string& fileName) {
    const PriceList list = parsePriceList(readWholeFile(file, fileName));
    // The whole currency is checked before anything is copied, so there is never a partly filled
    // array.
    if (const auto bad = nonFinitePrices(list, firstCurrency); !bad.empty())
        throw Error(damagedPricesMessage(fileName, bad));
    std::array<double, kPricedMaterialCount + 1> prices{};
    for (int r = 1; r <= kPricedMaterialCount; ++r)
        prices[r] = priceIn(list[r], firstCurrency);
    return prices;
}

void writePriceColumn(const std::filesystem::path& folder, bool firstCurrency,
                      const std::array<double, kPricedMaterialCount + 1>& prices) {
    // The current file's bytes are the base, so everything not overwritten below stays byte for
    // byte.
    std::string bytes = readWholeFile(folder / kPriceListFileName, kPriceListFileName);
    const std::size_t offset = firstCurrency ? kFirstCurrencyOffset : kSecondCurrencyOffset;
    for (int r = 1; r <= kPricedMaterialCount; ++r)
        std::memcpy(bytes.data() + r * kPriceRecordSize + offset, &prices[r], 8);
    replaceFileAtomically(folder / kPriceListFileName, bytes,
                          std::string("файл цен «") + kPriceListFileName + "»");
}

std::optional<std::string> priceRefusal(double value, const std::string& caption,
                                        const std::string& text) {
    // NaN and infinity fail isfinite; the bound is inclusive, so exactly 1 000 000 000 is
    // accepted.
    if (std::isfinite(value) && std::fabs(value) <= kPriceLimit)
        return std::nullopt;
    return "Цена «" + caption + "» вне допустимых пределов: «" + echoText(text) +
           "».\nЦена — число от -1 000 000 000 до 1 000 000 000. Цены не сохранены.";
}

const char* priceUnitText(PriceUnit unit) {
    switch (unit) {
        case PriceUnit::PerHundred:
            return "/100 шт.";
        case PriceUnit::PerPiece:
            // The leading blanks are part of the text, as the window lays it out.
            return "      / шт.";
        case PriceUnit::CurrencyName:
        case PriceUnit::None:
            break;
    }
    // CurrencyName and None both end here with an empty string.
    return "";
}

std::string priceText(double price) {
    // A file edited elsewhere may hold any bit pattern; show it rather than refuse the list.
    if (std::isnan(price))
        return "NAN";
    if (std::isinf(price))
        return price < 0 ? "-INF" : "INF";
    // The statement's own number rule, so a price reads the same in both places.
    return formatStatementNumber(price, 2);
}

}  // namespace kvarvin
