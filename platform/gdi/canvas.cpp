/*
 * Turns a DC into a block of pixels and gives bounds-checked access to it. The constructor takes
 * the selected bitmap or locks the window's pixels, and the destructor releases that lock. Writes
 * find their address through At and pass their colour through Store. A screen DC leaves the target
 * empty, so Valid is false and drawing does nothing.
 */
#include "canvas.h"

#include "bitmap.h"
#include "color.h"
#include "window_surface.h"

#include <algorithm>

namespace platform::gdi {

namespace {
PixelTarget BitmapTarget(Bitmap* bitmap) {
  PixelTarget target;
  if (bitmap == nullptr) return target;
  target.pixels = bitmap->Row(0);
  target.width = bitmap->Width();
  target.height = bitmap->Height();
  // Measured between two rows, so a bottom-up bitmap gets a negative pitch; a single row has no
  // neighbour to measure against.
  target.pitch = bitmap->Height() > 1 ? bitmap->Row(1) - bitmap->Row(0) : bitmap->Width();
  target.monochrome = bitmap->BitsPerPixel() == 1;
  return target;
}
}  // namespace

Canvas::Canvas(const DeviceContext& dc) {
  if (dc.target == DeviceContext::Target::Memory) {
    target_ = BitmapTarget(Resolve<Bitmap>(dc.bitmap));
  } else if (dc.target == DeviceContext::Target::Window && LockWindowPixels(dc.window, &target_)) {
    // Set only after a successful lock, so the destructor never unlocks what was not locked.
    window_ = dc.window;
    if (dc.wholeWindow) target_.originY = 0;
  }
}

Canvas::~Canvas() {
  if (window_ != nullptr) UnlockWindowPixels(window_);
}

uint32_t* Canvas::At(int x, int y) const {
  const int row = y + target_.originY;
  // y is tested before the origin is added: with originY 20, y = -5 would otherwise reach row 15,
  // above the client area.
  if (x < 0 || x >= target_.width || y < 0 || row >= target_.height) return nullptr;
  return target_.pixels + row * target_.pitch + x;
}

// A monochrome bitmap keeps black or white: light colours become white.
uint32_t Canvas::Store(uint32_t pixel) const {
  if (!target_.monochrome) return pixel;
  const uint32_t sum = ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF);
  return sum >= 3 * 128 ? 0x00FFFFFFu : 0u;
}

void Canvas::Fill(const RECT& rect, uint32_t pixel) {
  const RECT bounds = Bounds();
  const LONG left = std::max(rect.left, bounds.left), right = std::min(rect.right, bounds.right);
  const LONG top = std::max(rect.top, bounds.top), bottom = std::min(rect.bottom, bounds.bottom);
  // An empty height needs no test, as the loop then runs zero times.
  if (left >= right) return;
  const uint32_t stored = Store(pixel);
  for (LONG y = top; y < bottom; ++y) std::fill(At(left, y), At(left, y) + (right - left), stored);
}

void Canvas::Blend(int x, int y, uint32_t pixel, uint32_t coverage) {
  uint32_t* at = At(x, y);
  if (at == nullptr || coverage == 0) return;
  *at = Store(coverage >= 255 ? pixel : BlendPixel(*at, pixel, coverage));
}

bool Canvas::Get(int x, int y, uint32_t* pixel) const {
  const uint32_t* at = At(x, y);
  if (at == nullptr) return false;
  *pixel = *at;
  return true;
}

}  // namespace platform::gdi
