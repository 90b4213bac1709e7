/*
 * Reads and writes slot files. slotFileBytes puts slot k at byte 8k with record 0 zero;
 * writeSlotFile overwrites in place, while replaceSlotFile swaps in the whole file. readSlotFile
 * refuses short files and non-finite slots. The working-file helpers set what each phase of a run
 * writes or removes.
 */
#include "estimate/slot_file.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/error.h"
#include "core/file_io.h"

namespace kvarvin {
namespace {

static_assert(std::endian::native == std::endian::little,
              "slot records are stored in the machine's own little-endian order");

// Messages use only the file name, not the folder.
std::string fileName(const std::filesystem::path& path) {
    return path.filename().string();
}

}  // namespace

static std::string slotFileBytes(const SlotValues& slots) {
    // Zero-filled, so record 0 is written as zero whatever slots[0] holds.
    std::string bytes(kSlotFileSize, '\0');
    for (int k = 1; k <= kSlotCount; ++k)
        std::memcpy(bytes.data() + 8 * k, &slots[k], 8);
    return bytes;
}

void writeSlotFile(const std::filesystem::path& path, const SlotValues& slots) {
    if (!overwriteWorkingFile(path, slotFileBytes(slots)))
        throw Error("Не удалось записать файл " + fileName(path) + ".");
}

void replaceSlotFile(const std::filesystem::path& path, const SlotValues& slots,
                     const std::string& what) {
    replaceFileAtomically(path, slotFileBytes(slots), what);
}

SlotValues readSlotFile(const std::filesystem::path& path) {
    const auto bytes = readFileBytes(path);
    // A longer file is accepted; only its first 208 bytes are read.
    if (!bytes || bytes->size() < kSlotFileSize) {
        throw Error("Файл " + fileName(path) + " не найден или повреждён.");
    }
    SlotValues slots{};
    // Slot 3, for example, comes from bytes 24-31. slots[0] is not read and stays 0.
    for (int k = 1; k <= kSlotCount; ++k) {
        std::memcpy(&slots[k], bytes->data() + 8 * k, 8);
        // Stops at the first bad slot, so the message names the lowest one.
        if (!std::isfinite(slots[k])) {
            throw DamagedSlotFile("Файл " + fileName(path) + " повреждён: в ячейке " +
                                  std::to_string(k) + " не число.");
        }
    }
    return slots;
}

void CreateSlotFiles(const std::filesystem::path& folder) {
    // The estimate is written first, then the last result.
    writeSlotFile(folder / kEstimateFileName, SlotValues{});
    writeSlotFile(folder / kLastResultFileName, SlotValues{});
}

void ClearLastResult(const std::filesystem::path& folder) {
    writeSlotFile(folder / kLastResultFileName, SlotValues{});
}

void writeLastResult(const std::filesystem::path& folder, const SlotValues& slots) {
    writeSlotFile(folder / kLastResultFileName, slots);
}

void deleteWorkingFiles(const std::filesystem::path& folder) {
    for (const char* name : {kEstimateFileName, kLastResultFileName, kResultFileName}) {
        // The error_code overload makes a missing or undeletable file pass silently, so the other
        // names are still tried.
        std::error_code ignored;
        std::filesystem::remove(folder / name, ignored);
    }
}

}  // namespace kvarvin
