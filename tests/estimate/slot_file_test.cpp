/*
 * Tests slot files: fixed-size binary files of little-endian doubles, a zero record 0 followed by
 * one record per slot. CreateSlotFiles zeroes the estimate and last-result files at the start of a
 * run, and writeSlotFile and readSlotFile round-trip a SlotValues array. deleteWorkingFiles
 * removes the run's working files at its end.
 */
#include "estimate/slot_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/error.h"
#include "core/file_io.h"
#include "support/test_folder.h"

namespace kvarvin {
namespace {

namespace fs = std::filesystem;

class SlotFileTest : public ::testing::Test {
  protected:
    TestFolder testFolder_{"kvarvin-slots-"};
    const fs::path folder_ = testFolder_.path();
};

TEST_F(SlotFileTest, StartOfRunZeroesBothFilesWhateverTheyHeld) {
    std::ofstream(folder_ / kEstimateFileName, std::ios::binary) << std::string(400, '\x7f');
    std::ofstream(folder_ / kLastResultFileName, std::ios::binary) << "junk";
    CreateSlotFiles(folder_);
    for (const char* name : {kEstimateFileName, kLastResultFileName}) {
        const std::string bytes = readFileBytes(folder_ / name).value();
        // Both files end up exactly kSlotFileSize zero bytes, so longer content is cut away.
        EXPECT_EQ(bytes, std::string(kSlotFileSize, '\0')) << name;
    }
}

TEST_F(SlotFileTest, RecordsAreLittleEndianDoublesAfterAZeroRecord) {
    SlotValues slots{};
    slots[1] = 37.0;
    slots[25] = -0.5;
    writeSlotFile(folder_ / "x.txt", slots);
    const std::string bytes = readFileBytes(folder_ / "x.txt").value();
    // 208 bytes is 26 records of 8 bytes: record 0 and slots 1 to 25.
    ASSERT_EQ(bytes.size(), 208u);
    EXPECT_EQ(bytes.substr(0, 8), std::string(8, '\0'));
    EXPECT_EQ(bytes.substr(8, 8), std::string("\0\0\0\0\0\x80\x42\x40", 8));  // 37.0
    // The negative value in the last slot round-trips exactly.
    EXPECT_EQ(readSlotFile(folder_ / "x.txt"), slots);
}

TEST_F(SlotFileTest, ShortOrMissingFileIsAnError) {
    EXPECT_THROW(readSlotFile(folder_ / "none.txt"), Error);
    // 200 bytes is one record short of 208.
    std::ofstream(folder_ / "short.txt", std::ios::binary) << std::string(200, '\0');
    EXPECT_THROW(readSlotFile(folder_ / "short.txt"), Error);
}

TEST_F(SlotFileTest, EndOfRunRemovesTheWorkingFilesOnly) {
    CreateSlotFiles(folder_);
    std::ofstream(folder_ / kResultFileName) << "report";
    std::ofstream(folder_ / "rezsave.txt") << "saved";
    deleteWorkingFiles(folder_);
    // The second call finds the files gone and must not throw.
    deleteWorkingFiles(folder_);  // absent files are no error
    EXPECT_FALSE(fs::exists(folder_ / kEstimateFileName));
    EXPECT_FALSE(fs::exists(folder_ / kLastResultFileName));
    EXPECT_FALSE(fs::exists(folder_ / kResultFileName));
    // Only the working files and the result file are removed; other files in the folder stay.
    EXPECT_TRUE(fs::exists(folder_ / "rezsave.txt"));
}

}  // namespace
}  // namespace kvarvin
