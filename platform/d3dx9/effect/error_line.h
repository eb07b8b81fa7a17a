// One line of the debugger output for an effect error: "file(line): error: message".
#pragma once

#include <string>

namespace platform::d3dx9 {

inline std::string ErrorLine(const std::string& fileName, int line, std::string message) {
  message.erase(message.find_last_not_of(" \t\r") + 1);
  return fileName + "(" + std::to_string(line) + "): error: " + message + "\n";
}

}  // namespace platform::d3dx9
