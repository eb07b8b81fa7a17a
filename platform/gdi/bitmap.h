// A bitmap: DIB sections (32 bits per pixel, the program's bits, either row order), compatible
// bitmaps (32 bits) and monochrome bitmaps (kept as 0 / 0xFFFFFF pixels, reported as 1 bit).
#pragma once

#include "object_table.h"

#include <cstdint>
#include <vector>

namespace platform::gdi {

struct Bitmap final : GdiObject {
  static constexpr ObjectKind kKind = ObjectKind::Bitmap;
  ObjectKind Kind() const override { return kKind; }

  // Null when the size is absurd (nothing allocated).
  static std::unique_ptr<Bitmap> Make(int width, int height, int bitsPerPixel, bool topDown);
  static bool SizeIsSane(long long width, long long height);

  uint32_t* Row(int y) { return rows_ + (topDown_ ? y : height_ - 1 - y) * static_cast<ptrdiff_t>(width_); }
  const uint32_t* Row(int y) const { return const_cast<Bitmap*>(this)->Row(y); }

  int Width() const { return width_; }
  int Height() const { return height_; }
  int BitsPerPixel() const { return bitsPerPixel_; }
  bool IsDibSection() const { return dibSection_; }
  void MarkDibSection() { dibSection_ = true; }
  void* Bits() { return rows_; }
  int WidthBytes() const;  // as GetObjectA reports it

  HDC selectedInto = nullptr;  // a bitmap is selected into at most one memory DC

 private:
  Bitmap(int width, int height, int bitsPerPixel, bool topDown);

  int width_;
  int height_;
  int bitsPerPixel_;
  bool topDown_;
  bool dibSection_ = false;
  std::vector<uint32_t> pixels_;
  uint32_t* rows_;
};

}  // namespace platform::gdi
