// glslang's info log as effect errors: "ERROR: file:12: 'x' : undeclared identifier" becomes
// "file(12): error: 'x' : undeclared identifier"; an error without a place gets `fallbackLine`.
// Read line by line with plain string operations, so that a line of any length costs linear time
// and constant stack.
#pragma once

#include <string>
#include <string_view>

namespace platform::d3dx9 {

std::string TranslateGlslangLog(const std::string& fileName, std::string_view log, int fallbackLine);

}  // namespace platform::d3dx9
