/*
 * Decodes an image file in memory to RGBA pixels and fills in the D3DX description of it. The
 * checks run from cheap to costly: file structure first, then the dimensions in the header, and
 * only then the full decode. The caller's result is written after all of them have passed, so a
 * refused image leaves it unchanged.
 */
#include "image_decoder.h"

#include <stb/stb_image.h>

#include "file_checks.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform::d3dx9 {
namespace {

D3DXIMAGE_FILEFORMAT FileFormatOf(const uint8_t* data, size_t size) {
  if (size >= 2 && data[0] == 'B' && data[1] == 'M') return D3DXIFF_BMP;
  if (size >= 8 && std::memcmp(data, "\x89PNG\r\n\x1a\n", 8) == 0) return D3DXIFF_PNG;
  // stb_image accepts fill bytes (0xFF) before the start-of-image marker.
  size_t at = 0;
  while (at < size && data[at] == 0xFF) ++at;
  if (at > 0 && at < size && data[at] == 0xD8) return D3DXIFF_JPG;
  // TGA has no signature at its start, so it is the answer for whatever matched nothing else. Data
  // of an unknown kind therefore goes through the TGA checks and is left to stb_image to refuse.
  return D3DXIFF_TGA;
}

// What the file holds, as D3DX reports it: alpha or not, grey or colour.
D3DFORMAT FileFormatPixels(int components) {
  switch (components) {
    case 1: return D3DFMT_L8;
    case 2: return D3DFMT_A8L8;
    case 3: return D3DFMT_X8R8G8B8;
    default: return D3DFMT_A8R8G8B8;
  }
}

}  // namespace

HRESULT DecodeImage(const uint8_t* data, size_t size, UINT maxDimension, DecodedImage& decoded) {
  // stb_image takes the length as an int, so a larger size would not survive the cast below.
  if (!data || size == 0 || size > INT_MAX) return D3DXERR_INVALIDDATA;
  if (!PassesFileChecks(data, size, FileFormatOf(data, size))) return D3DXERR_INVALIDDATA;
  int width = 0, height = 0, components = 0;
  int length = static_cast<int>(size);
  if (!stbi_info_from_memory(data, length, &width, &height, &components)) return D3DXERR_INVALIDDATA;
  // INT_MIN has no positive counterpart in an int, so std::abs must not see it.
  if (height == INT_MIN) return D3DXERR_INVALIDDATA;
  height = std::abs(height);  // stb_image reports a top-down BMP's height as in the header
  // Tested before the decode allocates. The product is taken in 64 bits; 8192 x 8192 is exactly
  // the pixel limit and still passes.
  if (width <= 0 || height <= 0 || UINT(width) > maxDimension || UINT(height) > maxDimension ||
      uint64_t(width) * uint64_t(height) > kMaxImagePixels)
    return D3DXERR_INVALIDDATA;
  int decodedWidth = 0, decodedHeight = 0;
  // The final 4 asks for RGBA output, but components still receives the channel count of the file,
  // which the reported format is chosen from.
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(data, length, &decodedWidth, &decodedHeight, &components, 4), stbi_image_free);
  if (!pixels || decodedWidth != width || decodedHeight != height) return D3DXERR_INVALIDDATA;
  decoded.image.width = UINT(width);
  decoded.image.height = UINT(height);
  decoded.image.pixels.assign(pixels.get(), pixels.get() + size_t(width) * size_t(height) * 4);
  decoded.info = {};
  decoded.info.Width = UINT(width);
  decoded.info.Height = UINT(height);
  decoded.info.Depth = 1;
  decoded.info.MipLevels = 1;
  decoded.info.Format = FileFormatPixels(components);
  decoded.info.ResourceType = D3DRTYPE_TEXTURE;
  decoded.info.ImageFileFormat = FileFormatOf(data, size);
  return S_OK;
}

}  // namespace platform::d3dx9
