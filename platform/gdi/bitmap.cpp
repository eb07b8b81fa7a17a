#include "bitmap.h"

#include <new>

namespace platform::gdi {

namespace {
constexpr long long kMaxSide = 16384;
constexpr long long kMaxPixels = 64ll * 1024 * 1024;
}  // namespace

bool Bitmap::SizeIsSane(long long width, long long height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

// Null for a size out of bounds and when the memory for the pixels is not there.
std::unique_ptr<Bitmap> Bitmap::Make(int width, int height, int bitsPerPixel, bool topDown) {
  if (!SizeIsSane(width, height)) return nullptr;
  try {
    return std::unique_ptr<Bitmap>(new Bitmap(width, height, bitsPerPixel, topDown));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

Bitmap::Bitmap(int width, int height, int bitsPerPixel, bool topDown)
    : width_(width),
      height_(height),
      bitsPerPixel_(bitsPerPixel),
      topDown_(topDown),
      pixels_(static_cast<size_t>(width) * height, 0),
      rows_(pixels_.data()) {}

int Bitmap::WidthBytes() const {
  if (bitsPerPixel_ == 1) return ((width_ + 15) / 16) * 2;  // monochrome rows are word-aligned
  return width_ * 4;
}

}  // namespace platform::gdi
