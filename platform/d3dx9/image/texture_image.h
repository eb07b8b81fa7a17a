// The texels of a texture made from an image file, in memory: size chosen as D3DX chooses it,
// colour key applied, scaled with the image filter, the mip chain built with the mip filter,
// converted to the texture's format. The device side only copies the levels into the texture.
#pragma once

#include <d3dx9tex.h>

#include <cstdint>
#include <vector>

#include "image_decoder.h"

namespace platform::d3dx9 {

struct TextureRequest {
  UINT width = 0;      // 0 or D3DX_DEFAULT: the file's, rounded up to a power of two;
  UINT height = 0;     // D3DX_DEFAULT_NONPOW2 or D3DX_FROM_FILE: the file's
  UINT mipLevels = 0;  // 0 or D3DX_DEFAULT: the full chain; D3DX_FROM_FILE: 1
  D3DFORMAT format = D3DFMT_UNKNOWN;  // D3DFMT_UNKNOWN or D3DFMT_FROM_FILE: from the file
  DWORD filter = D3DX_DEFAULT;
  DWORD mipFilter = D3DX_DEFAULT;
  D3DCOLOR colorKey = 0;  // 0: none; else texels of this colour become transparent black
  UINT maxDimension = 4096;
};

struct TextureLevel {
  UINT width = 0;
  UINT height = 0;
  std::vector<uint8_t> texels;  // rows of width * BytesPerTexel(format), no padding
};

struct TextureImage {
  D3DFORMAT format = D3DFMT_UNKNOWN;
  std::vector<TextureLevel> levels;
};

// The texture a request makes of an image: its size, level count and format.
struct TextureShape {
  UINT width = 0;
  UINT height = 0;
  UINT levels = 0;
  D3DFORMAT format = D3DFMT_UNKNOWN;
};

// S_OK; D3DERR_INVALIDCALL for a format not covered or a requested size past maxDimension.
// Everything that can fail is decided here, before any filtering.
HRESULT ShapeTextureImage(const D3DXIMAGE_INFO& info, const TextureRequest& request, TextureShape& shape);
// ShapeTextureImage, then the texels.
HRESULT BuildTextureImage(const DecodedImage& decoded, const TextureRequest& request, TextureImage& texture);

}  // namespace platform::d3dx9
