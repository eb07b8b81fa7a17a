// The atlas on a real device: its texture, its size against the device's limit, the cells
// against GDI's own extents, and the coverage copied into the texels.
#include "font_fixture.h"

#include <cmath>
#include <string>

namespace {

// GDI's extents for the font the atlas should be drawn with, measured independently.
class ReferenceFont {
 public:
  ReferenceFont(int pointHeight, int pixelsPerInch, bool bold) {
    dc = CreateCompatibleDC(nullptr);
    // The negative height asks GDI for a character height without internal leading, in pixels: 12
    // points at 96 pixels per inch give MulDiv(12, 96, 72) = 16.
    font = CreateFontA(-MulDiv(pointHeight, pixelsPerInch, 72), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                       FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                       VARIABLE_PITCH, "Arial");
    previous = SelectObject(dc, font);
  }
  ~ReferenceFont() {
    // GDI does not delete a font properly while it is selected into a device context, so the
    // previous object goes back in first.
    SelectObject(dc, previous);
    DeleteObject(font);
    DeleteDC(dc);
  }
  SIZE Extent(char c) const {
    SIZE size = {};
    GetTextExtentPoint32A(dc, &c, 1, &size);
    return size;
  }

 private:
  HDC dc;
  HFONT font;
  HGDIOBJ previous;
};

using AtlasTest = FontDeviceTest;

TEST_F(AtlasTest, IsOneManagedA4R4G4B4LevelSizedByTheFontHeight) {
  const struct {
    DWORD height;
    UINT size;
  } cases[] = {{12, 256}, {15, 256}, {16, 512}, {30, 512}, {31, 1024}, {60, 1024}, {61, 2048}};
  for (const auto& c : cases) {
    TextureFont font("Arial", c.height, FontBold);
    // Forgets the calls of the earlier cases, so the single expected CreateTexture is the one made
    // for this height.
    recorder->ClearCalls();
    ASSERT_EQ(font.CreateDeviceObjects(recorder), S_OK) << "height " << c.height;
    const std::string size = std::to_string(c.size);
    // The arguments after the two sizes are one level, no usage flags, format 26, which is
    // D3DFMT_A4R4G4B4, and pool 1, which is D3DPOOL_MANAGED.
    EXPECT_EQ(recorder->CallsTo("CreateTexture"),
              std::vector<std::string>{"CreateTexture(" + size + ", " + size + ", 1, 0, 26, 1)"});
    EXPECT_EQ(font.AtlasWidth(), c.size);
    EXPECT_EQ(font.AtlasHeight(), c.size);
    EXPECT_EQ(font.AtlasScale(), 1.0f);
    D3DSURFACE_DESC desc = {};
    ASSERT_EQ(font.Atlas()->GetLevelDesc(0, &desc), D3D_OK);
    EXPECT_EQ(font.Atlas()->GetLevelCount(), 1u);
    EXPECT_EQ(desc.Format, D3DFMT_A4R4G4B4);
    EXPECT_EQ(desc.Pool, D3DPOOL_MANAGED);
    EXPECT_EQ(desc.Width, c.size);
  }
}

TEST_F(AtlasTest, ADeviceLimitBelowTheChosenSizeShrinksTheAtlasAndTheGdiFontAlike) {
  // Height 61 would choose 2048, so a limit of 1024 halves the atlas, and the scale becomes 0.5.
  recorder->Script().maxTextureWidth = 1024;
  TextureFont font("Arial", 61, FontBold);
  ASSERT_EQ(font.CreateDeviceObjects(recorder), S_OK);
  EXPECT_EQ(recorder->CallsTo("CreateTexture"), std::vector<std::string>{"CreateTexture(1024, 1024, 1, 0, 26, 1)"});
  EXPECT_EQ(font.AtlasScale(), 0.5f);
  // Drawn with half the display's 96 pixels per inch.
  const ReferenceFont reference(61, 48, true);
  for (char c : std::string("A W")) {
    const SIZE extent = reference.Extent(c);
    // Cell edges are texture coordinates from 0 to 1; multiplying by the atlas width of 1024 turns
    // their differences back into texels, comparable with GDI's pixels.
    EXPECT_FLOAT_EQ((font.Cell(c).bottom - font.Cell(c).top) * 1024, static_cast<float>(extent.cy)) << c;
    EXPECT_FLOAT_EQ((font.Cell(c).right - font.Cell(c).left) * 1024,
                    static_cast<float>(extent.cx + 2 * font.GlyphMargin()))
        << c;
  }
}

TEST_F(AtlasTest, AScaleThatIsNotAPowerOfTwoIsTheQuotientOfTheTwoWidths) {
  // Height 20 chooses 512, and 384 / 512 = 0.75. The atlas stays square: its height follows the
  // reduced width.
  recorder->Script().maxTextureWidth = 384;
  TextureFont font("Arial", 20, 0);
  ASSERT_EQ(font.CreateDeviceObjects(recorder), S_OK);
  EXPECT_EQ(font.AtlasWidth(), 384u);
  EXPECT_EQ(font.AtlasHeight(), 384u);
  EXPECT_EQ(font.AtlasScale(), static_cast<float>(384.0 / 512.0));
}

TEST_F(AtlasTest, CellsMatchGdiExtentsLaidOutInRowsWithMarginsOnBothSides) {
  TextureFont font("Arial", 12, FontBold);
  ASSERT_EQ(font.CreateDeviceObjects(recorder), S_OK);
  const ReferenceFont reference(12, 96, true);
  const UINT margin = font.GlyphMargin();
  // The product is formed in double so that the small excess of 0.3f over 0.3 is not rounded away:
  // a height of 20 would give slightly more than 6 and a margin of 7.
  EXPECT_EQ(margin, static_cast<UINT>(std::ceil(reference.Extent(' ').cy * static_cast<double>(0.3f))));
  EXPECT_GT(margin, 0u);
  const float texel = 1.0f / 256;
  float penRight = 0;  // right edge of the previous cell in the row
  float rowTop = 0;
  int rows = 1;
  // Walks the glyphs in layout order and keeps the previous cell's right edge and the current
  // row's top, so each cell is checked against its neighbour. A cell is its glyph's advance plus
  // one margin on either side, and as high as the font.
  for (int c = kFirstGlyph; c <= kLastGlyph; ++c) {
    const GlyphCell& cell = font.Cell(c);
    const SIZE extent = reference.Extent(static_cast<char>(c));
    EXPECT_FLOAT_EQ((cell.right - cell.left) * 256, static_cast<float>(extent.cx + 2 * margin)) << c;
    EXPECT_FLOAT_EQ((cell.bottom - cell.top) * 256, static_cast<float>(extent.cy)) << c;
    // A changed top marks a row break: the new top lies the font height plus one texel lower, and
    // the left edge returns to 0.
    if (cell.top != rowTop) {  // a new row starts one texel below the previous row's last glyph
      EXPECT_FLOAT_EQ(cell.top, rowTop + (extent.cy + 1) * texel) << c;
      EXPECT_EQ(cell.left, 0.0f) << c;
      rowTop = cell.top;
      ++rows;
    } else {
      EXPECT_FLOAT_EQ(cell.left, penRight) << "cells of neighbours touch: " << c;
    }
    EXPECT_LE(cell.right, 1.0f) << c;
    EXPECT_LE(cell.bottom, 1.0f) << c;
    penRight = cell.right;
  }
  // With a single row, the row break checks above would not have run.
  EXPECT_GT(rows, 1);
  // Index 127 stands for no drawn glyph, and its cell has no width.
  const GlyphCell& unfilled = font.Cell(127);
  EXPECT_EQ(unfilled.right - unfilled.left, 0.0f);
}

// The texel at (x, y) of the atlas.
WORD TexelAt(IDirect3DTexture9* atlas, UINT x, UINT y) {
  D3DLOCKED_RECT locked = {};
  EXPECT_EQ(atlas->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
  // Pitch counts bytes and may exceed the width of a row, so the row offset is added to a byte
  // pointer before x is applied in 16-bit texels.
  const WORD texel = reinterpret_cast<const WORD*>(static_cast<const BYTE*>(locked.pBits) + y * locked.Pitch)[x];
  atlas->UnlockRect(0);
  return texel;
}

// Rebuilds the atlas image with plain GDI calls in a bitmap of the same 256 x 256 size, then
// compares it with the locked texture texel by texel. The atlas supplies only the cell positions
// and the margin; the glyph coverage comes from the separately created font.
TEST_F(AtlasTest, TexelsCarryGdiCoverageAsAlphaInsideGlyphsAndAreEmptyElsewhere) {
  TextureFont font("Arial", 12, FontBold);
  ASSERT_EQ(font.CreateDeviceObjects(recorder), S_OK);
  // The same glyphs drawn by GDI alone, each at its cell's pen position, white on black.
  HDC dc = CreateCompatibleDC(nullptr);
  BITMAPINFO info = {};
  // The negative height makes the bitmap top-down, so its row y corresponds to row y of the
  // texture. At 32 bits per pixel the rows have no padding, which permits the index y * 256 + x
  // below.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), 256, -256, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(dib, nullptr);
  // The height of -16 is 12 points at 96 pixels per inch, the size the atlas font was asked for.
  HFONT gdiFont = CreateFontA(-16, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, VARIABLE_PITCH, "Arial");
  HGDIOBJ oldBitmap = SelectObject(dc, dib);
  HGDIOBJ oldFont = SelectObject(dc, gdiFont);
  SetTextColor(dc, RGB(255, 255, 255));
  SetBkColor(dc, 0);
  for (int c = kFirstGlyph; c <= kLastGlyph; ++c) {
    const char ch = static_cast<char>(c);
    const GlyphCell& cell = font.Cell(c);
    // A cell begins with its left margin, so the pen starts one margin further right. Rounding
    // removes the small error left by scaling the texture coordinates back to whole pixels.
    ExtTextOutA(dc, static_cast<int>(std::lround(cell.left * 256)) + static_cast<int>(font.GlyphMargin()),
                static_cast<int>(std::lround(cell.top * 256)), ETO_OPAQUE, nullptr, &ch, 1, nullptr);
  }
  D3DLOCKED_RECT locked = {};
  ASSERT_EQ(font.Atlas()->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
  int covered = 0;
  for (UINT y = 0; y < 256; ++y)
    for (UINT x = 0; x < 256; ++x) {
      const WORD texel = reinterpret_cast<const WORD*>(static_cast<const BYTE*>(locked.pBits) + y * locked.Pitch)[x];
      const DWORD blue = static_cast<const DWORD*>(bits)[y * 256 + x] & 0xFF;
      // Blue 0x8C has the top nibble 8 and is expected as 0x8FFF, alpha 8 with full colour; 0x0C
      // has the top nibble 0 and is expected as an entirely empty texel.
      const WORD expected = (blue >> 4) ? static_cast<WORD>((blue >> 4) << 12 | 0x0FFF) : 0;
      ASSERT_EQ(texel, expected) << "texel " << x << "," << y;
      covered += texel != 0;
    }
  font.Atlas()->UnlockRect(0);
  // Two blank images would also agree everywhere, so a minimum of inked texels is required.
  EXPECT_GT(covered, 500);
  // The bitmap and the font must leave the device context before they can be deleted.
  SelectObject(dc, oldBitmap);
  SelectObject(dc, oldFont);
  DeleteObject(gdiFont);
  DeleteObject(dib);
  DeleteDC(dc);
  // The space's cell holds no ink; the last texel lies below every row.
  const GlyphCell& space = font.Cell(' ');
  for (UINT x = static_cast<UINT>(space.left * 256); x < static_cast<UINT>(space.right * 256); ++x)
    EXPECT_EQ(TexelAt(font.Atlas(), x, 4), 0) << x;
  EXPECT_EQ(TexelAt(font.Atlas(), 255, 255), 0);
}

TEST_F(AtlasTest, TheBoldFlagReachesTheGdiFont) {
  TextureFont regular("Arial", 12, 0);
  TextureFont bold("Arial", 12, FontBold);
  ASSERT_EQ(regular.CreateDeviceObjects(recorder), S_OK);
  ASSERT_EQ(bold.CreateDeviceObjects(recorder), S_OK);
  const ReferenceFont reference(12, 96, false);
  const float regularW = (regular.Cell('m').right - regular.Cell('m').left) * 256;
  // Matching the normal weight's extent proves that flags of 0 do not already give a bold font;
  // otherwise the wider bold cell below would say little.
  EXPECT_FLOAT_EQ(regularW, static_cast<float>(reference.Extent('m').cx + 2 * regular.GlyphMargin()));
  EXPECT_GT((bold.Cell('m').right - bold.Cell('m').left) * 256, regularW) << "bold glyphs are wider";
}

}  // namespace
