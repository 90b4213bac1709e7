#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kvarvin {

// The whole file as bytes, or nothing when it cannot be opened or read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

// Replaces the file so that a reader sees either the old or the new content, never a mix:
// the bytes go to a temporary file beside it, are flushed to disk, and then renamed over it.
// Throws Error with `what` (the user's name for the file) when any step fails; the old file
// is then untouched.
void replaceFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           const std::string& what);

}  // namespace kvarvin
