// Fullscreen with a display mode, for Direct3D's fullscreen devices.
#include <SDL.h>

#include "backend.h"
#include "display.h"
#include "window_registry.h"

namespace platform::display {
namespace {

// A move of the platform's own, which platform/user hears of as such.
void MoveAnnounced(BackendWindow* window, int x, int y) {
  int currentX = 0, currentY = 0;
  SDL_GetWindowPosition(window->sdl, &currentX, &currentY);
  if (currentX == x && currentY == y) return;
  ExpectChange(&window->pendingMoves, x, y, true);
  SDL_SetWindowPosition(window->sdl, x, y);
}

// Back to the bounds the window had before; platform/user hears of the size as the program's own.
bool LeaveModeFullscreen(BackendWindow* window) {
  if (!window->modeFullscreen) return true;
  window->modeFullscreen = false;
  if (SDL_SetWindowFullscreen(window->sdl, 0) != 0) return false;
  const SDL_Rect& bounds = window->windowedBounds;
  int width = 0, height = 0;
  SDL_GetWindowSize(window->sdl, &width, &height);
  if (width != bounds.w || height != bounds.h) {
    ExpectChange(&window->pendingSizes, bounds.w, bounds.h, true);
    SDL_SetWindowSize(window->sdl, bounds.w, bounds.h);
  }
  MoveAnnounced(window, bounds.x, bounds.y);
  ResizeSurface(window, bounds.w, bounds.h);
  return true;
}

// The SDL mode closest to the one asked for; the desktop mode when none is asked for.
bool ChooseMode(int display, const DisplayMode* wanted, SDL_DisplayMode* chosen) {
  if (!wanted) return SDL_GetDesktopDisplayMode(display, chosen) == 0;
  SDL_DisplayMode request{};
  request.w = wanted->width;
  request.h = wanted->height;
  request.refresh_rate = wanted->refreshRate;
  return SDL_GetClosestDisplayMode(display, &request, chosen) != nullptr;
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
    SDL_SetWindowFullscreen(found->sdl, 0);
  }
  if (!found->modeFullscreen) {
    SDL_GetWindowPosition(found->sdl, &found->windowedBounds.x, &found->windowedBounds.y);
    SDL_GetWindowSize(found->sdl, &found->windowedBounds.w, &found->windowedBounds.h);
  }
  MoveAnnounced(found, bounds.left, bounds.top);
  if (SDL_SetWindowDisplayMode(found->sdl, &chosen) != 0) return false;
  // The window takes the mode's size; platform/user hears of it as the program's own change.
  // Sized here too, while still windowed: without a window manager nobody else does it.
  ExpectChange(&found->pendingSizes, chosen.w, chosen.h, true);
  SDL_SetWindowSize(found->sdl, chosen.w, chosen.h);
  if (SDL_SetWindowFullscreen(found->sdl, SDL_WINDOW_FULLSCREEN) != 0) {
    found->pendingSizes.pop_back();
    return false;
  }
  found->modeFullscreen = true;
  ResizeSurface(found, chosen.w, chosen.h);
  return true;
}

}  // namespace platform::display
