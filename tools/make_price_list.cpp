// Writes the price list the program ships with into the folder given as argv[1]:
//     make_price_list assets
// 24 records of 24 bytes: record 0 all zero, records 1-23 the price in hryvnias (second
// currency) and in roubles (first currency) as little-endian doubles, then 8 zero bytes.
// The prices are ordinary retail prices of the materials, per the unit the estimate counts.

#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "estimate/price_list_file.h"

namespace {

static_assert(std::endian::native == std::endian::little,
              "price records are stored in the machine's own little-endian order");

struct Price {
    int record;
    double roubles;
    double hryvnias;
};

// In record order; the captions come from the program's own table when printed.
constexpr std::array<Price, kvarvin::kPricedMaterialCount> kPrices{{
    {1, 249.0, 119.0},   // CD 60, 3 m
    {2, 329.0, 159.0},   // CD 60, 4 m
    {3, 179.0, 89.0},    // UD 27, 3 m
    {4, 239.0, 118.0},   // UD 27, 4 m
    {5, 12.0, 6.0},      // direct hanger "es", per piece
    {6, 519.0, 268.0},   // plasterboard 12.5 mm, 2.5 m sheet
    {7, 449.0, 229.0},   // plasterboard 9.5 mm, 2.5 m sheet
    {8, 60.0, 30.0},     // metal screws 9 mm, per 100
    {9, 90.0, 45.0},     // metal screws 25 mm, per 100
    {10, 25.0, 12.5},    // crab connector, per piece
    {11, 350.0, 170.0},  // dowel-screws 6x60 mm, per 100
    {12, 109.0, 55.0},   // grid ceiling wall angle, 3 m
    {13, 49.0, 25.0},    // cross profile 1.2 m
    {14, 25.0, 12.8},    // cross profile 0.6 m
    {15, 250.0, 120.0},  // screws 55 mm, per 100
    {16, 139.0, 70.0},   // main profile, 3.7 m
    {17, 19.5, 9.8},     // S3 hanger
    {18, 449.0, 219.0},  // self-levelling floor, bag
    {19, 89.0, 45.0},    // grid ceiling tile 600x600
    {20, 299.0, 149.0},  // CW 50, 3 m
    {21, 399.0, 199.0},  // CW 50, 4 m
    {22, 219.0, 109.0},  // UW 50, 3 m
    {23, 289.0, 145.0},  // UW 50, 4 m
}};

// The caption padded with blanks to `width` characters (UTF-8, so not to `width` bytes).
std::string padded(const char* caption, std::size_t width) {
    std::string text(caption);
    std::size_t characters = 0;
    for (const char c : text)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (characters < width)
        text.append(width - characters, ' ');
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    std::string bytes(kvarvin::kPriceListMinimumSize, '\0');
    for (std::size_t i = 0; i < kPrices.size(); ++i) {
        const Price& p = kPrices[i];
        if (p.record != static_cast<int>(i) + 1) {
            std::fprintf(stderr, "price table out of order at record %d\n", p.record);
            return 1;
        }
        char* record = bytes.data() + p.record * kvarvin::kPriceRecordSize;
        std::memcpy(record, &p.hryvnias, 8);
        std::memcpy(record + 8, &p.roubles, 8);
    }

    const std::filesystem::path path = std::filesystem::path(argv[1]) / kvarvin::kPriceListFileName;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "could not write %s\n", path.c_str());
        return 1;
    }

    // Read back through the program's reader, so what is shipped is what the program sees.
    kvarvin::PriceList list;
    try {
        list = kvarvin::readPriceList(path.parent_path());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    for (const kvarvin::PricedMaterial& m : kvarvin::kPricedMaterials) {
        std::printf("%2d  Edit%-2d  %s %8s руб  %8s грн\n", m.record, m.field,
                    padded(m.caption, 26).c_str(),
                    kvarvin::priceText(list[m.record].firstCurrency).c_str(),
                    kvarvin::priceText(list[m.record].secondCurrency).c_str());
    }
    return 0;
}
