// Reads a resource script (and the files it includes) into a Script. Throws SyntaxError
// naming the file, the line and what was expected.
#pragma once

#include "script.h"
#include "symbols.h"

#include <string>
#include <vector>

namespace rc {

struct ParseOptions {
  std::vector<std::string> includeDirs;  // searched after the including file's own folder
};

Script ParseScriptFile(const std::string& path, const ParseOptions& options);
// For a script held in memory; `file` names it in messages and is the base of relative paths.
Script ParseScriptText(const std::string& file, const std::string& text, const ParseOptions& options);

}  // namespace rc
