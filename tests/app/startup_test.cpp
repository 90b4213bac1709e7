#include "app/startup.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace kvarvin {
namespace {

TEST(SingleInstance, SecondHolderIsRefusedUntilTheFirstEnds) {
    const std::string name = "kvarvin-test-" + std::to_string(::getpid());
    {
        SingleInstanceGuard first(name);
        ASSERT_TRUE(first.acquired());
        SingleInstanceGuard second(name);
        EXPECT_FALSE(second.acquired());
    }
    SingleInstanceGuard again(name);
    EXPECT_TRUE(again.acquired());
}

// Beside the shipped files in a writable build folder, both folders are the executable's own.
TEST(ProgramFolder, IsTheFolderOfTheExecutableInABuildFolder) {
    const ProgramFolders folders = enterProgramFolders();
    EXPECT_TRUE(std::filesystem::exists(folders.data / "startup_test"));
    EXPECT_EQ(folders.shipped, folders.data);
    EXPECT_EQ(std::filesystem::current_path(), folders.data);
}

}  // namespace
}  // namespace kvarvin
