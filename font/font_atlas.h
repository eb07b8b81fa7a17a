// The pure rules of the atlas: its size for a font height, the margin around each glyph and the
// texel a DIB pixel becomes.
#pragma once

#include <windows.h>

// 256, 512, 1024 or 2048 texels a side, by font height in points.
UINT ChooseAtlasSize(DWORD height);
// Margin in texels on each side of a glyph, from the height of a space.
UINT GlyphMarginFor(LONG spaceHeight);
// A4R4G4B4 texel for a white-on-black DIB pixel: white with the blue channel's top four bits as
// alpha, or fully empty where there is no coverage.
WORD AtlasTexel(DWORD dibPixel);
