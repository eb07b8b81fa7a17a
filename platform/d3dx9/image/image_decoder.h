// An image file in memory to 8-bit RGBA pixels, refusing what cannot be decoded or is too big
// before allocating for it.
#pragma once

#include <d3dx9tex.h>

#include <cstdint>
#include <vector>

namespace platform::d3dx9 {

struct RgbaImage {
  UINT width = 0;
  UINT height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4 bytes, rows from the top, R G B A
};

struct DecodedImage {
  RgbaImage image;
  D3DXIMAGE_INFO info{};
};

// Images larger than this many pixels are refused whatever the device could hold.
inline constexpr uint64_t kMaxImagePixels = 64ull * 1024 * 1024;

// S_OK, or D3DXERR_INVALIDDATA for data that is not an image of a known format, is truncated or
// corrupt, or has a side longer than maxDimension.
HRESULT DecodeImage(const uint8_t* data, size_t size, UINT maxDimension, DecodedImage& decoded);

}  // namespace platform::d3dx9
