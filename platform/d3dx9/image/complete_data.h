// Whether a BMP or TGA file holds all the pixel data its header promises. stb_image reads
// missing bytes of these formats as zeros instead of failing, so a truncated file would
// otherwise decode as a partly black image. PNG and JPEG are checked by their decoders.
#pragma once

#include <d3dx9tex.h>

#include <cstddef>
#include <cstdint>

namespace platform::d3dx9 {

bool HoldsAllPixelData(const uint8_t* data, size_t size, D3DXIMAGE_FILEFORMAT format);

}  // namespace platform::d3dx9
