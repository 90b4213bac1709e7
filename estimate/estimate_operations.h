#pragma once

#include <filesystem>

namespace kvarvin {

inline constexpr const char* kSavedEstimateFileName = "rezsave.txt";
inline constexpr const char* kSavedEstimateMissing = "Файл с сохраненными расчетами не найден!";

// The running estimate: each operation reads what it needs completely before it writes, so a
// missing, short or unreadable file leaves the estimate exactly as it was (Error is thrown).

// Adds every non-zero last-result slot from 1 to `lastSlot` to the estimate; a zero slot
// leaves its estimate record untouched, bit for bit.
void AddLastResultToEstimate(const std::filesystem::path& folder, int lastSlot = 25);
void SubtractLastResultFromEstimate(const std::filesystem::path& folder);
void ResetEstimate(const std::filesystem::path& folder);
// Replaces rezsave.txt with a copy of the estimate; a failed save keeps the previous copy.
void SaveEstimate(const std::filesystem::path& folder);
// Replaces the estimate with rezsave.txt. Throws Error(kSavedEstimateMissing) when the saved
// estimate is missing, short or unreadable, and DamagedSlotFile when it holds a slot that is
// not a number. Adding or subtracting throws, and changes nothing, when a sum would overflow.
void LoadSavedEstimate(const std::filesystem::path& folder);

}  // namespace kvarvin
