// Creating, placing, decorating, showing and focusing backend windows.
#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "backend.h"
#include "display.h"
#include "headless_modes.h"
#include "knobs.h"
#include "screenshot.h"
#include "video.h"
#include "window_registry.h"
#include "x11_connection.h"

namespace platform::display {
namespace {

// The display whose whole area the geometry covers, or -1.
int CoveredDisplay(const WindowGeometry& geometry) {
  for (int display = 0; display < DisplayCount(); ++display) {
    RECT bounds{};
    if (DisplayBounds(display, &bounds) && bounds.left == geometry.x && bounds.top == geometry.y &&
        bounds.right - bounds.left == geometry.width && bounds.bottom - bounds.top == geometry.height) {
      return display;
    }
  }
  return -1;
}

// A window being reframed (decorations on or off) may be moved or sized by the window manager
// even where its geometry stays: what it reports then is still the platform's own change.
void RequestSize(BackendWindow* window, int width, int height, bool reframed = false) {
  if (width < 1 || height < 1) return;  // SDL windows are at least one pixel; the surface may be empty
  int current = 0, currentHeight = 0;
  SDL_GetWindowSize(window->sdl, &current, &currentHeight);
  const bool unchanged = current == width && currentHeight == height;
  if (unchanged && !reframed) return;
  ExpectChange(&window->pendingSizes, width, height, false);
  if (!unchanged) SDL_SetWindowSize(window->sdl, width, height);
}

void RequestPosition(BackendWindow* window, int x, int y, bool reframed = false) {
  int currentX = 0, currentY = 0;
  SDL_GetWindowPosition(window->sdl, &currentX, &currentY);
  const bool unchanged = currentX == x && currentY == y;
  if (unchanged && !reframed) return;
  ExpectChange(&window->pendingMoves, x, y, false);
  if (!unchanged && !ManagerRestoresPlace(*window, x, y)) SDL_SetWindowPosition(window->sdl, x, y);
}

void WriteScreenshotIfAsked(const BackendWindow& window) {
  std::string path = ScreenshotPath();
  if (path.empty() || window.lastFrame.empty()) return;
  if (!WritePng(path, window.lastFrame, window.lastFrameWidth, window.lastFrameHeight)) {
    std::fprintf(stderr, "platform: cannot write the screenshot %s\n", path.c_str());
  }
}

}  // namespace

bool CreateBackendWindow(HWND window, const std::string& title, const WindowGeometry& geometry,
                         bool visible) {
  if (!window || FindWindow(window) || !EnsureVideo()) return false;
  Uint32 flags = visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  if (!geometry.decorated) flags |= SDL_WINDOW_BORDERLESS;
  if (geometry.resizable) flags |= SDL_WINDOW_RESIZABLE;
  SDL_Window* sdl = SDL_CreateWindow(title.c_str(), geometry.x, geometry.y, std::max(geometry.width, 1),
                                     std::max(geometry.height, 1), flags);
  if (!sdl) return false;
  BackendWindow* added = AddWindow(window);
  added->sdl = sdl;
  added->decorated = geometry.decorated;
  ResizeSurface(added, geometry.width, geometry.height);
  if (!geometry.decorated && CoveredDisplay(geometry) >= 0) ConfigureBackendWindow(window, geometry);
  return true;
}

void DestroyBackendWindow(HWND window) {
  BackendWindow* found = FindWindow(window);
  if (!found) return;
  FinishFrameInFlight(found);
  if (found == MainWindow()) WriteScreenshotIfAsked(*found);
  if (found->deviceCursor) {
    if (found->deviceCursorShown) SDL_SetCursor(SDL_GetDefaultCursor());
    SDL_FreeCursor(found->deviceCursor);
  }
  if (found->headlessModeDisplay >= 0) SetHeadlessMode(found->headlessModeDisplay, nullptr);  // as SDL gives a mode back
  SDL_DestroyWindow(found->sdl);
  RemoveWindow(window);
}

void SetBackendWindowTitle(HWND window, const std::string& title) {
  if (BackendWindow* found = FindWindow(window)) SDL_SetWindowTitle(found->sdl, title.c_str());
}

void ConfigureBackendWindow(HWND window, const WindowGeometry& geometry) {
  BackendWindow* found = FindWindow(window);
  if (!found) return;
  ResizeSurface(found, geometry.width, geometry.height);
  if (found->modeFullscreen) return;  // the display mode holds the window until it is released
  if (!geometry.decorated && CoveredDisplay(geometry) >= 0) {
    if (found->desktopFullscreen) return;
    found->desktopFullscreen = true;
    found->decorated = false;
    // Placed and sized while still windowed: without a window manager nobody else does it.
    RequestPosition(found, geometry.x, geometry.y);
    RequestSize(found, geometry.width, geometry.height);
    SDL_SetWindowFullscreen(found->sdl, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  if (found->desktopFullscreen) {
    found->desktopFullscreen = false;
    SDL_SetWindowFullscreen(found->sdl, 0);
    int width = 0, height = 0;
    SDL_GetWindowSize(found->sdl, &width, &height);
    ExpectChange(&found->pendingSizes, width, height, false);
  }
  const bool reframed = found->decorated != geometry.decorated;
  if (reframed && found->decorated) {
    SDL_PumpEvents();  // the frame's size may be still to read, and after this it goes
    RememberFrame(found);
  }
  found->decorated = geometry.decorated;
  SDL_SetWindowBordered(found->sdl, geometry.decorated ? SDL_TRUE : SDL_FALSE);
  SDL_SetWindowResizable(found->sdl, geometry.resizable ? SDL_TRUE : SDL_FALSE);
  RequestSize(found, geometry.width, geometry.height, reframed);
  RequestPosition(found, geometry.x, geometry.y, reframed);
}

void ShowBackendWindow(HWND window, bool show, bool activate) {
  BackendWindow* found = FindWindow(window);
  if (!found) return;
  if (show) {
    if (activate || !ShowWithoutFocus(found->sdl)) SDL_ShowWindow(found->sdl);
    ShowSurface(found);
  } else {
    SDL_HideWindow(found->sdl);
    SetFocused(found, false);
  }
}

void MinimizeBackendWindow(HWND window) {
  BackendWindow* found = FindWindow(window);
  if (!found) return;
  SetMinimized(found, true);
  SDL_MinimizeWindow(found->sdl);
}

void MaximizeBackendWindow(HWND window) {
  BackendWindow* found = FindWindow(window);
  if (!found) return;
  SetMinimized(found, false);
  SDL_MaximizeWindow(found->sdl);
}

void RestoreBackendWindow(HWND window) {
  BackendWindow* found = FindWindow(window);
  if (!found) return;
  SetMinimized(found, false);
  SDL_RestoreWindow(found->sdl);
}

void FocusBackendWindow(HWND window) {
  BackendWindow* found = FindWindow(window);
  if (!found) return;
  for (BackendWindow* other : AllWindows()) SetFocused(other, other == found);
  SDL_RaiseWindow(found->sdl);
}

void TakeKeyboardFocus(HWND window) {
  if (BackendWindow* found = FindWindow(window)) SDL_SetWindowInputFocus(found->sdl);
}

void SetBackendAlwaysOnTop(HWND window, bool onTop) {
  if (BackendWindow* found = FindWindow(window)) SDL_SetWindowAlwaysOnTop(found->sdl, onTop ? SDL_TRUE : SDL_FALSE);
}

void SetBackendClientTop(HWND window, int rows) {
  BackendWindow* found = FindWindow(window);
  if (!found || found->clientTop == std::max(rows, 0)) return;
  FinishFrameInFlight(found);  // the frame was made for the old rows
  found->clientTop = std::max(rows, 0);
}

void SetBackendMinimumSize(HWND window, int width, int height) {
  if (BackendWindow* found = FindWindow(window)) {
    SDL_SetWindowMinimumSize(found->sdl, std::max(width, 1), std::max(height, 1));
  }
}

bool SetBackendWindowIcon(HWND window, const uint32_t* argb, int width, int height) {
  BackendWindow* found = FindWindow(window);
  if (!found || !argb || width <= 0 || height <= 0 || width > 1024 || height > 1024) return false;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(argb), width, height, 32,
                                                         width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return false;
  SDL_SetWindowIcon(found->sdl, icon);
  SDL_FreeSurface(icon);
  found->iconWidth = width;
  found->iconHeight = height;
  return true;
}

bool IsWindowMinimized(HWND window) {
  BackendWindow* found = FindWindow(window);
  return found && found->minimized;
}

bool WindowHasFocus(HWND window) {
  BackendWindow* found = FindWindow(window);
  return found && found->focused;
}

long WindowDeactivations(HWND window) {
  BackendWindow* found = FindWindow(window);
  return found ? found->deactivations : 0;
}

}  // namespace platform::display
