// Fullscreen with a display mode, for Direct3D's fullscreen devices.
#include <mmsystem.h>

#include <algorithm>

#include "backend.h"
#include "display.h"
#include "headless_modes.h"
#include "video.h"
#include "window_registry.h"

namespace platform::display {
namespace {

// A move of the platform's own, which platform/user hears of as such.
void MoveAnnounced(BackendWindow* window, int x, int y) {
  int currentX = 0, currentY = 0;
  System().GetPosition(window->id, &currentX, &currentY);
  if (currentX == x && currentY == y) return;
  ExpectChange(&window->pendingMoves, x, y, true);
  System().SetPosition(window->id, x, y);
}

// A size of the platform's own, which platform/user hears of as such.
void SizeAnnounced(BackendWindow* window, int width, int height) {
  int currentWidth = 0, currentHeight = 0;
  System().GetSize(window->id, &currentWidth, &currentHeight);
  if (currentWidth != width || currentHeight != height) {
    ExpectChange(&window->pendingSizes, width, height, true);
    System().SetSize(window->id, width, height);
  }
  ResizeSurface(window, width, height);
}

// Back to the bounds the window had before; platform/user hears of the size as the program's own.
// A window manager that frames the window puts it back at its place itself, and a move asked of
// it meanwhile would race it (landing off by the frame): the platform only expects the place then.
// The size is asked for all the same: now and then the window came back at its place with the
// fullscreen size, and nothing else would ever ask for the windowed one.
bool LeaveModeFullscreen(BackendWindow* window) {
  if (!window->modeFullscreen) return true;
  window->modeFullscreen = false;
  const SDL_Rect& bounds = window->windowedBounds;
  if (window->headlessModeDisplay >= 0) {
    SetHeadlessMode(window->headlessModeDisplay, nullptr);
    window->headlessModeDisplay = -1;
    SizeAnnounced(window, bounds.w, bounds.h);
    MoveAnnounced(window, bounds.x, bounds.y);
    return true;
  }
  if (!System().SetFullscreen(window->id, 0)) return false;
  ResizeSurface(window, bounds.w, bounds.h);
  if (FramedByManager(*window)) {
    ExpectChange(&window->pendingSizes, bounds.w, bounds.h, true);
    System().SetSize(window->id, bounds.w, bounds.h);
    ExpectChange(&window->pendingMoves, bounds.x, bounds.y, true);
    window->managerRestoresSince = timeGetTime();
    return true;
  }
  int width = 0, height = 0;
  System().GetSize(window->id, &width, &height);
  if (width != bounds.w || height != bounds.h) {
    ExpectChange(&window->pendingSizes, bounds.w, bounds.h, true);
    System().SetSize(window->id, bounds.w, bounds.h);
  }
  MoveAnnounced(window, bounds.x, bounds.y);
  return true;
}

// A headless display changes its mode in name only: the window takes the mode's size.
bool EnterHeadlessModeFullscreen(BackendWindow* window, int display, const DisplayMode* wanted) {
  DisplayMode mode;
  if (!CurrentDisplayMode(display, &mode)) return false;
  if (wanted) {
    const std::vector<DisplayMode> modes = DisplayModes(display);
    const auto found = std::find_if(modes.begin(), modes.end(), [&](const DisplayMode& m) {
      return m.width == wanted->width && m.height == wanted->height &&
             (wanted->refreshRate == 0 || m.refreshRate == wanted->refreshRate);
    });
    if (found == modes.end()) return false;
    mode = *found;
  }
  SetHeadlessMode(display, &mode);
  window->headlessModeDisplay = display;
  window->modeFullscreen = true;
  RECT bounds{};
  DisplayBounds(display, &bounds);
  MoveAnnounced(window, bounds.left, bounds.top);
  SizeAnnounced(window, mode.width, mode.height);
  return true;
}

// The window system's mode closest to the one asked for; the desktop mode when none is asked for.
bool ChooseMode(int display, const DisplayMode* wanted, SDL_DisplayMode* chosen) {
  if (!wanted) return System().DesktopMode(display, chosen);
  SDL_DisplayMode request{};
  request.w = wanted->width;
  request.h = wanted->height;
  request.refresh_rate = wanted->refreshRate;
  return System().ClosestMode(display, request, chosen);
}

}  // namespace

bool SetWindowFullscreen(HWND window, int display, const DisplayMode* mode) {
  BackendWindow* found = FindWindow(window);
  if (!found) return false;
  if (display == -1) return LeaveModeFullscreen(found);
  SDL_DisplayMode chosen{};
  RECT bounds{};
  if (display < 0 || display >= DisplayCount() || !DisplayBounds(display, &bounds) ||
      !ChooseMode(display, mode, &chosen)) {
    return false;
  }
  if (found->desktopFullscreen) {
    found->desktopFullscreen = false;
    System().SetFullscreen(found->id, 0);
  }
  if (!found->modeFullscreen) {
    System().GetPosition(found->id, &found->windowedBounds.x, &found->windowedBounds.y);
    System().GetSize(found->id, &found->windowedBounds.w, &found->windowedBounds.h);
  }
  if (IsHeadless()) return EnterHeadlessModeFullscreen(found, display, mode);
  // Without a window manager nobody else places and sizes the window for fullscreen, so the
  // platform does it while the window is still windowed. A window manager that frames the window
  // does it, and keeps the windowed bounds to put it back to: asked, it would keep these instead.
  // Either way platform/user hears of the display's bounds as the program's own change.
  const bool framed = FramedByManager(*found);
  if (framed) ExpectChange(&found->pendingMoves, bounds.left, bounds.top, true);
  else MoveAnnounced(found, bounds.left, bounds.top);
  if (!System().SetDisplayMode(found->id, chosen)) return false;
  ExpectChange(&found->pendingSizes, chosen.w, chosen.h, true);
  if (!framed) System().SetSize(found->id, chosen.w, chosen.h);
  if (!System().SetFullscreen(found->id, SDL_WINDOW_FULLSCREEN)) {
    found->pendingSizes.pop_back();
    return false;
  }
  found->modeFullscreen = true;
  ResizeSurface(found, chosen.w, chosen.h);
  return true;
}

}  // namespace platform::display
