// A memory DC with a 32-bit DIB section selected, for reading back what GDI drew.
#pragma once

#include <windows.h>

#include <cstdint>
#include <ostream>

// This operator and the stream output below let googletest compare rectangles and print them on
// failure. Both are in the global namespace, like RECT, so that argument-dependent lookup finds
// them.
inline bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline std::ostream& operator<<(std::ostream& out, const RECT& r) {
  return out << '{' << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom << '}';
}

class DibCanvas {
 public:
  // The negative height makes memory row 0 the top row, which At relies on. Failures are not
  // reported here, so check valid() before touching pixels.
  DibCanvas(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    previous_ = SelectObject(dc_, bitmap_);
  }
  ~DibCanvas() {
    // The order matters: a bitmap cannot be deleted while it is selected into a DC.
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  // A copy would share the handles, and both destructors would release them.
  DibCanvas(const DibCanvas&) = delete;
  DibCanvas& operator=(const DibCanvas&) = delete;

  HDC dc() const { return dc_; }
  // Coordinates are not range-checked. Rows of 32-bit pixels have no padding, so the stride equals
  // the width.
  uint32_t At(int x, int y) const { return bits_[y * width_ + x]; }
  void Fill(uint32_t pixel) {
    for (int i = 0; i < width_ * height_; ++i) bits_[i] = pixel;
  }
  int width() const { return width_; }
  int height() const { return height_; }
  bool valid() const { return bits_ != nullptr && previous_ != nullptr; }

  // The smallest rectangle holding every pixel that differs from `background`; empty if none.
  RECT InkBounds(uint32_t background) const {
    // Starts inside out so that the first differing pixel sets all four edges. Right and bottom
    // are exclusive: a single pixel at (3, 5) gives {3,5,4,6}. With no ink the result stays
    // {width,height,0,0}, so callers can test right against left or 0.
    RECT r{width_, height_, 0, 0};
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        if (At(x, y) != background) {
          r.left = x < r.left ? x : r.left;
          r.top = y < r.top ? y : r.top;
          r.right = x + 1 > r.right ? x + 1 : r.right;
          r.bottom = y + 1 > r.bottom ? y + 1 : r.bottom;
        }
    return r;
  }

 private:
  int width_;
  int height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  uint32_t* bits_ = nullptr;
};
