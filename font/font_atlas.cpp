// Building the atlas: GDI draws each printable character white on black into a DIB section,
// the layout records every cell, and the coverage is copied into the texture's alpha.
#include "font_atlas.h"
#include "texture_font.h"

#include <cmath>

namespace {

// The cast makes this a floating-point division; in integers, a part below the whole would give 0.
float Ratio(UINT part, UINT whole) { return static_cast<float>(static_cast<double>(part) / whole); }

// Deletes the memory DC and its DIB section however the build ends.
struct AtlasCanvas {
  HDC dc = nullptr;
  HBITMAP dib = nullptr;
  // Points into the DIB section's own memory, so it is valid only as long as dib exists.
  const DWORD* pixels = nullptr;

  AtlasCanvas(UINT width, UINT height) {
    dc = CreateCompatibleDC(nullptr);
    if (!dc) return;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = -static_cast<LONG>(height);  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    dib = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    pixels = static_cast<const DWORD*>(bits);
    SetMapMode(dc, MM_TEXT);
  }
  ~AtlasCanvas() {
    if (dib) DeleteObject(dib);
    if (dc) DeleteDC(dc);
  }
  AtlasCanvas(const AtlasCanvas&) = delete;
  AtlasCanvas& operator=(const AtlasCanvas&) = delete;
  // The constructor may stop halfway, so BuildAtlas asks this before it uses the members.
  bool Ready() const { return dc && dib && pixels; }
};

}  // namespace

// The limits belong to the smaller size: height 30 gives 512, height 31 gives 1024.
UINT ChooseAtlasSize(DWORD height) {
  if (height > 60) return 2048;
  if (height > 30) return 1024;
  if (height > 15) return 512;
  return 256;
}

UINT GlyphMarginFor(LONG spaceHeight) {
  // 0.3f widened to double lies slightly above 0.3, so exact multiples round up: a space 20 pixels
  // high gives about 6.0000002 and a margin of 7.
  return static_cast<UINT>(std::ceil(spaceHeight * static_cast<double>(0.3f)));
}

WORD AtlasTexel(DWORD dibPixel) {
  // Blue 0xFF becomes alpha 15 and texel 0xFFFF, 0x1F becomes 0x1FFF, and anything below 0x10
  // shifts down to 0 and counts as empty.
  const WORD alpha = static_cast<WORD>((dibPixel & 0xFF) >> 4);
  return alpha > 0 ? static_cast<WORD>(alpha << 12 | 0x0FFF) : 0;
}

HRESULT TextureFont::BuildAtlas() {
  atlasWidth = atlasHeight = ChooseAtlasSize(height);
  D3DCAPS9 caps = {};
  HRESULT hr = device->GetDeviceCaps(&caps);
  if (FAILED(hr)) return hr;
  if (atlasWidth > caps.MaxTextureWidth) {
    // The scale needs the wanted width, so it is taken before that is overwritten: 1024 wanted on
    // a device limited to 512 gives 0.5.
    atlasScale = Ratio(caps.MaxTextureWidth, atlasWidth);
    atlasWidth = atlasHeight = caps.MaxTextureWidth;
  }
  // Managed textures survive a device reset, which is why RestoreVideoObjects does not rebuild the
  // atlas.
  hr = device->CreateTexture(atlasWidth, atlasHeight, 1, 0, D3DFMT_A4R4G4B4, D3DPOOL_MANAGED, &texture, nullptr);
  if (FAILED(hr)) return hr;
  AtlasCanvas canvas(atlasWidth, atlasHeight);
  if (!canvas.Ready()) return E_FAIL;
  return RenderGlyphs(canvas.dc, canvas.dib, canvas.pixels);
}

HRESULT TextureFont::RenderGlyphs(HDC dc, HBITMAP dib, const DWORD* dibPixels) {
  // Scaling the resolution shrinks the font along with the atlas: 24 points at 96 pixels per inch
  // make 32 pixels, or 16 at scale 0.5.
  const int pixelsPerInch = static_cast<int>(GetDeviceCaps(dc, LOGPIXELSY) * atlasScale);
  HFONT font = CreateFontA(-MulDiv(static_cast<int>(height), pixelsPerInch, 72), 0, 0, 0,
                           (flags & FontBold) ? FW_BOLD : FW_NORMAL, (flags & FontItalic) ? TRUE : FALSE, FALSE,
                           FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                           VARIABLE_PITCH, faceName);
  if (!font) return E_FAIL;
  HGDIOBJ previousBitmap = SelectObject(dc, dib);
  HGDIOBJ previousFont = SelectObject(dc, font);
  SetTextColor(dc, RGB(255, 255, 255));
  SetBkColor(dc, 0);
  SetTextAlign(dc, TA_LEFT | TA_TOP);
  LayOutGlyphs(dc);
  const HRESULT hr = CopyCoverageToAtlas(dibPixels);
  // GDI objects must be out of the DC before they are deleted: the font just below, the DIB
  // section in the canvas's destructor.
  SelectObject(dc, previousBitmap);
  SelectObject(dc, previousFont);
  DeleteObject(font);
  return hr;
}

void TextureFont::LayOutGlyphs(HDC dc) {
  SIZE space = {};
  GetTextExtentPoint32A(dc, " ", 1, &space);
  glyphMargin = GlyphMarginFor(space.cy);
  UINT x = glyphMargin;
  UINT y = 0;
  for (int c = kFirstGlyph; c <= kLastGlyph; ++c) {
    const char character = static_cast<char>(c);
    SIZE extent = {};
    GetTextExtentPoint32A(dc, &character, 1, &extent);
    const UINT cx = static_cast<UINT>(extent.cx);
    const UINT cy = static_cast<UINT>(extent.cy);
    // The right margin is part of the test because the cell recorded below reaches that far.
    if (x + cx + glyphMargin > atlasWidth) {
      x = glyphMargin;
      y += cy + 1;
    }
    ExtTextOutA(dc, static_cast<int>(x), static_cast<int>(y), ETO_OPAQUE, nullptr, &character, 1, nullptr);
    // The cell takes in the margin on both sides. With margin 7, x 7, cx 10 and a 256 atlas it
    // runs from 0 to 24/256 = 0.09375.
    glyphCoords[c - kFirstGlyph] = {Ratio(x - glyphMargin, atlasWidth), Ratio(y, atlasHeight),
                                    Ratio(x + cx + glyphMargin, atlasWidth), Ratio(y + cy, atlasHeight)};
    // One margin closes this cell and the other opens the next, so neighbouring cells touch
    // without overlapping.
    x += cx + 2 * glyphMargin;
  }
}

HRESULT TextureFont::CopyCoverageToAtlas(const DWORD* dibPixels) {
  D3DLOCKED_RECT locked = {};
  const HRESULT hr = texture->LockRect(0, &locked, nullptr, 0);
  if (FAILED(hr)) return hr;
  BYTE* texelRow = static_cast<BYTE*>(locked.pBits);
  // The pitch is in bytes and may exceed the width of a row of texels, so the texture advances by
  // it, while the 32-bit DIB rows follow each other without padding.
  for (UINT r = 0; r < atlasHeight; ++r, texelRow += locked.Pitch) {
    WORD* texels = reinterpret_cast<WORD*>(texelRow);
    const DWORD* dibRow = dibPixels + static_cast<size_t>(r) * atlasWidth;
    for (UINT c = 0; c < atlasWidth; ++c) texels[c] = AtlasTexel(dibRow[c]);
  }
  texture->UnlockRect(0);
  return S_OK;
}
