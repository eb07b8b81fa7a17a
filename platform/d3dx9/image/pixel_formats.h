// 8-bit RGBA to the texel layouts of the Direct3D formats D3DX textures are created in.
// Covered: A8R8G8B8, X8R8G8B8, A8B8G8R8, X8B8G8R8, R5G6B5, X1R5G5B5, A1R5G5B5, A4R4G4B4, R8G8B8,
// L8, A8, A8L8. Not yet: palettes, compressed (DXTn) and floating-point formats.
#pragma once

#include <d3d9types.h>

#include <cstdint>
#include <vector>

namespace platform::d3dx9 {

// 0 for a format not covered.
UINT BytesPerTexel(D3DFORMAT format);

// Converts count RGBA texels; false for a format not covered.
bool ConvertFromRgba(const uint8_t* rgba, size_t count, D3DFORMAT format, uint8_t* out);

}  // namespace platform::d3dx9
