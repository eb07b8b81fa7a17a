// Runtime knobs: environment variables read only by the platform.
//   PLATFORM_HEADLESS=1             headless video driver even with a display
//   PLATFORM_EXIT_AFTER_FRAMES=N    close the main window after its Nth presented frame
//   PLATFORM_SCREENSHOT=file.png    write the main window's last presented client area on close
//   PLATFORM_MESSAGEBOX=stderr      answer message boxes on standard error
#pragma once

#include <string>

namespace platform::display {

bool HeadlessRequested();
// 0 when not set or not a positive number.
long ExitAfterFrames();
std::string ScreenshotPath();
// True when headless or asked for by PLATFORM_MESSAGEBOX=stderr.
bool MessageBoxesOnStderr();

}  // namespace platform::display
