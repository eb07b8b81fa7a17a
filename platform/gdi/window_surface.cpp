// Window client areas through the display backend's window surfaces. A child window draws
// into its top-level window's surface, inside its own area.
#include "window_surface.h"

#include <algorithm>

#include "display.h"
#include "window_dc.h"

namespace platform::gdi {
namespace {

ChildAreaResolver childAreas = nullptr;

bool LockTopLevel(HWND window, PixelTarget* target) {
  display::PixelSurface surface;
  int clientTop = 0;
  if (!display::LockWindowSurface(window, &surface, &clientTop)) return false;
  if (surface.pixels == nullptr) {
    display::UnlockWindowSurface(window);
    return false;
  }
  target->pixels = surface.pixels;
  target->width = surface.width;
  target->height = surface.height;
  target->pitch = surface.pitch / 4;
  target->originY = clientTop;
  target->monochrome = false;
  return true;
}

// The child's area, cut at the surface's right and bottom edges, becomes the whole target.
// A child that starts above or left of the surface (never placed so by the dialog manager)
// draws nothing, since the target cannot hold its origin.
bool LockChild(HWND child, PixelTarget* target) {
  HWND top = nullptr;
  RECT area{};
  if (childAreas == nullptr || !childAreas(child, &top, &area) || area.left < 0 || area.top < 0) return false;
  if (!LockTopLevel(top, target)) return false;
  const LONG left = std::min<LONG>(area.left, target->width);
  const LONG right = std::clamp<LONG>(area.right, left, target->width);
  const LONG topRow = std::min<LONG>(area.top, target->height);
  const LONG bottom = std::clamp<LONG>(area.bottom, topRow, target->height);
  target->pixels += topRow * target->pitch + left;
  target->width = right - left;
  target->height = bottom - topRow;
  target->originY = 0;
  return true;
}

HWND SurfaceOwner(HWND window) {
  HWND top = nullptr;
  RECT area{};
  if (childAreas != nullptr && childAreas(window, &top, &area)) return top;
  return window;
}

}  // namespace

void SetChildAreaResolver(ChildAreaResolver resolver) { childAreas = resolver; }

bool LockWindowPixels(HWND window, PixelTarget* target) {
  return LockTopLevel(window, target) || LockChild(window, target);
}

void UnlockWindowPixels(HWND window) { display::UnlockWindowSurface(SurfaceOwner(window)); }

}  // namespace platform::gdi
