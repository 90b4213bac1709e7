#pragma once

#include <filesystem>
#include <string>
#include <thread>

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

// Reads the system's font configuration and its caches on a thread of its own, started before
// the connection to the windowing system is made; the program's first line of text then does
// not wait for them. Nothing else may use the font configuration until finish() has returned.
// Where no thread can be started, the first text reads them itself.
class FontConfigurationAhead {
  public:
    FontConfigurationAhead();
    ~FontConfigurationAhead();
    FontConfigurationAhead(const FontConfigurationAhead&) = delete;
    FontConfigurationAhead& operator=(const FontConfigurationAhead&) = delete;

    // Waits until the reading is done.
    void finish();

  private:
    std::thread reader_;
};

}  // namespace kvarvin
