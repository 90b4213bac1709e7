/*
 * Tests the estimate operations on slot files in a fresh folder that CreateSlotFiles fills for
 * each test. The last-result file is written directly, then added to or subtracted from the
 * estimate, saved, reset and loaded back. The tests check the results through the slot values and
 * through the raw bytes, 8 per slot. Short, missing or damaged files, and sums beyond the double
 * range, must throw Error without changing the estimate.
 */
#include "estimate/estimate_operations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "core/error.h"
#include "core/file_io.h"
#include "estimate/slot_file.h"
#include "support/test_folder.h"

namespace kvarvin {
namespace {

namespace fs = std::filesystem;

// testFolder_ is declared before folder_, so it exists by the time folder_ is initialised from its
// path.
class EstimateTest : public ::testing::Test {
  protected:
    void SetUp() override { CreateSlotFiles(folder_); }
    // Slots not listed are written as zero.
    void setLast(std::initializer_list<std::pair<int, double>> values) {
        SlotValues s{};
        for (auto [k, v] : values)
            s[k] = v;
        writeSlotFile(folder_ / kLastResultFileName, s);
    }
    SlotValues estimate() { return readSlotFile(folder_ / kEstimateFileName); }
    TestFolder testFolder_{"kvarvin-estimate-"};
    const fs::path folder_ = testFolder_.path();
};

TEST_F(EstimateTest, AddSubtractSaveResetLoad) {
    // Adding twice and subtracting once gives (x + x) - x, which returns each value exactly, so 20
    // / 3 can be compared with EXPECT_EQ.
    setLast({{1, 37}, {5, 20.0 / 3}, {22, 9}});
    AddLastResultToEstimate(folder_);
    AddLastResultToEstimate(folder_);
    SubtractLastResultFromEstimate(folder_);
    EXPECT_EQ(estimate()[1], 37);
    EXPECT_EQ(estimate()[5], 20.0 / 3);
    SaveEstimate(folder_);
    const std::string saved = readFileBytes(folder_ / kSavedEstimateFileName).value();
    // 208 bytes are 26 slots of 8 bytes. Slot 0 was never set, so its 8 bytes stay zero.
    EXPECT_EQ(saved.size(), 208u);
    EXPECT_EQ(saved.substr(0, 8), std::string(8, '\0'));
    ResetEstimate(folder_);
    EXPECT_EQ(estimate(), SlotValues{});
    setLast({{1, 10}});
    AddLastResultToEstimate(folder_);
    LoadSavedEstimate(folder_);  // replaces, does not add
    EXPECT_EQ(estimate()[1], 37);
    // Loading gives an estimate that is byte for byte the saved file.
    EXPECT_EQ(readFileBytes(folder_ / kEstimateFileName).value(), saved);
}

TEST_F(EstimateTest, ZeroSlotsLeaveEstimateBitsAloneAndSubtractCanGoNegative) {
    SlotValues odd{};
    odd[3] = -0.0;
    odd[4] = 0.1 + 0.2;
    writeSlotFile(folder_ / kEstimateFileName, odd);
    // The last result has only slot 2 set. Its zero slots must leave the estimate's -0.0 and 0.1 +
    // 0.2 bit patterns exactly as written.
    setLast({{2, 4}});
    SubtractLastResultFromEstimate(folder_);
    const std::string bytes = readFileBytes(folder_ / kEstimateFileName).value();
    // Offset 24 is slot 3 times 8 bytes; the 16 bytes cover slots 3 and 4.
    EXPECT_EQ(bytes.substr(24, 16), std::string(reinterpret_cast<const char*>(&odd[3]), 8) +
                                        std::string(reinterpret_cast<const char*>(&odd[4]), 8));
    EXPECT_EQ(estimate()[2], -4);
}

TEST_F(EstimateTest, TheSchemeWindowAddsOnlyUpToSlotTwentyOne) {
    setLast({{21, 22}, {22, 9}, {25, 2}});
    // The limit 21 adds slot 21 but neither 22 nor 25.
    AddLastResultToEstimate(folder_, 21);
    EXPECT_EQ(estimate()[21], 22);
    EXPECT_EQ(estimate()[22], 0);
    EXPECT_EQ(estimate()[25], 0);
}

TEST_F(EstimateTest, ShortOrMissingFilesLeaveTheEstimateUnchanged) {
    setLast({{1, 5}});
    AddLastResultToEstimate(folder_);
    const std::string before = readFileBytes(folder_ / kEstimateFileName).value();
    // 21 × 8 bytes is shorter than a full slot file, so both add and subtract throw.
    std::ofstream(folder_ / kLastResultFileName, std::ios::binary) << std::string(21 * 8, '\x01');
    EXPECT_THROW(AddLastResultToEstimate(folder_), Error);
    EXPECT_THROW(SubtractLastResultFromEstimate(folder_), Error);
    try {
        LoadSavedEstimate(folder_);
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), kSavedEstimateMissing);
    }
    // No saved estimate exists yet, so loading fails with kSavedEstimateMissing. A 100-byte saved
    // file is rejected as well, and the estimate keeps its bytes.
    std::ofstream(folder_ / kSavedEstimateFileName, std::ios::binary) << std::string(100, '\0');
    EXPECT_THROW(LoadSavedEstimate(folder_), Error);
    EXPECT_EQ(readFileBytes(folder_ / kEstimateFileName).value(), before);
}

TEST_F(EstimateTest, AFailedSaveKeepsThePreviousSavedEstimate) {
    setLast({{1, 5}});
    AddLastResultToEstimate(folder_);
    SaveEstimate(folder_);
    const std::string saved = readFileBytes(folder_ / kSavedEstimateFileName).value();
    // Removing the estimate makes the second save throw. The earlier saved file must survive, and
    // no temporary file with ".XXXX" in its name may be left.
    fs::remove(folder_ / kEstimateFileName);  // nothing to save from
    EXPECT_THROW(SaveEstimate(folder_), Error);
    EXPECT_EQ(readFileBytes(folder_ / kSavedEstimateFileName).value(), saved);
    for (const auto& entry : fs::directory_iterator(folder_)) {
        EXPECT_EQ(entry.path().filename().string().find(".XXXX"), std::string::npos);
    }
}

// A slot file with one slot of the given bit pattern at `slot`, the rest zero.
void writeWithSlot(const fs::path& path, int slot, double value) {
    SlotValues s{};
    s[slot] = value;
    writeSlotFile(path, s);
}

TEST_F(EstimateTest, ASlotThatIsNotANumberIsReportedAsDamageNamingTheFile) {
    setLast({{1, 5}});
    AddLastResultToEstimate(folder_);
    const std::string before = readFileBytes(folder_ / kEstimateFileName).value();
    // The operations are plain function pointers. Add goes through a captureless lambda because it
    // also takes the slot limit, so its address would not match void(*)(const fs::path&).
    const struct {
        const char* file;
        double value;
        void (*operation)(const fs::path&);
    } cases[] = {
        {kLastResultFileName, std::numeric_limits<double>::infinity(),
         [](const fs::path& f) { AddLastResultToEstimate(f); }},
        {kLastResultFileName, std::numeric_limits<double>::quiet_NaN(),
         &SubtractLastResultFromEstimate},
        {kEstimateFileName, -std::numeric_limits<double>::infinity(),
         [](const fs::path& f) { AddLastResultToEstimate(f); }},
        {kEstimateFileName, std::numeric_limits<double>::quiet_NaN(), &SaveEstimate},
        {kSavedEstimateFileName, std::numeric_limits<double>::quiet_NaN(), &LoadSavedEstimate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The saved estimate may not exist yet. An empty result means the file is removed after
        // the case instead of being written back.
        const std::string kept = readFileBytes(folder_ / c.file).value_or("");
        writeWithSlot(folder_ / c.file, 7, c.value);
        const std::string damaged = readFileBytes(folder_ / c.file).value();
        const std::string estimateBefore = readFileBytes(folder_ / kEstimateFileName).value();
        try {
            c.operation(folder_);
            ADD_FAILURE() << "no error";
        } catch (const DamagedSlotFile& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Файл ") + c.file + " повреждён: в ячейке 7 не число.");
        }
        // Neither the estimate nor the damaged file may change when the operation refuses.
        EXPECT_EQ(readFileBytes(folder_ / kEstimateFileName).value(), estimateBefore);
        EXPECT_EQ(readFileBytes(folder_ / c.file).value(), damaged);
        if (kept.empty()) {
            fs::remove(folder_ / c.file);
        } else {
            std::ofstream(folder_ / c.file, std::ios::binary) << kept;
        }
    }
    EXPECT_EQ(readFileBytes(folder_ / kEstimateFileName).value(), before);
}

TEST_F(EstimateTest, ASumBeyondTheDoubleRangeLeavesTheEstimateAsItWas) {
    setLast({{1, 1.5e308}, {3, 1}});
    // 1.5e308 twice would be 3e308, above the largest double, so the second add throws with the
    // message naming slot 1 and leaves the estimate bytes unchanged.
    AddLastResultToEstimate(folder_);
    const std::string before = readFileBytes(folder_ / kEstimateFileName).value();
    try {
        AddLastResultToEstimate(folder_);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Смета не изменена: количество в ячейке 1 стало бы слишком большим для расчёта.");
    }
    EXPECT_EQ(readFileBytes(folder_ / kEstimateFileName).value(), before);
    // Two subtractions take slot 1 from 1.5e308 through 0 to -1.5e308. A third would reach -3e308
    // and is refused, keeping -1.5e308.
    SubtractLastResultFromEstimate(folder_);
    SubtractLastResultFromEstimate(folder_);
    EXPECT_THROW(SubtractLastResultFromEstimate(folder_), Error);  // -3e308
    EXPECT_EQ(estimate()[1], -1.5e308);
}

}  // namespace
}  // namespace kvarvin
