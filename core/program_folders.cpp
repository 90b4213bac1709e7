/*
 * Decides where a run reads shipped files and where it keeps the user's files. executableFolder
 * finds the program through /proc/self/exe. shippedFolder picks either that folder or
 * share/kvarvin beside it. keepsFilesInPlace then decides whether the shipped folder also takes
 * the user's files. Otherwise resolveProgramFolders creates the user's folder and copies the
 * user's files into it once, while programFile only looks where a file would be and creates
 * nothing.
 */
#include "core/program_folders.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "core/settings_file.h"

namespace kvarvin {

namespace fs = std::filesystem;

namespace {

// Creating files in a folder needs both write and search permission; access checks them for the
// real user.
bool writableFolder(const fs::path& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// The copies belong to the user, who may change them, even when the shipped files are
// read-only.
void makeOwnerWritable(const fs::path& path) {
    std::error_code ec;
    // perm_options::add only adds the owner bits, so the other bits stay, and errors are ignored.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                    ec);
    if (fs::is_directory(path, ec))
        for (const auto& entry : fs::recursive_directory_iterator(path, ec))
            fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write,
                            fs::perm_options::add, ec);
}

// A build folder or a portable copy keeps everything in place. An installed program keeps
// users' files apart even when run by someone who could write into the shared folder.
bool keepsFilesInPlace(const fs::path& executableFolder, const fs::path& shipped) {
    return shipped == executableFolder && writableFolder(shipped);
}

std::string describe(const std::error_code& ec) {
    return ec ? " (" + ec.message() + ")" : std::string();
}

}  // namespace

fs::path executableFolder() {
    std::error_code ec;
    const auto exe = fs::read_symlink("/proc/self/exe", ec);
    // If /proc/self/exe cannot be read, the current folder is used instead, or an empty path when
    // that fails too.
    if (ec)
        return fs::current_path(ec);
    return exe.parent_path();
}

fs::path shippedFolder(const fs::path& executableFolder) {
    std::error_code ec;
    if (fs::exists(executableFolder / kSettingsFileName, ec))
        return executableFolder;
    const fs::path installed = executableFolder.parent_path() / "share" / "kvarvin";
    if (fs::is_directory(installed, ec))
        return installed;
    return executableFolder;
}

fs::path userDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules require. Without HOME
    // the result is empty.
    if (xdg && *xdg == '/')
        return fs::path(xdg) / "kvarvin";
    const char* home = std::getenv("HOME");
    if (home && *home)
        return fs::path(home) / ".local" / "share" / "kvarvin";
    return {};
}

fs::path programFile(const fs::path& executableFolder, const std::string& name) {
    const fs::path shipped = shippedFolder(executableFolder);
    if (keepsFilesInPlace(executableFolder, shipped))
        return shipped / name;
    const fs::path user = userDataFolder();
    std::error_code ec;
    // The user's copy wins over the shipped one; a file that neither folder has goes to the user's
    // folder, unless there is no user's folder.
    if (!user.empty() && fs::exists(user / name, ec))
        return user / name;
    if (fs::exists(shipped / name, ec) || user.empty())
        return shipped / name;
    return user / name;
}

ProgramFolders resolveProgramFolders(const fs::path& executableFolder) {
    const fs::path shipped = shippedFolder(executableFolder);
    ProgramFolders folders{shipped, shipped, {}};
    if (keepsFilesInPlace(executableFolder, shipped))
        return folders;

    const fs::path user = userDataFolder();
    std::error_code ec;
    // create_directories runs only when user is not empty, and the comma makes its error code the
    // test; a folder that already exists is no error.
    if (user.empty() || (fs::create_directories(user, ec), ec) || !writableFolder(user)) {
        folders.problem = "Не удалось подготовить папку пользователя «" + user.string() + "»" +
                          describe(ec) +
                          ". Программа будет считать, но настройки, цены и смета не сохранятся.";
        // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array. If it
        // fails, data stays the shipped folder.
        char pattern[] = "/tmp/kvarvin-XXXXXX";
        if (const char* temporary = ::mkdtemp(pattern))
            folders.data = temporary;
        return folders;
    }
    folders.data = user;
    // The first start in this folder: the user's own copies of what the user may change.
    for (const char* name : {kSettingsFileName, kPriceListFileName, kContentFolderName}) {
        const fs::path from = shipped / name;
        const fs::path to = user / name;
        // An existing copy is never replaced, and a name the shipped folder lacks is skipped. Copy
        // errors go into ec and do not stop the other names.
        if (fs::exists(to, ec) || !fs::exists(from, ec))
            continue;
        fs::copy(from, to, fs::copy_options::recursive, ec);
        makeOwnerWritable(to);
    }
    return folders;
}

}  // namespace kvarvin
