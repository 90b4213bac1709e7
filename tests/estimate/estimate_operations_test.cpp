#include "estimate/estimate_operations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/error.h"
#include "core/file_io.h"
#include "estimate/slot_file.h"
#include "support/test_folder.h"

namespace kvarvin {
namespace {

namespace fs = std::filesystem;

class EstimateTest : public ::testing::Test {
  protected:
    void SetUp() override { CreateSlotFiles(folder_); }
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
    setLast({{1, 37}, {5, 20.0 / 3}, {22, 9}});
    AddLastResultToEstimate(folder_);
    AddLastResultToEstimate(folder_);
    SubtractLastResultFromEstimate(folder_);
    EXPECT_EQ(estimate()[1], 37);
    EXPECT_EQ(estimate()[5], 20.0 / 3);
    SaveEstimate(folder_);
    const std::string saved = readFileBytes(folder_ / kSavedEstimateFileName).value();
    EXPECT_EQ(saved.size(), 208u);
    EXPECT_EQ(saved.substr(0, 8), std::string(8, '\0'));
    ResetEstimate(folder_);
    EXPECT_EQ(estimate(), SlotValues{});
    setLast({{1, 10}});
    AddLastResultToEstimate(folder_);
    LoadSavedEstimate(folder_);  // replaces, does not add
    EXPECT_EQ(estimate()[1], 37);
    EXPECT_EQ(readFileBytes(folder_ / kEstimateFileName).value(), saved);
}

TEST_F(EstimateTest, ZeroSlotsLeaveEstimateBitsAloneAndSubtractCanGoNegative) {
    SlotValues odd{};
    odd[3] = -0.0;
    odd[4] = 0.1 + 0.2;
    writeSlotFile(folder_ / kEstimateFileName, odd);
    setLast({{2, 4}});
    SubtractLastResultFromEstimate(folder_);
    const std::string bytes = readFileBytes(folder_ / kEstimateFileName).value();
    EXPECT_EQ(bytes.substr(24, 16), std::string(reinterpret_cast<const char*>(&odd[3]), 8) +
                                        std::string(reinterpret_cast<const char*>(&odd[4]), 8));
    EXPECT_EQ(estimate()[2], -4);
}

TEST_F(EstimateTest, TheSchemeWindowAddsOnlyUpToSlotTwentyOne) {
    setLast({{21, 22}, {22, 9}, {25, 2}});
    AddLastResultToEstimate(folder_, 21);
    EXPECT_EQ(estimate()[21], 22);
    EXPECT_EQ(estimate()[22], 0);
    EXPECT_EQ(estimate()[25], 0);
}

TEST_F(EstimateTest, ShortOrMissingFilesLeaveTheEstimateUnchanged) {
    setLast({{1, 5}});
    AddLastResultToEstimate(folder_);
    const std::string before = readFileBytes(folder_ / kEstimateFileName).value();
    std::ofstream(folder_ / kLastResultFileName, std::ios::binary) << std::string(21 * 8, '\x01');
    EXPECT_THROW(AddLastResultToEstimate(folder_), Error);
    EXPECT_THROW(SubtractLastResultFromEstimate(folder_), Error);
    try {
        LoadSavedEstimate(folder_);
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), kSavedEstimateMissing);
    }
    std::ofstream(folder_ / kSavedEstimateFileName, std::ios::binary) << std::string(100, '\0');
    EXPECT_THROW(LoadSavedEstimate(folder_), Error);
    EXPECT_EQ(readFileBytes(folder_ / kEstimateFileName).value(), before);
}

TEST_F(EstimateTest, AFailedSaveKeepsThePreviousSavedEstimate) {
    setLast({{1, 5}});
    AddLastResultToEstimate(folder_);
    SaveEstimate(folder_);
    const std::string saved = readFileBytes(folder_ / kSavedEstimateFileName).value();
    fs::remove(folder_ / kEstimateFileName);  // nothing to save from
    EXPECT_THROW(SaveEstimate(folder_), Error);
    EXPECT_EQ(readFileBytes(folder_ / kSavedEstimateFileName).value(), saved);
    for (const auto& entry : fs::directory_iterator(folder_)) {
        EXPECT_EQ(entry.path().filename().string().find(".XXXX"), std::string::npos);
    }
}

}  // namespace
}  // namespace kvarvin
