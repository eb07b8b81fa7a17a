// A window's client area as a pixel target for GDI drawing.
#pragma once

#include "canvas.h"

namespace platform::gdi {

bool LockWindowPixels(HWND window, PixelTarget* target);
void UnlockWindowPixels(HWND window);

}  // namespace platform::gdi
