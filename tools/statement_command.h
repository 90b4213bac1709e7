#pragma once

#include <string>
#include <vector>

namespace kvarvin {

// kvarvin-calc statement [--estimate FILE] [--prices FILE] [--settings FILE]: the priced
// statement of a slot file, one line each, exactly as the estimate page shows it. Throws Error
// for an unknown option or a file that cannot be read.
std::string statementOutput(const std::vector<std::string>& options, const std::string& dateTime);

// The same statement, one string a line.
std::vector<std::string> statementLines(const std::vector<std::string>& options,
                                        const std::string& dateTime);

}  // namespace kvarvin
