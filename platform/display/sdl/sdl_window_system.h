// The SDL window system module's one entry, looked up by name when the module is opened.
#pragma once

#include <cstring>

#include "window_system.h"

namespace platform::display {

// Starts SDL's video on the display server; null (said on standard error) when it does not
// answer.
extern "C" WindowSystem* PlatformStartSdlWindowSystem();
using StartSdlWindowSystem = decltype(&PlatformStartSdlWindowSystem);
constexpr const char* kStartSdlWindowSystem = "PlatformStartSdlWindowSystem";

// SDL's drivers that show nothing: asked for, they mean headless; fallen back on, the module
// starts no window system.
inline bool IsHeadlessDriver(const char* name) {
  return name && (std::strcmp(name, "dummy") == 0 || std::strcmp(name, "offscreen") == 0);
}

}  // namespace platform::display
