/*
 * Converts a filesystem path into the string Qt opens files by.
 */
#include "drawing/file_names.h"

#include "core/file_io.h"

namespace kvarvin {

QString qtFilePath(const std::filesystem::path& path) {
    return QString::fromStdString(utf8FileName(path).string());
}

}  // namespace kvarvin
