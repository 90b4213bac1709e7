#pragma once

#include <QString>
#include <filesystem>

namespace kvarvin {

// A file's name as Qt opens it. Qt reads names as UTF-8 and cannot give back one that is not;
// for a file in a folder whose name is not valid UTF-8 the folder is opened once and the file
// is named through it (/proc/self/fd/N/name), so pictures and pages are found all the same.
QString qtFilePath(const std::filesystem::path& path);

}  // namespace kvarvin
