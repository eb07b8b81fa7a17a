// Case folding for state and type names, which effect files spell in any case.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace platform::d3dx9 {

inline std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace platform::d3dx9
