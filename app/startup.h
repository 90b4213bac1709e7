#pragma once

#include <filesystem>
#include <string>

namespace kvarvin {

// Makes the executable's folder the current directory, so the program finds its files
// wherever it was started from. Returns the folder.
std::filesystem::path enterProgramFolder();

// One running instance per user: the first process holds a name in the abstract socket
// namespace for its whole life. The kernel frees it when the process ends, however it ends,
// so a crashed run never blocks the next start, and no file is created or touched.
class SingleInstanceGuard {
  public:
    explicit SingleInstanceGuard(const std::string& name);
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // False when another instance already holds the name.
    bool acquired() const { return !refused_; }

  private:
    int fd_ = -1;
    bool refused_ = false;
};

}  // namespace kvarvin
