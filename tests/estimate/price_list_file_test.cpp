/*
 * Tests the binary price list: 24-byte records holding a second-currency double, a first-currency
 * double and 8 reserved bytes, with record 0 unused and records 1 to kPricedMaterialCount priced.
 * Each fixture test writes a file into its own TestFolder from bytes that identify their record.
 * It then reads the file back through readPriceList, readPriceListFile or readCurrencyPrices, or
 * rewrites one currency column with writePriceColumn and compares raw bytes. Failures are checked
 * by their exact message, and writes must leave the old bytes on failure and no extra file in the
 * folder. The last tests check the shipped asset, the material table and price text.
 */
#include "estimate/price_list_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <vector>

#include "core/error.h"
#include "core/file_io.h"
#include "support/test_folder.h"

namespace kvarvin {
namespace {

namespace fs = std::filesystem;

// Exact message expected whenever the default-named list in the folder cannot be used as a whole.
// The tests compare whole strings, so any change to the reader's wording must be matched here.
const std::string kUnavailable =
    "Файл цен «strmat kvarvin ri-zede» не найден или повреждён: цены недоступны.";

// 24 records where every byte tells where it came from: record 0 is 0xEE throughout, record r
// holds r + 0.5 (second currency), 100r + 0.25 (first), and reserved bytes "Rsv" r 0xA5 ...;
// a tail follows record 23.
std::string fixtureBytes() {
    // Every byte starts as 0xEE, so record 0, which the loop skips, stays recognisable;
    // kPriceListMinimumSize is exactly 24 records.
    std::string bytes(kPriceListMinimumSize, '\xEE');
    for (int r = 1; r <= kPricedMaterialCount; ++r) {
        // Record r starts at r * kPriceRecordSize, so record 1 starts at byte 24; the later tests
        // write this size out as the literal 24.
        char* record = bytes.data() + r * kPriceRecordSize;
        // Values differ per record and per currency, so a shifted record or swapped columns fails:
        // record 3 holds 3.5 and 300.25, both exact in binary, which lets EXPECT_EQ compare them
        // exactly.
        const double second = r + 0.5;
        const double first = 100.0 * r + 0.25;
        // memcpy copies the host's byte order; the hand-written bytes in the first test pin the
        // file to least significant byte first.
        std::memcpy(record, &second, 8);
        std::memcpy(record + 8, &first, 8);
        // The reserved bytes carry r, so reading another record's field shows up, and an embedded
        // zero byte would cut short anything that treated the field as a C string.
        const char reserved[8] = {'R',    's',    'v',    static_cast<char>(r),
                                  '\xA5', '\x00', '\xFF', '\x5A'};
        std::memcpy(record + 16, reserved, 8);
    }
    // Bytes past the minimum size must be ignored by reading and kept unchanged by writing, as the
    // column-writing test checks.
    return bytes + "tail after record 23";
}

// Each test gets a fresh folder; folder_ is declared after testFolder_ because members initialise
// in declaration order.
class PriceListFileTest : public ::testing::Test {
  protected:
    fs::path file() const { return folder_ / kPriceListFileName; }
    void writeFile(const std::string& bytes) const {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the code under test opens it.
        std::ofstream(file(), std::ios::binary) << bytes;
    }
    // A missing file becomes "<missing>", so it compares unequal to any expected bytes instead of
    // failing inside the helper.
    std::string fileBytes() const { return readFileBytes(file()).value_or("<missing>"); }
    // Nothing but the price list: no temporary file left behind.
    std::set<std::string> folderNames() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.insert(entry.path().filename().string());
        return names;
    }

    TestFolder testFolder_{"kvarvin-price-file-"};
    const fs::path folder_ = testFolder_.path();
};

TEST_F(PriceListFileTest, ReadsBothCurrenciesAndTheReservedBytesOfEveryRecord) {
    std::string bytes = fixtureBytes();
    // Record 2's second-currency price written out by hand: 37.0, least significant byte first.
    bytes.replace(2 * 24, 8, std::string("\0\0\0\0\0\x80\x42\x40", 8));
    writeFile(bytes);

    const PriceList list = readPriceList(folder_);
    EXPECT_EQ(list[2].secondCurrency, 37.0);
    for (int r = 1; r <= kPricedMaterialCount; ++r) {
        SCOPED_TRACE(r);
        if (r != 2) {
            EXPECT_EQ(list[r].secondCurrency, r + 0.5);
        }
        EXPECT_EQ(list[r].firstCurrency, 100.0 * r + 0.25);
        // priceIn picks the first currency for true and the second for false.
        EXPECT_EQ(priceIn(list[r], true), list[r].firstCurrency);
        EXPECT_EQ(priceIn(list[r], false), list[r].secondCurrency);
        EXPECT_EQ(
            std::string(list[r].reserved.data(), 8),
            std::string({'R', 's', 'v', static_cast<char>(r), '\xA5', '\x00', '\xFF', '\x5A'}));
    }
    // The list is indexed by record number, so record 0 is read too and keeps the fixture's 0xEE
    // bytes.
    EXPECT_EQ(std::string(list[0].reserved.data(), 8), std::string(8, '\xEE'));
}

TEST_F(PriceListFileTest, MissingShortOrUnreadableFileIsAnErrorNeverAPartialList) {
    const struct {
        const char* name;
        std::size_t size;  // bytes of the fixture kept
        bool exists;
        bool folder;
    } cases[] = {
        {"missing", 0, false, false},
        {"empty", 0, true, false},
        {"one byte short of 24 records", kPriceListMinimumSize - 1, true, false},
        {"a folder of that name", 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all clears what the previous case left, whether a file or a directory.
        fs::remove_all(file());
        if (c.folder)
            fs::create_directory(file());
        else if (c.exists)
            writeFile(fixtureBytes().substr(0, c.size));
        try {
            readPriceList(folder_);
            // Reaching this line means a partial or empty list was returned, which counts as a
            // failure.
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            // Every kind of failure gives the same message.
            EXPECT_EQ(e.what(), kUnavailable);
        }
    }
    fs::remove_all(file());
    writeFile(fixtureBytes().substr(0, kPriceListMinimumSize));  // exactly 24 records is enough
    // At exactly the minimum size, record 23 reads as 100 * 23 + 0.25 = 2300.25.
    EXPECT_EQ(readPriceList(folder_)[23].firstCurrency, 2300.25);
}

TEST_F(PriceListFileTest, AFileNamedInFullIsNamedInItsErrors) {
    const fs::path other = folder_ / "my prices.bin";
    try {
        // The file does not exist; the message must name the path exactly as given.
        readPriceListFile(other);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Файл цен «" + other.string() + "» не найден или повреждён: цены недоступны.");
    }
}

TEST_F(PriceListFileTest, PricesThatAreNotNumbersMakeTheirCurrencyDamaged) {
    std::string bytes = fixtureBytes();
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Byte 1 * 24 + 8 = 32 is record 1's first-currency price.
    std::memcpy(bytes.data() + 1 * 24 + 8, &inf, 8);   // record 1, first currency
    std::memcpy(bytes.data() + 10 * 24 + 8, &nan, 8);  // record 10, first currency
    writeFile(bytes);
    const PriceList list = readPriceList(folder_);
    // Only the asked currency is checked, and the damaged records come back in record order.
    EXPECT_EQ(nonFinitePrices(list, true), (std::vector<int>{1, 10}));
    EXPECT_TRUE(nonFinitePrices(list, false).empty());
    try {
        // The third argument is the name shown in the message, which names the materials of
        // records 1 and 10.
        readCurrencyPrices(file(), true, "prices");
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Файл цен «prices» повреждён: цены «cd60 (3м)», «Соед. краб» не числа.");
    }
    // The other currency is whole and can be used.
    const auto second = readCurrencyPrices(file(), false, "prices");
    // Record 1's second currency is 1 + 0.5 and record 23's is 23.5, as the fixture wrote them.
    EXPECT_EQ(second[1], 1.5);
    EXPECT_EQ(second[23], 23.5);
    // A single damaged record is reported in the singular form.
    EXPECT_EQ(damagedPricesMessage("x", {5}), "Файл цен «x» повреждён: цена «Подв. es» не число.");
}

TEST_F(PriceListFileTest, WritingOneCurrencyChangesOnlyThatCurrencysBytes) {
    std::array<double, kPricedMaterialCount + 1> prices{};
    // A value in slot 0 shows that writing would touch record 0 if the writer used it.
    prices[0] = 999.0;  // record 0 is never written
    for (int r = 1; r <= kPricedMaterialCount; ++r)
        prices[r] = 1000.0 + r / 8.0;

    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first currency" : "second currency");
        const std::string before = fixtureBytes();
        writeFile(before);
        writePriceColumn(folder_, first, prices);

        std::string expected = before;
        for (int r = 1; r <= kPricedMaterialCount; ++r)
            std::memcpy(expected.data() + r * 24 + (first ? 8 : 0), &prices[r], 8);
        EXPECT_EQ(fileBytes(), expected);
        const PriceList list = readPriceList(folder_);
        EXPECT_EQ(priceIn(list[17], first), 1000.0 + 17 / 8.0);
        // The untouched currency keeps the fixture value: 17.5 when the first was written, 1700.25
        // when the second was.
        EXPECT_EQ(priceIn(list[17], !first), first ? 17.5 : 1700.25);
        EXPECT_EQ(folderNames(), std::set<std::string>{kPriceListFileName});
    }
}

TEST_F(PriceListFileTest, WritingNeverCreatesOrTruncatesAFile) {
    std::array<double, kPricedMaterialCount + 1> prices{};
    prices.fill(5.0);
    // With no file in the folder the write throws instead of creating one.
    EXPECT_THROW(writePriceColumn(folder_, true, prices), Error);
    EXPECT_TRUE(folderNames().empty());

    // 23 * 24 + 16 = 568 bytes still holds both prices of record 23, so the column would fit. The
    // write is still refused because the file is below the 576-byte minimum.
    const std::string shortFile = fixtureBytes().substr(0, 23 * 24 + 16);  // record 23 cut
    writeFile(shortFile);
    try {
        writePriceColumn(folder_, false, prices);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.what(), kUnavailable);
    }
    // The short file is neither extended nor truncated.
    EXPECT_EQ(fileBytes(), shortFile);
    EXPECT_EQ(folderNames(), std::set<std::string>{kPriceListFileName});
}

TEST_F(PriceListFileTest, FailedWriteLeavesTheOldFile) {
    const std::string before = fixtureBytes();
    writeFile(before);
    std::array<double, kPricedMaterialCount + 1> prices{};
    prices.fill(7.0);

    // A file size limit below the price list makes the new file's write fail part-way, even
    // for a user whom folder permissions do not stop.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // 100 bytes is below the list's 576.
    small.rlim_cur = 100;
    // Exceeding RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process; ignoring it
    // makes the write fail with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message;
    try {
        writePriceColumn(folder_, true, prices);
    } catch (const Error& e) {
        message = e.what();
    }
    // The limit is restored before any check and whether or not the write threw, so later tests
    // and gtest's own output are not capped. Nothing between setrlimit and here may return early.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    // A failed write has its own message, unlike the one for reading.
    EXPECT_EQ(message,
              "Не удалось записать файл цен «strmat kvarvin ri-zede»: диск переполнен или "
              "недоступен.");
    EXPECT_EQ(fileBytes(), before);
    EXPECT_EQ(folderNames(), std::set<std::string>{kPriceListFileName});
}

TEST(PriceListFile, ShippedListHasEveryPriceInBothCurrencies) {
    const auto bytes = readFileBytes(fs::path(KVARVIN_ASSETS) / kPriceListFileName);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->size(), kPriceListMinimumSize);
    // Record 0 of the shipped file is all zero bytes.
    EXPECT_EQ(bytes->substr(0, 24), std::string(24, '\0'));
    const PriceList list = readPriceList(KVARVIN_ASSETS);
    for (int r = 1; r <= kPricedMaterialCount; ++r) {
        SCOPED_TRACE(r);
        EXPECT_GT(list[r].firstCurrency, 0.0);
        EXPECT_GT(list[r].secondCurrency, 0.0);
        EXPECT_EQ(std::string(list[r].reserved.data(), 8), std::string(8, '\0'));
    }
}

// The window finds a record's row as kPricedMaterials[record - 1] and its field by number.
TEST(PriceListFile, MaterialsAreInRecordOrderAndEveryFieldAppearsOnce) {
    std::set<int> fields;
    int currencyUnits = 0;
    for (std::size_t i = 0; i < kPricedMaterials.size(); ++i) {
        const PricedMaterial& m = kPricedMaterials[i];
        EXPECT_EQ(m.record, static_cast<int>(i) + 1);
        EXPECT_TRUE(m.field >= 1 && m.field <= kPricedMaterialCount) << m.field;
        fields.insert(m.field);
        currencyUnits += m.unit == PriceUnit::CurrencyName;
    }
    // 23 distinct field numbers, all within range, are required.
    EXPECT_EQ(fields.size(), 23u);
    // Each unit compared to CurrencyName adds 1 or 0, so this counts the materials with that unit.
    EXPECT_EQ(currencyUnits, 9);
}

TEST(PriceListFile, PricesShowTwoDecimalsWithACommaHalvesAwayFromZero) {
    const struct {
        double price;
        const char* text;
    } cases[] = {
        {150.0, "150,00"},
        {12.5, "12,50"},
        {0.125, "0,13"},
        {-0.125, "-0,13"},
        {2.675, "2,67"},  // the double lies just below the half
        {0.004, "0,00"},
        {-0.004, "0,00"},
        {1234567.891, "1234567,89"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(priceText(c.price), c.text) << c.price;
}

}  // namespace
}  // namespace kvarvin
