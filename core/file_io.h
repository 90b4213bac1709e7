#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kvarvin {

// The whole file as bytes, or nothing when it cannot be opened or read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

// What a temporary file of replaceFileAtomically carries between the name of the file it
// replaces and six random letters: "kvarvin.ini.kvarvin-tmp-a1B2c3".
inline constexpr std::string_view kTemporaryFileMark = ".kvarvin-tmp-";

// Replaces the file so that a reader sees either the old or the new content, never a mix:
// the bytes go to a temporary file beside it, are flushed to disk, and then renamed over it.
// The replaced file keeps its permission bits; a symbolic link stays a link and the file it
// points to is replaced. A file that is not writable is refused, and so is anything that is
// not a regular file. When the folder cannot take the temporary file but the file itself is
// writable, the bytes are written into the file in place.
// Throws Error naming `what` (the user's name for the file) when it cannot be written; the
// old file is then untouched.
void replaceFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           const std::string& what);

// Writes one of the run's working files where it is: the bytes go over the old ones from the
// start and the file is then cut to their length (or is created). Opening it truncated would
// make the file system write a file truncated to nothing and written again out to disk at
// once, which a file rewritten on every calculation and removed at exit does not need.
// Returns false when it cannot be written.
bool overwriteWorkingFile(const std::filesystem::path& path, std::string_view bytes);

// A name of the same file that is valid UTF-8, for libraries that read names as UTF-8 and
// cannot give back one that is not: the path itself when it is valid, else the file named
// through a descriptor of its folder, opened once and kept for the run
// ("/proc/self/fd/N/name"). A name whose last part is not valid UTF-8 comes back unchanged.
std::filesystem::path utf8FileName(const std::filesystem::path& path);

// Removes the temporary files that saves interrupted by a crash or a kill left in `folder`;
// returns how many. Only names replaceFileAtomically makes are touched.
int removeStaleTemporaryFiles(const std::filesystem::path& folder);

}  // namespace kvarvin
