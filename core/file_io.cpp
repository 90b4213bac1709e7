#include "core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <random>

#include "core/error.h"

namespace kvarvin {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRandomLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandomLength = 6;

// Closes a descriptor on every way out.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and says whether the kernel accepted the last writes.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

bool isTemporaryName(const std::string& name) {
    const auto mark = name.rfind(kTemporaryFileMark);
    if (mark == std::string::npos || mark == 0 ||
        name.size() != mark + kTemporaryFileMark.size() + kRandomLength)
        return false;
    for (std::size_t i = mark + kTemporaryFileMark.size(); i < name.size(); ++i) {
        if (kRandomLetters.find(name[i]) == std::string_view::npos)
            return false;
    }
    return true;
}

// A new temporary file beside `target`, created with the permission bits a new file gets
// here (0666 less the umask); -1 with errno set when the folder refuses it.
int createTemporary(const fs::path& target, std::string& name) {
    static thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kRandomLetters.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target.string();
        name += kTemporaryFileMark;
        for (std::size_t i = 0; i < kRandomLength; ++i)
            name += kRandomLetters[pick(random)];
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The fallback for a folder that takes no new file: the file is rewritten where it is.
void writeInPlace(const fs::path& target, std::string_view bytes, const std::string& what) {
    Descriptor fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
    bool ok = fd.get() >= 0 && writeAll(fd.get(), bytes) &&
              ::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) == 0 &&
              ::fsync(fd.get()) == 0;
    ok = fd.close() && ok;
    if (!ok)
        throw Error("Не удалось записать " + what + ": диск переполнен или недоступен.");
}

void syncFolder(const fs::path& folder) {
    Descriptor fd(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
        const unsigned char b = byte(i);
        int more = 0;
        std::uint32_t code = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            more = 1;
            code = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            more = 2;
            code = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3;
            code = b & 0x07;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(more) >= text.size())
            return false;  // cut short
        for (int k = 1; k <= more; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80)
                return false;
            code = code << 6 | (byte(i + k) & 0x3F);
        }
        const std::uint32_t smallest = more == 1 ? 0x80 : more == 2 ? 0x800 : 0x10000;
        if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

}  // namespace

std::filesystem::path utf8FileName(const std::filesystem::path& path) {
    if (isValidUtf8(path.native()))
        return path;
    const std::string name = path.filename().string();
    if (!isValidUtf8(name))
        return path;
    // The few folders of a run stay open to its end, each under one descriptor.
    static std::mutex guard;
    static std::map<std::string, int> openFolders;
    const std::lock_guard<std::mutex> lock(guard);
    const std::string folder = path.parent_path().string();
    auto found = openFolders.find(folder);
    if (found == openFolders.end()) {
        const int fd =
            ::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return path;
        found = openFolders.emplace(folder, fd).first;
    }
    return fs::path("/proc/self/fd") / std::to_string(found->second) / name;
}

std::optional<std::string> readFileBytes(const std::filesystem::path& path) {
    // Regular files only: a pipe in place of a file would block the program.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    // One buffer of the file's size: a large file costs its size in memory, no more.
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (true) {
        if (done == bytes.size())
            bytes.resize(bytes.size() + 4096);  // the file grew while it was read
        const ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

void replaceFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           const std::string& what) {
    std::error_code ec;
    // A link stays a link: the file it points to is the one replaced.
    fs::path target = path;
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        target = fs::weakly_canonical(path, ec);
        if (ec)
            throw Error("Не удалось записать " + what + ": ссылка на него никуда не ведёт.");
    }
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))
        throw Error("Не удалось записать " + what + ": на его месте папка или не обычный файл.");
    // The write bits, not only access(): a file the user made read-only stays read-only even
    // for a program that runs with the rights to override it.
    if (exists && ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)) {
        throw Error("Не удалось записать " + what +
                    ": файл защищён от записи. Снимите защиту, чтобы сохранять в него.");
    }
    std::string temporary;
    Descriptor fd(createTemporary(target, temporary));
    if (fd.get() < 0) {
        if (exists && (errno == EACCES || errno == EPERM || errno == EROFS)) {
            writeInPlace(target, bytes, what);
            return;
        }
        throw Error("Не удалось записать " + what + ": нет доступа к папке, где он лежит.");
    }
    bool ok = !exists || ::fchmod(fd.get(), st.st_mode & 07777) == 0;
    ok = ok && writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    ok = fd.close() && ok;
    if (!ok || std::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        throw Error("Не удалось записать " + what + ": диск переполнен или недоступен.");
    }
    // The rename itself reaches the disk only with its folder.
    syncFolder(target.parent_path());
}

bool overwriteWorkingFile(const std::filesystem::path& path, std::string_view bytes) {
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
    const bool ok = fd.get() >= 0 && writeAll(fd.get(), bytes) &&
                    ::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) == 0;
    return fd.close() && ok;
}

int removeStaleTemporaryFiles(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryError;
        if (!it->is_regular_file(entryError) || it->is_symlink(entryError) ||
            !isTemporaryName(it->path().filename().string()))
            continue;
        if (fs::remove(it->path(), entryError))
            ++removed;
    }
    return removed;
}

}  // namespace kvarvin
