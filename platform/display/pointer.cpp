// The pointer: its position, confinement, the system arrow and the device cursor image.
// The position is the one the backend last saw, so injected motion counts like real motion.
#include <SDL.h>

#include <algorithm>
#include <optional>

#include "backend.h"
#include "display.h"
#include "pointer_internal.h"
#include "video.h"
#include "window_registry.h"

namespace platform::display {
namespace {

POINT pointer{};
std::optional<RECT> confinement;
bool systemCursorShown = true;

POINT WindowOrigin(const BackendWindow& window) {
  int x = 0, y = 0;
  SDL_GetWindowPosition(window.sdl, &x, &y);
  return POINT{x, y};
}

POINT Confined(POINT at) {
  if (!confinement || confinement->right <= confinement->left || confinement->bottom <= confinement->top) {
    return at;
  }
  at.x = std::clamp<LONG>(at.x, confinement->left, confinement->right - 1);
  at.y = std::clamp<LONG>(at.y, confinement->top, confinement->bottom - 1);
  return at;
}

void ApplyCursor() {
  for (BackendWindow* window : AllWindows()) {
    if (window->deviceCursorShown && window->deviceCursor) {
      SDL_SetCursor(window->deviceCursor);
      SDL_ShowCursor(SDL_ENABLE);
      return;
    }
  }
  SDL_SetCursor(SDL_GetDefaultCursor());
  SDL_ShowCursor(systemCursorShown ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace

POINT NotePointer(BackendWindow* window, int x, int y) {
  POINT origin = WindowOrigin(*window);
  pointer = Confined(POINT{origin.x + x, origin.y + y});
  return POINT{pointer.x - origin.x, pointer.y - origin.y};
}

POINT CursorPosition() { return pointer; }

void WarpCursor(int x, int y) {
  pointer = Confined(POINT{x, y});
  if (EnsureVideo() && !IsHeadless()) SDL_WarpMouseGlobal(pointer.x, pointer.y);
}

void ConfineCursor(const RECT* screenRect) {
  if (screenRect) {
    confinement = *screenRect;
  } else {
    confinement.reset();
  }
  for (BackendWindow* window : AllWindows()) {
    if (!confinement) {
      SDL_SetWindowMouseRect(window->sdl, nullptr);
      continue;
    }
    POINT origin = WindowOrigin(*window);
    SDL_Rect inWindow{confinement->left - origin.x, confinement->top - origin.y,
                      confinement->right - confinement->left, confinement->bottom - confinement->top};
    SDL_SetWindowMouseRect(window->sdl, &inWindow);
  }
  pointer = Confined(pointer);
}

void ShowSystemCursor(bool show) {
  systemCursorShown = show;
  if (EnsureVideo()) ApplyCursor();
}

bool SetCursorImage(HWND window, const uint32_t* argb, int width, int height, int hotX, int hotY) {
  BackendWindow* found = FindWindow(window);
  if (!found || !argb || width <= 0 || height <= 0 || width > 256 || height > 256 || hotX < 0 ||
      hotY < 0 || hotX >= width || hotY >= height) {
    return false;
  }
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(argb), width, height, 32,
                                                          width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!image) return false;
  SDL_Cursor* cursor = SDL_CreateColorCursor(image, hotX, hotY);
  SDL_FreeSurface(image);
  // The headless drivers have no pointer to draw: the image is accepted and shown nowhere.
  if (!cursor) return IsHeadless();
  SDL_Cursor* previous = found->deviceCursor;
  found->deviceCursor = cursor;
  ApplyCursor();
  if (previous) SDL_FreeCursor(previous);
  return true;
}

void ShowCursorImage(HWND window, bool show) {
  BackendWindow* found = FindWindow(window);
  if (!found) return;
  found->deviceCursorShown = show;
  ApplyCursor();
}

}  // namespace platform::display
