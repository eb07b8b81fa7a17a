// Test-only: image files made in memory, so that the tests need no committed binaries.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Rgba {
  uint8_t r, g, b, a;
  bool operator==(const Rgba&) const = default;
};

using PixelAt = std::function<Rgba(int x, int y)>;

// A BMP with a BITMAPINFOHEADER: 1, 4 and 8 bits through a palette of the colours pixelAt uses
// (at most 2, 16, 256), 16 bits as X1R5G5B5, 24 bits, 32 bits with alpha. Bottom-up rows unless
// topDown (negative height).
std::vector<uint8_t> MakeBmp(int width, int height, int bitsPerPixel, bool topDown, const PixelAt& pixelAt);

std::vector<uint8_t> MakePng(int width, int height, const PixelAt& pixelAt);

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
