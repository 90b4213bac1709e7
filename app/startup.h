#pragma once

#include <filesystem>
#include <string>

#include "core/program_folders.h"

namespace kvarvin {

// Picks the program's folders (the executable's own, or the shipped and the user's folders of
// an installed program) and makes the one holding the user's files the current directory, so
// the program finds its files wherever it was started from.
ProgramFolders enterProgramFolders();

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

// Reads the system's font configuration and its caches, which the first line of text the
// program lays out needs. Nothing else may use the font configuration meanwhile.
void readFontConfiguration();

}  // namespace kvarvin
