// Displays and their modes, as the window system reports them (headless: see headless_modes.h).
#include <algorithm>

#include "backend.h"
#include "display.h"
#include "headless_modes.h"
#include "video.h"
#include "window_registry.h"

namespace platform::display {
namespace {

// Valid indexes run from 0 to the count less one. The queries below test this first, so the window
// system is never asked about a display it does not have.
bool ValidDisplay(int display) {
  return display >= 0 && display < System().DisplayCount();
}

DisplayMode FromSdl(const SDL_DisplayMode& sdl) {
  DisplayMode mode;
  mode.width = sdl.w;
  mode.height = sdl.h;
  mode.refreshRate = sdl.refresh_rate;
  // Only two depths are told apart: a 16-bit format stays 16 and every other becomes 32, so
  // RGB888, which SDL counts as 24 bits, is listed as 32.
  mode.bitsPerPixel = SDL_BITSPERPIXEL(sdl.format) == 16 ? 16 : 32;
  return mode;
}

bool SameMode(const DisplayMode& a, const DisplayMode& b) {
  return a.width == b.width && a.height == b.height && a.refreshRate == b.refreshRate &&
         a.bitsPerPixel == b.bitsPerPixel;
}

}  // namespace

int DisplayCount() { return System().DisplayCount(); }

std::string DisplayName(int display) {
  if (!ValidDisplay(display)) return {};
  return System().DisplayName(display);
}

std::vector<DisplayMode> DisplayModes(int display) {
  std::vector<DisplayMode> modes;
  if (!ValidDisplay(display)) return modes;
  for (const SDL_DisplayMode& sdl : System().DisplayModes(display)) {
    if (sdl.w <= 0 || sdl.h <= 0) continue;
    DisplayMode mode = FromSdl(sdl);
    // SDL lists a mode once per pixel format; Direct3D sees one per depth.
    bool seen = std::any_of(modes.begin(), modes.end(),
                            [&](const DisplayMode& m) { return SameMode(m, mode); });
    if (!seen) modes.push_back(mode);
  }
  // Headless runs use the driver's modes only as upper limits for the usual sizes.
  return IsHeadless() ? HeadlessModes(modes) : modes;
}

bool CurrentDisplayMode(int display, DisplayMode* mode) {
  SDL_DisplayMode sdl{};
  // The caller's mode is written only after these checks, so it keeps its value on failure.
  if (!mode || !ValidDisplay(display) || !System().DesktopMode(display, &sdl)) return false;
  *mode = IsHeadless() ? HeadlessCurrentMode(display, FromSdl(sdl)) : FromSdl(sdl);
  return true;
}

bool DisplayBounds(int display, RECT* bounds) {
  SDL_Rect rect{};
  if (!bounds || !ValidDisplay(display) || !System().DisplayBounds(display, &rect)) return false;
  if (IsHeadless()) {
    // The driver's size serves as the desktop mode here, so a mode set on the display replaces it
    // while the origin stays. With 800 × 600 set on a 1024 × 768 display at 0, 0, the right edge
    // is 800 and the bottom 600.
    const DisplayMode current = HeadlessCurrentMode(display, DisplayMode{rect.w, rect.h});
    rect.w = current.width;
    rect.h = current.height;
  }
  *bounds = RECT{rect.x, rect.y, rect.x + rect.w, rect.y + rect.h};
  return true;
}

int MainWindowDisplay() {
  BackendWindow* main = MainWindow();
  // Without a main window, or with a negative answer from the window system, display 0 is used.
  int display = main ? System().DisplayOf(main->id) : 0;
  return display > 0 ? display : 0;
}

}  // namespace platform::display
