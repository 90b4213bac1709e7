#include "drawing/file_names.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <map>
#include <string>

namespace kvarvin {
namespace {

bool readsBack(const std::string& bytes) {
    return QFile::encodeName(QFile::decodeName(QByteArray::fromStdString(bytes))).toStdString() ==
           bytes;
}

}  // namespace

QString qtFilePath(const std::filesystem::path& path) {
    const std::string bytes = path.string();
    if (readsBack(bytes))
        return QFile::decodeName(QByteArray::fromStdString(bytes));
    const std::filesystem::path folder = path.parent_path();
    const std::string name = path.filename().string();
    // The few folders of a run stay open to its end, each under one descriptor.
    static std::map<std::string, int> openFolders;
    auto found = openFolders.find(folder.string());
    if (found == openFolders.end()) {
        const int fd =
            ::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0 || !readsBack(name)) {
            if (fd >= 0)
                ::close(fd);
            return QFile::decodeName(QByteArray::fromStdString(bytes));
        }
        found = openFolders.emplace(folder.string(), fd).first;
    }
    return QStringLiteral("/proc/self/fd/%1/").arg(found->second) +
           QFile::decodeName(QByteArray::fromStdString(name));
}

}  // namespace kvarvin
