#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/program_settings.h"

namespace kvarvin {

inline constexpr const char* kSettingsFileName = "kvarvin.ini";

// The file is line-indexed: the meaning of a value is its line number. Lines 0-4 are read
// only, even lines 6-52 are the values written back, every other line is free text.
inline constexpr int kSettingsLineCount = 53;

// Reads kvarvin.ini from `folder`. A missing file, a short file or a line that does not
// convert leaves the designed default of that value; this never fails.
ProgramSettings loadSettings(const std::filesystem::path& folder);

// Why kvarvin.ini in `folder` cannot be used although it is there (a folder, a pipe, a file
// that cannot be read), or nothing. A missing file is no problem: it is written at exit.
std::optional<std::string> settingsFileProblem(const std::filesystem::path& folder);

// The settings of a settings file named in full; unlike loadSettings a file that cannot be
// read is an Error, for the command line, where the user named it.
ProgramSettings loadSettingsFile(const std::filesystem::path& file);

// The settings held in the bytes of a settings file, with the same defaults as loadSettings.
ProgramSettings parseSettings(const std::string& bytes);

// Rewrites the value lines of kvarvin.ini in place, keeping every other line byte for byte,
// and completes a short or missing file to 53 lines. Replaces the file atomically; throws
// Error when it cannot be written, leaving the old file as it was.
void saveSettings(const std::filesystem::path& folder, const ProgramSettings& settings);

// The bytes saveSettings produces from `existing` (the old file, or nothing).
std::string settingsFileBytes(const std::optional<std::string>& existing,
                              const ProgramSettings& settings);

// Line 1 accepts a colour name or an integer colour.
std::optional<std::uint32_t> parseColorText(std::string_view text);

// A currency name as stored: the text in the one-byte code page, cut to 10 characters.
std::string currencyNameFromText(std::string_view utf8);

}  // namespace kvarvin
