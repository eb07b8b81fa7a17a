// Display modes of headless runs. The headless window system offers one mode, its display's size,
// and cannot change it; headless displays offer the usual list up to that size at 60 Hz
// instead, and a fullscreen window takes a mode of the list in name only (the display keeps
// no pixels), so mode changes can be exercised without a window system.
#pragma once

#include <vector>

#include "display.h"

namespace platform::display {

constexpr int kHeadlessRefreshRate = 60;

// The usual sizes from 640 × 480 up to each of the driver's modes, in the depths it offers.
std::vector<DisplayMode> HeadlessModes(const std::vector<DisplayMode>& driverModes);
// The mode a fullscreen window set on the display, else its desktop mode at 60 Hz.
DisplayMode HeadlessCurrentMode(int display, const DisplayMode& desktop);
// Sets the display's current mode; null gives it back its desktop mode.
void SetHeadlessMode(int display, const DisplayMode* mode);

}  // namespace platform::display
