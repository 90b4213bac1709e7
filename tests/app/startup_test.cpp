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

TEST(ProgramFolder, IsTheFolderOfTheExecutable) {
    const auto folder = enterProgramFolder();
    EXPECT_TRUE(std::filesystem::exists(folder / "startup_test"));
    EXPECT_EQ(std::filesystem::current_path(), folder);
}

}  // namespace
}  // namespace kvarvin
