// Fullscreen with a display mode, for Direct3D's fullscreen devices.
#include <SDL.h>

#include "backend.h"
#include "display.h"
#include "window_registry.h"

namespace platform::display {
namespace {

bool LeaveModeFullscreen(BackendWindow* window) {
  if (!window->modeFullscreen) return true;
  window->modeFullscreen = false;
  if (SDL_SetWindowFullscreen(window->sdl, 0) != 0) return false;
  int width = 0, height = 0;
  SDL_GetWindowSize(window->sdl, &width, &height);
  window->pendingSizes.push_back({width, height, true});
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
  SDL_SetWindowPosition(found->sdl, bounds.left, bounds.top);
  if (SDL_SetWindowDisplayMode(found->sdl, &chosen) != 0) return false;
  // The window takes the mode's size; platform/user hears of it as the program's own change.
  found->pendingSizes.push_back({chosen.w, chosen.h, true});
  if (SDL_SetWindowFullscreen(found->sdl, SDL_WINDOW_FULLSCREEN) != 0) {
    found->pendingSizes.pop_back();
    return false;
  }
  found->modeFullscreen = true;
  return true;
}

}  // namespace platform::display
