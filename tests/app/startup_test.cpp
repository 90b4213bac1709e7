#include "app/startup.h"

#include <fontconfig/fontconfig.h>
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

// The reading thread is waited for however the object is left, so the program never ends with
// it still running (which would abort the program); afterwards the system's fonts are known.
TEST(FontConfigurationAhead, EndsItsReadingAndLeavesTheFontsKnown) {
    { FontConfigurationAhead leftUnfinished; }
    FontConfigurationAhead ahead;
    ahead.finish();
    ahead.finish();
    const FcFontSet* fonts = FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem);
    ASSERT_NE(fonts, nullptr);
    EXPECT_GT(fonts->nfont, 0);
    FcFini();  // the configuration is otherwise kept to the end of the process
}

}  // namespace
}  // namespace kvarvin
