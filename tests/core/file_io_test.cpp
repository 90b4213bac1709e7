#include "core/file_io.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "core/error.h"
#include "support/test_folder.h"

namespace kvarvin {
namespace {

namespace fs = std::filesystem;

class FileIoTest : public ::testing::Test {
  protected:
    void write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string read(const fs::path& path) { return readFileBytes(path).value_or("<missing>"); }
    static mode_t modeOf(const fs::path& path) {
        struct stat st {};
        ::lstat(path.c_str(), &st);
        return st.st_mode & 07777;
    }
    std::set<std::string> names(const fs::path& folder) {
        std::set<std::string> out;
        for (const auto& entry : fs::directory_iterator(folder))
            out.insert(entry.path().filename().string());
        return out;
    }
    // The message replaceFileAtomically throws, or "" when it succeeds.
    static std::string replaceMessage(const fs::path& path, const std::string& bytes) {
        try {
            replaceFileAtomically(path, bytes, "файл «" + path.filename().string() + "»");
        } catch (const Error& e) {
            return e.what();
        }
        return "";
    }

    TestFolder testFolder_{"kvarvin-file-io-"};
    const fs::path folder_ = testFolder_.path();
};

TEST_F(FileIoTest, AReplacedFileKeepsItsPermissionBitsAndANewOneFollowsTheUmask) {
    for (const mode_t mode : {0600, 0640, 0664, 0755}) {
        const fs::path file = folder_ / "rezsave.txt";
        write(file, "old");
        ::chmod(file.c_str(), mode);
        EXPECT_EQ(replaceMessage(file, "new"), "");
        EXPECT_EQ(read(file), "new");
        EXPECT_EQ(modeOf(file), mode) << std::oct << mode;
        fs::remove(file);
    }
    const mode_t mask = ::umask(027);
    EXPECT_EQ(replaceMessage(folder_ / "fresh", "x"), "");
    ::umask(mask);
    EXPECT_EQ(modeOf(folder_ / "fresh"), 0640u);
}

TEST_F(FileIoTest, AFileWithoutWriteBitsIsRefusedAndStaysAsItWas) {
    const fs::path file = folder_ / "kvarvin.ini";
    write(file, "settings");
    ::chmod(file.c_str(), 0444);
    const std::string message = replaceMessage(file, "new");
    // Refused for the program even when it runs with rights that could override the bits.
    EXPECT_NE(message.find("«kvarvin.ini»"), std::string::npos) << message;
    EXPECT_NE(message.find("защищён от записи"), std::string::npos) << message;
    EXPECT_EQ(read(file), "settings");
    EXPECT_EQ(modeOf(file), 0444u);
    EXPECT_EQ(names(folder_), std::set<std::string>{"kvarvin.ini"});
}

TEST_F(FileIoTest, ASymbolicLinkStaysALinkAndItsTargetIsReplaced) {
    fs::create_directory(folder_ / "real");
    write(folder_ / "real" / "settings.ini", "old");
    ::chmod((folder_ / "real" / "settings.ini").c_str(), 0600);
    // A chain of two links, the first one relative.
    fs::create_symlink(folder_ / "real" / "settings.ini", folder_ / "middle");
    fs::create_symlink("middle", folder_ / "kvarvin.ini");
    EXPECT_EQ(replaceMessage(folder_ / "kvarvin.ini", "new"), "");
    EXPECT_TRUE(fs::is_symlink(folder_ / "kvarvin.ini"));
    EXPECT_EQ(fs::read_symlink(folder_ / "kvarvin.ini"), "middle");
    EXPECT_TRUE(fs::is_symlink(folder_ / "middle"));
    EXPECT_EQ(read(folder_ / "real" / "settings.ini"), "new");
    EXPECT_EQ(modeOf(folder_ / "real" / "settings.ini"), 0600u);
    EXPECT_EQ(names(folder_ / "real"), std::set<std::string>{"settings.ini"});

    // A link to a read-only file is refused like the file itself.
    ::chmod((folder_ / "real" / "settings.ini").c_str(), 0444);
    EXPECT_NE(replaceMessage(folder_ / "kvarvin.ini", "newer"), "");
    EXPECT_EQ(read(folder_ / "real" / "settings.ini"), "new");
}

TEST_F(FileIoTest, NothingButARegularFileIsReplaced) {
    fs::create_directory(folder_ / "folder");
    ASSERT_EQ(::mkfifo((folder_ / "pipe").c_str(), 0644), 0);
    for (const char* name : {"folder", "pipe"}) {
        EXPECT_NE(replaceMessage(folder_ / name, "x"), "") << name;
        // Reading a pipe must not wait for a writer.
        EXPECT_FALSE(readFileBytes(folder_ / name).has_value()) << name;
    }
    EXPECT_TRUE(fs::is_directory(folder_ / "folder"));
    EXPECT_TRUE(fs::is_fifo(folder_ / "pipe"));
    EXPECT_NE(replaceMessage(folder_ / "no-such-folder" / "file", "x"), "");
}

// Runs `body` where folder permissions count: as the unprivileged user "nobody" in a child
// process when the tests run as root, else right here. True when `body` returned true.
bool asOrdinaryUser(const std::function<bool()>& body) {
    if (::geteuid() != 0)
        return body();
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const bool ok = ::setgid(65534) == 0 && ::setuid(65534) == 0 && body();
        std::_Exit(ok ? 0 : 1);
    }
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

TEST_F(FileIoTest, AReadOnlyFolderWithAWritableFileIsWrittenInPlace) {
    const fs::path folder = folder_ / "program";
    fs::create_directory(folder);
    write(folder / "Rez1ob.txt", std::string(208, 'o'));
    ::chmod((folder / "Rez1ob.txt").c_str(), 0640);
    ::chmod(folder_.c_str(), 0755);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chown((folder / "Rez1ob.txt").c_str(), 65534, 65534), 0);
    }
    ::chmod(folder.c_str(), 0555);
    const bool inPlace = asOrdinaryUser(
        [&] { return replaceMessage(folder / "Rez1ob.txt", std::string(100, 'n')).empty(); });
    // A file that is not there cannot be made in such a folder: that is still an error.
    const bool newFileRefused =
        asOrdinaryUser([&] { return !replaceMessage(folder / "rezsave.txt", "x").empty(); });
    ::chmod(folder.c_str(), 0755);
    EXPECT_TRUE(inPlace);
    EXPECT_TRUE(newFileRefused);
    EXPECT_EQ(read(folder / "Rez1ob.txt"), std::string(100, 'n'));  // shorter: cut to size
    EXPECT_EQ(modeOf(folder / "Rez1ob.txt"), 0640u);
    EXPECT_EQ(names(folder), std::set<std::string>{"Rez1ob.txt"});
}

TEST_F(FileIoTest, ASaveKilledHalfWayLeavesARecognisedFileThatTheNextStartRemoves) {
    const fs::path file = folder_ / "kvarvin.ini";
    write(file, "old settings");
    // The child is killed by the file size limit in the middle of writing the new content.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        replaceFileAtomically(file, std::string(100000, 'n'), "kvarvin.ini");
        std::_Exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(read(file), "old settings");

    // Names that only look alike, and a link and a folder named like leftovers, stay.
    const std::set<std::string> others = {
        "kvarvin.ini",           "kvarvin.ini.kmGjYT",        "notes.kvarvin-tmp-",
        "notes.kvarvin-tmp-abc", "notes.kvarvin-tmp-abcdefg", "notes.kvarvin-tmp-ab_cd!",
        ".kvarvin-tmp-abcdef",   "link.kvarvin-tmp-abcdef",   "dir.kvarvin-tmp-abcdef"};
    for (const auto& name : others) {
        if (name == "link.kvarvin-tmp-abcdef") {
            fs::create_symlink(file, folder_ / name);
        } else if (name == "dir.kvarvin-tmp-abcdef") {
            fs::create_directory(folder_ / name);
        } else if (name != "kvarvin.ini") {
            write(folder_ / name, "keep");
        }
    }
    write(folder_ / "rezsave.txt.kvarvin-tmp-Ab9xYz", "left by an older kill");

    std::set<std::string> leftovers;
    for (const auto& name : names(folder_)) {
        if (!others.count(name))
            leftovers.insert(name);
    }
    // The killed save's file carries the name of the file it was to replace, and the mark.
    ASSERT_EQ(leftovers.size(), 2u);
    EXPECT_EQ(*leftovers.rbegin(), "rezsave.txt.kvarvin-tmp-Ab9xYz");
    EXPECT_EQ(leftovers.begin()->rfind("kvarvin.ini.kvarvin-tmp-", 0), 0u) << *leftovers.begin();
    EXPECT_EQ(leftovers.begin()->size(), std::string("kvarvin.ini.kvarvin-tmp-abcdef").size());

    EXPECT_EQ(removeStaleTemporaryFiles(folder_), 2);
    EXPECT_EQ(names(folder_), others);
    EXPECT_EQ(read(file), "old settings");
    EXPECT_EQ(read(folder_ / "link.kvarvin-tmp-abcdef"), "old settings");
}

TEST_F(FileIoTest, AFailedWriteRemovesItsTemporaryFile) {
    const fs::path file = folder_ / "rezsave.txt";
    write(file, "old");
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string message = replaceMessage(file, std::string(1000, 'n'));
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_NE(message.find("«rezsave.txt»"), std::string::npos) << message;
    EXPECT_EQ(read(file), "old");
    EXPECT_EQ(names(folder_), std::set<std::string>{"rezsave.txt"});
}

TEST_F(FileIoTest, AWorkingFileIsWrittenOverInPlaceAndCutToItsNewLength) {
    const fs::path file = folder_ / "Rez1b.txt";
    EXPECT_TRUE(overwriteWorkingFile(file, "a long first report\r\n"));
    EXPECT_EQ(read(file), "a long first report\r\n");
    struct stat before {};
    ::stat(file.c_str(), &before);
    EXPECT_TRUE(overwriteWorkingFile(file, "short"));
    EXPECT_EQ(read(file), "short");
    struct stat after {};
    ::stat(file.c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino);  // the same file, not a new one
    EXPECT_TRUE(overwriteWorkingFile(file, "a longer one than before"));
    EXPECT_EQ(read(file), "a longer one than before");
    EXPECT_FALSE(overwriteWorkingFile(folder_ / "no such folder" / "Rez1bl.txt", "x"));
}

TEST_F(FileIoTest, ANameThatIsNotUtf8IsGivenThroughItsFolder) {
    // Names that are valid UTF-8 come back as they are.
    for (const fs::path& valid :
         {fs::path("/tmp/a/b.txt"), fs::path("/tmp/Программа/hlp.htm"), fs::path("x")}) {
        EXPECT_EQ(utf8FileName(valid), valid);
    }
    // Not UTF-8: a byte of the one-byte code page, an overlong form, a surrogate, a cut
    // character, a code beyond U+10FFFF.
    for (const std::string folderName : {"\xcf\xf0\xee\xe3",
                                         "a\xc0\xaf"
                                         "b",
                                         "a\xed\xa0\x80"
                                         "b",
                                         "a\xd0", "a\xf4\x90\x80\x80"}) {
        SCOPED_TRACE(testing::PrintToString(folderName));
        const fs::path folder = folder_ / folderName;
        fs::create_directory(folder);
        write(folder / "hlp.htm", "page " + folderName);
        const fs::path named = utf8FileName(folder / "hlp.htm");
        EXPECT_EQ(named.string().rfind("/proc/self/fd/", 0), 0u) << named;
        EXPECT_EQ(named.filename(), "hlp.htm");
        EXPECT_EQ(read(named), "page " + folderName);
        EXPECT_EQ(utf8FileName(folder / "hlp.htm"), named);  // one descriptor per folder
        // A last part that is not UTF-8 itself cannot be helped.
        EXPECT_EQ(utf8FileName(folder / "\xff"), folder / "\xff");
    }
}

}  // namespace
}  // namespace kvarvin
