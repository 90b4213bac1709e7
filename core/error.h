#pragma once

#include <stdexcept>
#include <string>

namespace kvarvin {

// The one error type of the program: the message is what the user reads in the error box.
class Error : public std::runtime_error {
  public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace kvarvin
