// A GDI font rendered once per device into a square A4R4G4B4 atlas and drawn as screen-space
// quads cut from it. Device objects follow the four-step life: CreateDeviceObjects builds the
// atlas, RestoreVideoObjects makes the vertex buffer and the state blocks, and the two release
// steps undo them (each may run twice, or before its create step).
#pragma once

#include <windows.h>
#include <d3d9.h>

// Font flags.
constexpr DWORD FontBold = 1;
constexpr DWORD FontItalic = 2;
constexpr DWORD FontDepthTest = 4;

// DrawString flags.
constexpr DWORD DrawCenterX = 1;
constexpr DWORD DrawCenterY = 2;
constexpr DWORD DrawFiltered = 8;

// Characters with a cell in the atlas: the printable ASCII range.
constexpr int kFirstGlyph = 32;
constexpr int kLastGlyph = 126;
constexpr int kGlyphSlots = 96;  // 32 to 127; the slot of 127 stays empty

struct GlyphCell {
  float left, top, right, bottom;  // texture coordinates, 0 to 1
};

class TextureFont {
 public:
  TextureFont(const char* faceName, DWORD height, DWORD flags);
  ~TextureFont();
  TextureFont(const TextureFont&) = delete;
  TextureFont& operator=(const TextureFont&) = delete;

  HRESULT CreateDeviceObjects(IDirect3DDevice9* device);
  HRESULT RestoreVideoObjects();
  HRESULT InvalidateVideoObjects();
  HRESULT DestroyDeviceObjects();

  // Draws text with its first character's box at (x, y) in render-target pixels; a line feed
  // returns to the line start one line lower.
  HRESULT DrawString(float x, float y, D3DCOLOR color, const char* text, DWORD drawFlags);

  const char* FaceName() const { return faceName; }
  IDirect3DTexture9* Atlas() const { return texture; }
  UINT AtlasWidth() const { return atlasWidth; }
  UINT AtlasHeight() const { return atlasHeight; }
  float AtlasScale() const { return atlasScale; }
  UINT GlyphMargin() const { return glyphMargin; }
  // The cell of a character from 32 to 127 (127's is empty).
  const GlyphCell& Cell(int character) const { return glyphCoords[character - kFirstGlyph]; }
  bool Drawable() const { return device && texture && vertexBuffer && savedState && drawState; }

 private:
  HRESULT BuildAtlas();
  HRESULT RenderGlyphs(HDC dc, HBITMAP dib, const DWORD* dibPixels);
  HRESULT CopyCoverageToAtlas(const DWORD* dibPixels);
  void LayOutGlyphs(HDC dc);
  IDirect3DStateBlock9* RecordStateBlock();

  // Screen-space metrics of the drawn text, in render-target pixels.
  float QuadWidth(const GlyphCell& cell) const;
  float QuadHeight(const GlyphCell& cell) const;
  float PenAdvance(const GlyphCell& cell) const;
  float LineHeight() const;
  float ScreenMargin() const;
  float FirstLineWidth(const char* text) const;
  void PlaceText(float& x, float& y, const char* text, DWORD drawFlags) const;
  HRESULT DrawQuads(float x, float y, D3DCOLOR color, const char* text);

  char faceName[80];
  DWORD height;
  DWORD flags;
  IDirect3DDevice9* device;  // borrowed
  IDirect3DTexture9* texture;
  IDirect3DVertexBuffer9* vertexBuffer;
  UINT atlasWidth = 0;
  UINT atlasHeight = 0;
  float atlasScale = 1.0f;
  GlyphCell glyphCoords[kGlyphSlots] = {};
  UINT glyphMargin;
  IDirect3DStateBlock9* savedState;
  IDirect3DStateBlock9* drawState;
};
