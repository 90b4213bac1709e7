#include "app/startup.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <system_error>

namespace kvarvin {

ProgramFolders enterProgramFolders() {
    ProgramFolders folders = resolveProgramFolders(executableFolder());
    std::error_code ec;
    std::filesystem::current_path(folders.data, ec);
    return folders;
}

SingleInstanceGuard::SingleInstanceGuard(const std::string& name) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A leading NUL byte puts the name in the abstract namespace (no file on disk); the user
    // id keeps two users of one machine apart.
    const std::string abstractName = name + "-" + std::to_string(::getuid());
    const std::size_t length = std::min(abstractName.size(), sizeof(address.sun_path) - 1);
    std::memcpy(address.sun_path + 1, abstractName.data(), length);
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), size) == 0) {
        fd_ = fd;
        return;
    }
    // Only a name already taken means another instance; any other failure lets this one run.
    refused_ = errno == EADDRINUSE;
    ::close(fd);
}

SingleInstanceGuard::~SingleInstanceGuard() {
    if (fd_ >= 0)
        ::close(fd_);
}

void readFontConfiguration() {
    FcInit();
}

}  // namespace kvarvin
