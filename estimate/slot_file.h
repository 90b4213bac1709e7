#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "core/error.h"

namespace kvarvin {

// A slot file is 26 records of 8 bytes, each an IEEE 754 double, little-endian; record 0 is
// unused (zero) and records 1-25 are the slots.
inline constexpr int kSlotCount = 25;
inline constexpr std::size_t kSlotFileSize = (kSlotCount + 1) * 8;
using SlotValues = std::array<double, kSlotCount + 1>;

inline constexpr const char* kLastResultFileName = "Rez1bl.txt";
inline constexpr const char* kEstimateFileName = "Rez1ob.txt";
inline constexpr const char* kResultFileName = "Rez1b.txt";

// Writes a complete slot file (record 0 written as zero). Throws Error on failure.
void writeSlotFile(const std::filesystem::path& path, const SlotValues& slots);

// Writes a complete slot file in place of the old one at once: a reader, or a crash, sees
// either the old or the new file. `what` names the file in the error message.
void replaceSlotFile(const std::filesystem::path& path, const SlotValues& slots,
                     const std::string& what);

// A slot file that is there and complete but holds a slot that is not a number.
class DamagedSlotFile : public Error {
  public:
    using Error::Error;
};

// Reads a complete slot file; a missing, short or unreadable file throws Error, and a slot
// that is infinite or NaN throws DamagedSlotFile naming the file: such a value must not be
// summed.
SlotValues readSlotFile(const std::filesystem::path& path);

// Start of a run: the estimate and the last result, in that order, hold 25 zero slots.
void CreateSlotFiles(const std::filesystem::path& folder);

// Before every calculation: the last result holds 25 zero slots. All 25 are written, so a
// calculation stopped part-way never leaves a short file behind.
void ClearLastResult(const std::filesystem::path& folder);

// After a calculation: the last result's slots as the calculator left them.
void writeLastResult(const std::filesystem::path& folder, const SlotValues& slots);

// End of a run: the estimate, the last result and the report are removed; absent ones are
// ignored.
void deleteWorkingFiles(const std::filesystem::path& folder);

}  // namespace kvarvin
