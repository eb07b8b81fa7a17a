// The SDL window system module's one entry, looked up by name when the module is opened.
#pragma once

#include "window_system.h"

namespace platform::display {

// Starts SDL's video on the display server; null (said on standard error) when it does not
// answer.
extern "C" WindowSystem* PlatformStartSdlWindowSystem();
using StartSdlWindowSystem = decltype(&PlatformStartSdlWindowSystem);
constexpr const char* kStartSdlWindowSystem = "PlatformStartSdlWindowSystem";

}  // namespace platform::display
