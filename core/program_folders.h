#pragma once

#include <filesystem>
#include <string>

namespace kvarvin {

// The files a user keeps and changes beside the settings file.
inline constexpr const char* kPriceListFileName = "strmat kvarvin ri-zede";
inline constexpr const char* kContentFolderName = "ruredevazuz";

// Where the program reads what it ships (pictures, help pages, the report layout) and where it
// keeps what a user changes (settings, working files, the estimate, prices, refreshed content).
// In a build folder or a portable copy both are the program's own folder; an installed
// program, whose folder is read-only, keeps the user's files in a folder of the user's.
struct ProgramFolders {
    std::filesystem::path shipped;
    std::filesystem::path data;
    // Set when the user's folder could not be made ready; the run then keeps its working files
    // in a temporary folder and saves nothing the user keeps.
    std::string problem;
};

// The folder holding the running executable.
std::filesystem::path executableFolder();

// The shipped files beside the executable (a build folder), or in share/kvarvin beside bin/
// (an installed program).
std::filesystem::path shippedFolder(const std::filesystem::path& executableFolder);

// $XDG_DATA_HOME/kvarvin, or ~/.local/share/kvarvin.
std::filesystem::path userDataFolder();

// Picks the folders for a run. The shipped folder serves as the data folder when it is the
// executable's own folder and the program can write there; otherwise the user's folder is created
// and, the first time, given copies of the shipped settings file, price list and content folder.
// Files already there are never overwritten.
ProgramFolders resolveProgramFolders(const std::filesystem::path& executableFolder);

// The file `name` as the program itself would use it, found without creating or copying
// anything: in a build or portable folder the program's own; for an installed program the
// user's copy when there is one, else the shipped file (for a file nothing ships, the user's).
std::filesystem::path programFile(const std::filesystem::path& executableFolder,
                                  const std::string& name);

}  // namespace kvarvin
