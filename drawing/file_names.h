#pragma once

#include <QString>
#include <filesystem>

namespace kvarvin {

// A file's name as Qt opens it. Qt reads names as UTF-8 and cannot give back one that is not;
// a file in a folder whose name is not valid UTF-8 is named through a descriptor of its
// folder (utf8FileName), so pictures and pages are found all the same.
QString qtFilePath(const std::filesystem::path& path);

}  // namespace kvarvin
