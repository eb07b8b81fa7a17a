// COLORREF (0x00BBGGRR) and surface pixels (0x00RRGGBB, as a 32-bit DIB) convert both ways.
#pragma once

#include <windows.h>

#include <cstdint>

namespace platform::gdi {

constexpr uint32_t PixelFromColor(COLORREF color) {
  return ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}

constexpr COLORREF ColorFromPixel(uint32_t pixel) {
  return ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
}

// coverage 0 keeps under, 255 gives over; each channel separately.
constexpr uint32_t BlendPixel(uint32_t under, uint32_t over, uint32_t coverage) {
  uint32_t result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const uint32_t a = (under >> shift) & 0xFFu;
    const uint32_t b = (over >> shift) & 0xFFu;
    result |= ((a * (255 - coverage) + b * coverage + 127) / 255) << shift;
  }
  return result;
}

}  // namespace platform::gdi
