#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace kvarvin {

// kvarvin-calc batch [--settings FILE] [--slots]: many calculations in one run. Each line of
// `in` is one job, the words a single calculation takes on the command line (KIND NAME=VALUE
// ...); blank lines and lines starting with "#" are skipped. Each job prints what the single
// command prints, then a line "==". A job that fails prints "ошибка: MESSAGE" and "==" and the
// batch goes on. Returns the exit code: 0, or 2 when a job failed. Throws Error for a wrong
// batch option or an unreadable settings file, before any job runs.
int runBatch(const std::vector<std::string>& options, std::FILE* in, std::FILE* out);

// The part of kvarvin-calc --help about batch.
std::string batchHelpText();

}  // namespace kvarvin
