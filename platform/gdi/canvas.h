// The pixels one drawing call writes: a memory DC's bitmap or a window's client area, with
// the DC's clip. Opened per call; a window surface is shown when the canvas closes.
#pragma once

#include "device_context.h"

#include <cstdint>

namespace platform::gdi {

// Rows of 0x00RRGGBB pixels; pitch in pixels (negative for bottom-up bitmaps).
struct PixelTarget {
  uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  ptrdiff_t pitch = 0;
  int originY = 0;  // DC row 0 lies at this target row (a window's client top)
  bool monochrome = false;
};

class Canvas {
 public:
  explicit Canvas(const DeviceContext& dc);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  bool Valid() const { return target_.pixels != nullptr; }
  // The drawable area in DC coordinates.
  RECT Bounds() const { return {0, 0, target_.width, target_.height - target_.originY}; }

  void Fill(const RECT& rect, uint32_t pixel);  // clipped to the bounds
  void Blend(int x, int y, uint32_t pixel, uint32_t coverage);
  void Put(int x, int y, uint32_t pixel) { Blend(x, y, pixel, 255); }
  bool Get(int x, int y, uint32_t* pixel) const;

 private:
  uint32_t* At(int x, int y) const;
  uint32_t Store(uint32_t pixel) const;

  PixelTarget target_;
  HWND window_ = nullptr;
};

}  // namespace platform::gdi
