// The pointer: its position, confinement, the system arrow and the device cursor image.
// The position is the one the backend last saw, so injected motion counts like real motion.
#include <algorithm>
#include <optional>

#include "backend.h"
#include "display.h"
#include "pointer_internal.h"
#include "video.h"
#include "window_registry.h"

namespace platform::display {
namespace {

// Keeps one pointer position in screen coordinates and passes it through the confinement rectangle
// whenever input, a warp or a new rectangle changes it. Window-relative input is shifted by the
// window's origin, confined, and shifted back for the caller. Separately, one cursor is chosen for
// all windows from their images and flags and from systemCursorShown, so code that changes any of
// these calls ApplyCursor afterwards.
POINT pointer{};
std::optional<RECT> confinement;
bool systemCursorShown = true;

POINT WindowOrigin(const BackendWindow& window) {
  int x = 0, y = 0;
  System().GetPosition(window.id, &x, &y);
  return POINT{x, y};
}

POINT Confined(POINT at) {
  // An empty or inverted rectangle confines nothing; std::clamp must not be given an upper bound
  // below the lower one.
  if (!confinement || confinement->right <= confinement->left || confinement->bottom <= confinement->top) {
    return at;
  }
  // The right and bottom edges are exclusive: with left 0 and right 800 the largest x is 799.
  at.x = std::clamp<LONG>(at.x, confinement->left, confinement->right - 1);
  at.y = std::clamp<LONG>(at.y, confinement->top, confinement->bottom - 1);
  return at;
}

}  // namespace

void ApplyCursor() {
  for (BackendWindow* window : AllWindows()) {
    if (window->deviceCursorShown && window->deviceCursor) {
      System().UseCursor(window->deviceCursor, true);
      return;
    }
  }
  System().UseCursor(nullptr, systemCursorShown);
}

POINT NotePointer(BackendWindow* window, int x, int y) {
  POINT origin = WindowOrigin(*window);
  pointer = Confined(POINT{origin.x + x, origin.y + y});
  return POINT{pointer.x - origin.x, pointer.y - origin.y};
}

POINT CursorPosition() { return pointer; }

void WarpCursor(int x, int y) {
  pointer = Confined(POINT{x, y});
  System().WarpPointer(pointer.x, pointer.y);
}

void ConfineCursor(const RECT* screenRect) {
  if (screenRect) {
    confinement = *screenRect;
  } else {
    confinement.reset();
  }
  for (BackendWindow* window : AllWindows()) {
    if (!confinement) {
      System().ConfinePointer(window->id, nullptr);
      continue;
    }
    POINT origin = WindowOrigin(*window);
    // SDL wants the rectangle relative to the window: a left edge at 300 with the window at 100
    // becomes 200.
    SDL_Rect inWindow{confinement->left - origin.x, confinement->top - origin.y,
                      confinement->right - confinement->left, confinement->bottom - confinement->top};
    System().ConfinePointer(window->id, &inWindow);
  }
  // The old position may lie outside the new rectangle; only the stored value is pulled in here,
  // no warp is sent.
  pointer = Confined(pointer);
}

void ShowSystemCursor(bool show) {
  systemCursorShown = show;
  ApplyCursor();
}

bool SetCursorImage(HWND window, const uint32_t* argb, int width, int height, int hotX, int hotY) {
  BackendWindow* found = FindWindow(window);
  if (!found || !argb || width <= 0 || height <= 0 || width > 256 || height > 256 || hotX < 0 ||
      hotY < 0 || hotX >= width || hotY >= height) {
    return false;
  }
  SDL_Cursor* cursor = System().CreateCursor(argb, width, height, hotX, hotY);
  // The headless window system has no pointer to draw: the image is accepted and shown nowhere.
  if (!cursor) return IsHeadless();
  SDL_Cursor* previous = found->deviceCursor;
  found->deviceCursor = cursor;
  ApplyCursor();
  // Freed only after ApplyCursor has switched away from it, since it may have been the cursor in
  // use.
  if (previous) System().FreeCursor(previous);
  return true;
}

void ShowCursorImage(HWND window, bool show) {
  BackendWindow* found = FindWindow(window);
  if (!found) return;
  found->deviceCursorShown = show;
  ApplyCursor();
}

}  // namespace platform::display
