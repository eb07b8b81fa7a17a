// Writes a Script as C++ tables that register themselves with the platform's resource lookup.
#pragma once

#include "script.h"

#include <string>

namespace rc {

std::string EmitCpp(const Script& script, const std::string& sourceName);

}  // namespace rc
