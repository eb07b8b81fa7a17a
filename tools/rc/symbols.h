// Named values a script may use: the Windows constants of the platform headers (styles,
// virtual keys, dialog ids) and the script's own #defines.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace rc {

class Symbols {
 public:
  Symbols();
  void Define(const std::string& name, long long value) { values_[name] = value; }
  std::optional<long long> Find(const std::string& name) const;

 private:
  std::map<std::string, long long> values_;
};

}  // namespace rc
