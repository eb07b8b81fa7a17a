// Drawing text: two clockwise triangles per visible character, cut from the atlas, written into
// the dynamic vertex buffer and drawn in batches, between a capture and a restore of the
// caller's states.
#include "texture_font.h"

namespace {

struct FontVertex {
  float x, y, z, rhw;
  D3DCOLOR color;
  float tu, tv;
};
static_assert(sizeof(FontVertex) == 28, "the font's vertices are 28 bytes");
constexpr DWORD kFontVertexFvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;
constexpr float kTextDepth = 0.9f;
constexpr UINT kBatchVertices = 300;
constexpr UINT kVerticesPerQuad = 6;

bool HasGlyph(unsigned char c) { return c >= kFirstGlyph && c <= kLastGlyph; }

// The quad covering [x, x + w) × [y, y + h) with the cell's texels, shifted half a pixel so that
// texels land on pixels one to one.
FontVertex* WriteQuad(FontVertex* out, float x, float y, float w, float h, D3DCOLOR color, const GlyphCell& cell) {
  const float l = x - 0.5f, t = y - 0.5f, r = x + w - 0.5f, b = y + h - 0.5f;
  *out++ = {l, b, kTextDepth, 1.0f, color, cell.left, cell.bottom};
  *out++ = {l, t, kTextDepth, 1.0f, color, cell.left, cell.top};
  *out++ = {r, b, kTextDepth, 1.0f, color, cell.right, cell.bottom};
  *out++ = {r, t, kTextDepth, 1.0f, color, cell.right, cell.top};
  *out++ = {r, b, kTextDepth, 1.0f, color, cell.right, cell.bottom};
  *out++ = {l, t, kTextDepth, 1.0f, color, cell.left, cell.top};
  return out;
}

}  // namespace

// The atlas may be smaller than its font height asks for (atlasScale below 1); everything drawn
// is scaled back up by the same factor, so the text keeps its size and proportions.
float TextureFont::QuadWidth(const GlyphCell& cell) const { return (cell.right - cell.left) * atlasWidth / atlasScale; }
float TextureFont::QuadHeight(const GlyphCell& cell) const { return (cell.bottom - cell.top) * atlasHeight / atlasScale; }
float TextureFont::ScreenMargin() const { return glyphMargin / atlasScale; }
float TextureFont::PenAdvance(const GlyphCell& cell) const { return QuadWidth(cell) - 2 * ScreenMargin(); }
float TextureFont::LineHeight() const { return QuadHeight(Cell(' ')); }

float TextureFont::FirstLineWidth(const char* text) const {
  float width = 0;
  for (const char* p = text; *p && *p != '\n'; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (HasGlyph(c)) width += PenAdvance(Cell(c));
  }
  return width;
}

void TextureFont::PlaceText(float& x, float& y, const char* text, DWORD drawFlags) const {
  if (!(drawFlags & (DrawCenterX | DrawCenterY))) return;
  D3DVIEWPORT9 viewport = {};
  device->GetViewport(&viewport);
  if (drawFlags & DrawCenterX) x = static_cast<float>(viewport.X + (viewport.Width - FirstLineWidth(text)) / 2.0);
  if (drawFlags & DrawCenterY) y = static_cast<float>(viewport.Y + (viewport.Height - LineHeight()) / 2.0);
}

HRESULT TextureFont::DrawString(float x, float y, D3DCOLOR color, const char* text, DWORD drawFlags) {
  if (!Drawable()) return E_FAIL;
  if (!text) return E_INVALIDARG;
  savedState->Capture();
  drawState->Apply();
  device->SetFVF(kFontVertexFvf);
  device->SetPixelShader(nullptr);
  device->SetStreamSource(0, vertexBuffer, 0, sizeof(FontVertex));
  if (drawFlags & DrawFiltered) {
    device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
    device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
  }
  PlaceText(x, y, text, drawFlags);
  const HRESULT hr = DrawQuads(x, y, color, text);
  savedState->Apply();
  return hr;
}

HRESULT TextureFont::DrawQuads(float x, float y, D3DCOLOR color, const char* text) {
  // A quad begins at its cell's left margin, so the ink of the first character starts at x.
  x -= ScreenMargin();
  const float lineStart = x;
  void* locked = nullptr;
  HRESULT hr = vertexBuffer->Lock(0, 0, &locked, D3DLOCK_DISCARD);
  if (FAILED(hr) || !locked) return FAILED(hr) ? hr : E_FAIL;
  FontVertex* vertices = static_cast<FontVertex*>(locked);
  UINT triangles = 0;
  for (const char* p = text; *p; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c == '\n') {
      x = lineStart;
      y += LineHeight();
      continue;
    }
    if (!HasGlyph(c)) continue;
    const GlyphCell& cell = Cell(c);
    if (c != ' ') {
      vertices = WriteQuad(vertices, x, y, QuadWidth(cell), QuadHeight(cell), color, cell);
      triangles += 2;
      if (3 * triangles + kVerticesPerQuad > kBatchVertices) {  // no room for another quad
        vertexBuffer->Unlock();
        device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, triangles);
        triangles = 0;
        hr = vertexBuffer->Lock(0, 0, &locked, D3DLOCK_DISCARD);
        if (FAILED(hr) || !locked) return FAILED(hr) ? hr : E_FAIL;
        vertices = static_cast<FontVertex*>(locked);
      }
    }
    x += PenAdvance(cell);
  }
  vertexBuffer->Unlock();
  if (triangles > 0) device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, triangles);
  return S_OK;
}
