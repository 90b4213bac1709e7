#include "estimate/price_list_file.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "core/error.h"
#include "core/file_io.h"
#include "estimate/statement.h"

namespace kvarvin {
namespace {

static_assert(std::endian::native == std::endian::little,
              "price records are stored in the machine's own little-endian order");

constexpr std::size_t kSecondCurrencyOffset = 0;
constexpr std::size_t kFirstCurrencyOffset = 8;
constexpr std::size_t kReservedOffset = 16;

std::string unavailableMessage() {
    return std::string("Файл цен «") + kPriceListFileName +
           "» не найден или повреждён: цены недоступны.";
}

// The whole file, at least 24 records of it.
std::string readWholeFile(const std::filesystem::path& file) {
    auto bytes = readFileBytes(file);
    if (!bytes || bytes->size() < kPriceListMinimumSize)
        throw Error(unavailableMessage());
    return std::move(*bytes);
}

}  // namespace

PriceList readPriceList(const std::filesystem::path& folder) {
    return readPriceListFile(folder / kPriceListFileName);
}

PriceList readPriceListFile(const std::filesystem::path& file) {
    const std::string bytes = readWholeFile(file);
    PriceList list{};
    for (std::size_t r = 0; r < list.size(); ++r) {
        const char* record = bytes.data() + r * kPriceRecordSize;
        std::memcpy(&list[r].secondCurrency, record + kSecondCurrencyOffset, 8);
        std::memcpy(&list[r].firstCurrency, record + kFirstCurrencyOffset, 8);
        std::memcpy(list[r].reserved.data(), record + kReservedOffset, 8);
    }
    return list;
}

void writePriceColumn(const std::filesystem::path& folder, bool firstCurrency,
                      const std::array<double, kPricedMaterialCount + 1>& prices) {
    std::string bytes = readWholeFile(folder / kPriceListFileName);
    const std::size_t offset = firstCurrency ? kFirstCurrencyOffset : kSecondCurrencyOffset;
    for (int r = 1; r <= kPricedMaterialCount; ++r)
        std::memcpy(bytes.data() + r * kPriceRecordSize + offset, &prices[r], 8);
    replaceFileAtomically(folder / kPriceListFileName, bytes,
                          std::string("файл цен «") + kPriceListFileName + "»");
}

const char* priceUnitText(PriceUnit unit) {
    switch (unit) {
        case PriceUnit::PerHundred:
            return "/100 шт.";
        case PriceUnit::PerPiece:
            return "      / шт.";
        case PriceUnit::CurrencyName:
        case PriceUnit::None:
            break;
    }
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
