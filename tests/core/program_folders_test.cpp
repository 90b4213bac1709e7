/*
 * Checks resolveProgramFolders, which picks the folder of shipped files and the folder of user
 * data from the folder of the executable. A folder holding kvarvin.ini is used for both. In an
 * installed layout the shipped files come from share/kvarvin beside bin, and user data goes under
 * XDG_DATA_HOME, with files copied there only while they are missing. When the user folder cannot
 * be made, the problem text names it and another folder is still returned.
 */
#include "core/program_folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "support/test_folder.h"

namespace kvarvin {
namespace {

namespace fs = std::filesystem;

// Creates missing parent folders first, so fixtures can be written at any depth.
void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// An installed layout: bin/ with the executables, share/kvarvin/ with the shipped files,
// read-only as a package leaves them; and a home of the user's own.
class InstalledLayout : public ::testing::Test {
  protected:
    // XDG_DATA_HOME points into the test root so that the user folder is made there. The shipped
    // price list is left read-only, as an installed package would have it, so the first-start test
    // can see that the copy gains owner write permission.
    void SetUp() override {
        share = root.path() / "usr" / "share" / "kvarvin";
        bin = root.path() / "usr" / "bin";
        fs::create_directories(bin);
        writeFile(share / "kvarvin.ini", "shipped settings\n");
        writeFile(share / kPriceListFileName, "shipped prices");
        writeFile(share / "ruredevazuz" / "sap.ini", "shipped content\n");
        writeFile(share / "picture" / "title.png", "picture");
        fs::permissions(share / kPriceListFileName, fs::perms::owner_read | fs::perms::group_read);
        home = root.path() / "home";
        setenv("XDG_DATA_HOME", home.c_str(), 1);
    }
    // Unset so that later tests do not inherit a home path inside a root that is deleted.
    void TearDown() override { unsetenv("XDG_DATA_HOME"); }

    TestFolder root{"program_folders_"};
    fs::path share, bin, home;
};

TEST(ProgramFolders, ABuildFolderKeepsEverythingInPlace) {
    TestFolder folder("program_folders_");
    writeFile(folder.path() / "kvarvin.ini", "settings\n");
    const ProgramFolders folders = resolveProgramFolders(folder.path());
    EXPECT_EQ(folders.shipped, folder.path());
    EXPECT_EQ(folders.data, folder.path());
    EXPECT_TRUE(folders.problem.empty());
}

TEST_F(InstalledLayout, FirstStartCopiesWhatTheUserChangesAndReadsTheRestFromTheShare) {
    const ProgramFolders folders = resolveProgramFolders(bin);
    EXPECT_EQ(folders.shipped, share);
    EXPECT_EQ(folders.data, home / "kvarvin");
    EXPECT_TRUE(folders.problem.empty()) << folders.problem;
    EXPECT_EQ(readFile(folders.data / "kvarvin.ini"), "shipped settings\n");
    EXPECT_EQ(readFile(folders.data / kPriceListFileName), "shipped prices");
    EXPECT_EQ(readFile(folders.data / "ruredevazuz" / "sap.ini"), "shipped content\n");
    EXPECT_FALSE(fs::exists(folders.data / "picture"));
    // The copy of a read-only price list is the user's to change.
    EXPECT_NE(fs::status(folders.data / kPriceListFileName).permissions() & fs::perms::owner_write,
              fs::perms::none);
}

// The first call creates the user copies; the second must keep the edited file and restore only
// the one that was removed.
TEST_F(InstalledLayout, LaterStartsNeverOverwriteTheUsersFiles) {
    resolveProgramFolders(bin);
    writeFile(home / "kvarvin" / "kvarvin.ini", "changed by the user\n");
    fs::remove(home / "kvarvin" / kPriceListFileName);
    const ProgramFolders folders = resolveProgramFolders(bin);
    EXPECT_EQ(readFile(folders.data / "kvarvin.ini"), "changed by the user\n");
    EXPECT_EQ(readFile(folders.data / kPriceListFileName), "shipped prices");  // copied again
}

// A plain file at XDG_DATA_HOME makes the user folder impossible to create, and that file must
// survive unchanged.
TEST_F(InstalledLayout, AUserFolderThatCannotBeMadeIsReportedAndTheRunStillHasAFolder) {
    writeFile(home, "a file where the folder should be");
    const ProgramFolders folders = resolveProgramFolders(bin);
    EXPECT_NE(folders.problem.find("Не удалось подготовить папку пользователя"), std::string::npos);
    EXPECT_NE(folders.problem.find(home.string()), std::string::npos);
    EXPECT_TRUE(fs::is_directory(folders.data));
    EXPECT_NE(folders.data, share);
    EXPECT_EQ(readFile(home), "a file where the folder should be");
    fs::remove_all(folders.data);
}

}  // namespace
}  // namespace kvarvin
