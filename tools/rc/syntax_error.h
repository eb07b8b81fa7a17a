// A fault in a resource script: the file, the line and what was expected there.
#pragma once

#include <stdexcept>
#include <string>

namespace rc {

class SyntaxError : public std::runtime_error {
 public:
  SyntaxError(const std::string& file, int line, const std::string& message)
      : std::runtime_error(file + ":" + std::to_string(line) + ": error: " + message) {}
};

}  // namespace rc
