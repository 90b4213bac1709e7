/*
 * Changes the running estimate file: adding or subtracting the last result, zeroing it, or copying
 * it to and from a saved copy. Each operation reads its inputs fully with readSlotFile before
 * calling replaceSlotFile. A read failure or overflow therefore throws before the estimate file is
 * touched.
 */
#include "estimate/estimate_operations.h"

#include <cmath>
#include <string>

#include "core/error.h"
#include "estimate/slot_file.h"

namespace kvarvin {
namespace {

const std::string kEstimateWhat = "смету Rez1ob.txt";

// sign picks addition or subtraction. Example: estimate slot 3 holding 2 and last slot 3 holding
// 1.5 gives 3.5 with +1 and 0.5 with -1.
void combineLastResult(const std::filesystem::path& folder, int lastSlot, double sign) {
    const SlotValues last = readSlotFile(folder / kLastResultFileName);
    SlotValues estimate = readSlotFile(folder / kEstimateFileName);
    // The loop is bounded by both lastSlot and kSlotCount. A lastSlot above 25 stops at 25; zero
    // or less changes no slot but still rewrites the file.
    for (int k = 1; k <= lastSlot && k <= kSlotCount; ++k) {
        if (last[k] == 0.0)
            continue;
        estimate[k] = sign > 0 ? estimate[k] + last[k] : estimate[k] - last[k];
        // Thrown from inside the loop, before replaceSlotFile, so slots already summed in memory
        // are discarded and the file keeps every old value.
        if (!std::isfinite(estimate[k])) {
            throw Error("Смета не изменена: количество в ячейке " + std::to_string(k) +
                        " стало бы слишком большим для расчёта.");
        }
    }
    replaceSlotFile(folder / kEstimateFileName, estimate, kEstimateWhat);
}

}  // namespace

void AddLastResultToEstimate(const std::filesystem::path& folder, int lastSlot) {
    combineLastResult(folder, lastSlot, +1);
}

void SubtractLastResultFromEstimate(const std::filesystem::path& folder) {
    // Subtraction always covers all 25 slots.
    combineLastResult(folder, kSlotCount, -1);
}

void ResetEstimate(const std::filesystem::path& folder) {
    // SlotValues{} is all zero, so every slot of the estimate becomes 0.
    replaceSlotFile(folder / kEstimateFileName, SlotValues{}, kEstimateWhat);
}

void SaveEstimate(const std::filesystem::path& folder) {
    const SlotValues estimate = readSlotFile(folder / kEstimateFileName);
    replaceSlotFile(folder / kSavedEstimateFileName, estimate, "сохраненную смету rezsave.txt");
}

// DamagedSlotFile derives from Error, so it must be caught first. A non-number slot keeps its own
// message; any other read failure becomes kSavedEstimateMissing.
void LoadSavedEstimate(const std::filesystem::path& folder) {
    SlotValues saved;
    try {
        saved = readSlotFile(folder / kSavedEstimateFileName);
    } catch (const DamagedSlotFile&) {
        throw;
    } catch (const Error&) {
        throw Error(kSavedEstimateMissing);
    }
    replaceSlotFile(folder / kEstimateFileName, saved, kEstimateWhat);
}

}  // namespace kvarvin
