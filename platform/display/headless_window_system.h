// The window system of headless runs: windows, one display and an event queue in memory, with
// nothing shown and no library behind them. It reports what a window system without a window
// manager would: a window takes the geometry it is given, a new size comes back as a size
// event, and only what is injected arrives as input.
#pragma once

#include "window_system.h"

namespace platform::display {

WindowSystem& HeadlessWindowSystem();

}  // namespace platform::display
