// The window system, started once on first use with what the environment calls for.
#pragma once

#include "window_system.h"

namespace platform::display {

// The headless window system when asked for, when there is no display server, or when SDL's
// cannot start on it (said on standard error); otherwise SDL's.
WindowSystem& System();

}  // namespace platform::display
