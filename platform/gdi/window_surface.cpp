// Window client areas through the display backend's window surfaces.
#include "window_surface.h"

#include "display.h"

namespace platform::gdi {

bool LockWindowPixels(HWND window, PixelTarget* target) {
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

void UnlockWindowPixels(HWND window) { display::UnlockWindowSurface(window); }

}  // namespace platform::gdi
