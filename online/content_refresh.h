#pragma once

#include <QUrl>
#include <array>
#include <chrono>
#include <filesystem>

#include "core/program_folders.h"
#include "online/bounded_get.h"

namespace kvarvin {

// The drawing window's content files, in the order they are refreshed; each lives under the
// same name in the content folder (kContentFolderName).
inline constexpr std::array<const char*, 8> kContentFiles = {
    "test.ini", "sap.ini", "1.bmp", "2.bmp", "3.bmp", "4.bmp", "5.bmp", "6.bmp"};

struct RefreshLimits {
    FetchLimits file;
    // All eight files together: start-up waits no longer than this, whatever the server does.
    std::chrono::milliseconds whole{2500};
};

// Fetches every content file from `serverFolder`, in order, into the content folder of
// `dataFolder`, and stops at the first that fails. A file is replaced only by a whole body
// that arrived with status 200; a failed one keeps its old content byte for byte. Waits for
// the answers while the event loop keeps running. Returns true when all eight were replaced.
bool RefreshContent(const QUrl& serverFolder, const std::filesystem::path& dataFolder,
                    const RefreshLimits& limits = {});

}  // namespace kvarvin
