// Scaling 8-bit RGBA images with the D3DX filters: NONE (no scaling: copied to the top left,
// transparent black beyond), POINT (nearest texel), LINEAR and TRIANGLE (bilinear when enlarging,
// a triangle filter when reducing), BOX (averaging). Flags (mirror, dither, sRGB) are ignored.
#pragma once

#include <windef.h>

#include "image_decoder.h"

namespace platform::d3dx9 {

RgbaImage ScaleImage(const RgbaImage& source, UINT width, UINT height, DWORD filter);

}  // namespace platform::d3dx9
