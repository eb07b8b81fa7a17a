// Checks made on an image file before stb_image sees it, for faults stb_image 2.27 does not catch:
// - a BMP or TGA that holds less pixel data than its header promises (stb_image reads the missing
//   bytes as zeros instead of failing, so the image would come out partly black);
// - a JPEG Huffman table declaring more than 256 codes (stb_image 2.27 writes past its tables);
// - a PNG chunk longer than the rest of the file (stb_image allocates for it before reading).
// The rest of PNG and JPEG is checked by the decoders themselves.
#pragma once

#include <d3dx9tex.h>

#include <cstddef>
#include <cstdint>

namespace platform::d3dx9 {

bool PassesFileChecks(const uint8_t* data, size_t size, D3DXIMAGE_FILEFORMAT format);

}  // namespace platform::d3dx9
