// The window system of headless runs: windows, one display and an event queue in memory, with
// nothing shown and no library behind them. It behaves as a window system without a window
// manager: a window takes the geometry it is given (held at its minimum size), a new size comes
// back as one size event (a newer size replaces one still queued), and only what is injected
// arrives as input.
#pragma once

#include "window_system.h"

namespace platform::display {

WindowSystem& HeadlessWindowSystem();

}  // namespace platform::display
