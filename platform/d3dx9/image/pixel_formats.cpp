/*
 * Converts RGBA texels one at a time into the byte layout of a Direct3D format. BytesPerTexel
 * decides which formats are covered and how far the output advances, while ConvertTexel writes the
 * bytes, so a new format needs a matching case in both.
 */
#include "pixel_formats.h"

namespace platform::d3dx9 {
namespace {

// Scales 0..255 to the range of the given bits, rounding to nearest: with 5 bits, 255 gives 31 and
// 128 gives (128 * 31 + 127) / 255 = 16.
uint32_t Bits(uint8_t value, int bits) { return (uint32_t(value) * ((1u << bits) - 1) + 127) / 255; }

// The weights add up to 256, so white stays 255 after the shift, and pure red gives 77.
uint8_t Luminance(const uint8_t* p) { return uint8_t((p[0] * 77u + p[1] * 150u + p[2] * 29u + 128) >> 8); }

// Low byte first, the order Direct3D packs 16-bit texels in: pure red in R5G6B5 is 0xF800, stored
// as 00 F8.
void Store16(uint8_t* out, uint32_t value) {
  out[0] = uint8_t(value);
  out[1] = uint8_t(value >> 8);
}

void ConvertTexel(const uint8_t* p, D3DFORMAT format, uint8_t* out) {
  uint8_t r = p[0], g = p[1], b = p[2], a = p[3];
  switch (format) {
    // Format names list channels from the highest bits down, so in little-endian memory A8R8G8B8
    // starts with blue.
    case D3DFMT_A8R8G8B8: out[0] = b; out[1] = g; out[2] = r; out[3] = a; break;
    case D3DFMT_X8R8G8B8: out[0] = b; out[1] = g; out[2] = r; out[3] = 0xFF; break;
    case D3DFMT_A8B8G8R8: out[0] = r; out[1] = g; out[2] = b; out[3] = a; break;
    case D3DFMT_X8B8G8R8: out[0] = r; out[1] = g; out[2] = b; out[3] = 0xFF; break;
    case D3DFMT_R8G8B8: out[0] = b; out[1] = g; out[2] = r; break;
    case D3DFMT_R5G6B5: Store16(out, Bits(r, 5) << 11 | Bits(g, 6) << 5 | Bits(b, 5)); break;
    case D3DFMT_X1R5G5B5: Store16(out, 1u << 15 | Bits(r, 5) << 10 | Bits(g, 5) << 5 | Bits(b, 5)); break;
    // One bit of alpha: 128 and above counts as opaque, 127 and below as transparent.
    case D3DFMT_A1R5G5B5: Store16(out, (a >= 128 ? 1u : 0u) << 15 | Bits(r, 5) << 10 | Bits(g, 5) << 5 | Bits(b, 5)); break;
    case D3DFMT_A4R4G4B4: Store16(out, Bits(a, 4) << 12 | Bits(r, 4) << 8 | Bits(g, 4) << 4 | Bits(b, 4)); break;
    case D3DFMT_L8: out[0] = Luminance(p); break;
    case D3DFMT_A8: out[0] = a; break;
    case D3DFMT_A8L8: out[0] = Luminance(p); out[1] = a; break;
    default: break;
  }
}

}  // namespace

UINT BytesPerTexel(D3DFORMAT format) {
  switch (format) {
    case D3DFMT_A8R8G8B8:
    case D3DFMT_X8R8G8B8:
    case D3DFMT_A8B8G8R8:
    case D3DFMT_X8B8G8R8: return 4;
    case D3DFMT_R8G8B8: return 3;
    case D3DFMT_R5G6B5:
    case D3DFMT_X1R5G5B5:
    case D3DFMT_A1R5G5B5:
    case D3DFMT_A4R4G4B4:
    case D3DFMT_A8L8: return 2;
    case D3DFMT_L8:
    case D3DFMT_A8: return 1;
    default: return 0;
  }
}

bool ConvertFromRgba(const uint8_t* rgba, size_t count, D3DFORMAT format, uint8_t* out) {
  UINT size = BytesPerTexel(format);
  // Refuses an uncovered format before anything is written. Otherwise out must have room for count
  // * size bytes.
  if (size == 0) return false;
  for (size_t i = 0; i < count; ++i) ConvertTexel(rgba + i * 4, format, out + i * size);
  return true;
}

}  // namespace platform::d3dx9
