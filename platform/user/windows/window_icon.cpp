/*
 * Converts an icon to ARGB pixels for the display backend, which isn't called when the icon is
 * null or yields no pixels.
 */
#include "windows/window_icon.h"

#include <cstdint>
#include <vector>

#include "display/backend.h"
#include "icon.h"

namespace platform::user {

void ShowClassIcon(HWND window, HICON icon) {
  std::vector<uint32_t> argb;
  int width = 0, height = 0;
  if (icon && platform::gdi::IconImageArgb(icon, &argb, &width, &height))
    platform::display::SetBackendWindowIcon(window, argb.data(), width, height);
}

}  // namespace platform::user
