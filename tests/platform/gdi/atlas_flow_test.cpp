// The GDI calls a texture-font atlas makes, in its order: a top-down 32-bit DIB section on a
// memory DC, a 12-point bold Arial, white on black, each printable character drawn opaque
// into its own cell. Coverage lands inside the cells and nowhere else.
#include "dib_canvas.h"
#include "font_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(AtlasFlow, PrintableCharactersFitA256TexelAtlasWithCoverageOnlyInTheirCells) {
  constexpr int kAtlas = 256;
  DibCanvas atlas(kAtlas, kAtlas);
  ASSERT_TRUE(atlas.valid());
  atlas.Fill(0x00777777);  // anything the drawing does not cover stays this
  EXPECT_EQ(SetMapMode(atlas.dc(), MM_TEXT), MM_TEXT);
  const int height = -MulDiv(12, GetDeviceCaps(atlas.dc(), LOGPIXELSY), 72);
  HFONT font = CreateFontA(height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, VARIABLE_PITCH, "Arial");
  ASSERT_NE(font, nullptr);
  HGDIOBJ previousFont = SelectObject(atlas.dc(), font);
  SetTextColor(atlas.dc(), RGB(255, 255, 255));
  SetBkColor(atlas.dc(), 0);
  SetTextAlign(atlas.dc(), 0);
  const SIZE space = ExtentOf(atlas.dc(), " ", 1);
  const int margin = static_cast<int>(std::ceil(space.cy * static_cast<double>(0.3f)));

  std::vector<RECT> cells;
  int x = margin, y = 0;
  for (int c = 32; c < 127; ++c) {
    const char ch = static_cast<char>(c);
    const SIZE extent = ExtentOf(atlas.dc(), &ch, 1);
    if (x + extent.cx + margin > kAtlas) {
      x = margin;
      y += extent.cy + 1;
    }
    ASSERT_TRUE(ExtTextOutA(atlas.dc(), x, y, ETO_OPAQUE, nullptr, &ch, 1, nullptr));
    cells.push_back({x, y, x + extent.cx, y + extent.cy});
    x += extent.cx + 2 * margin;
  }
  EXPECT_LE(cells.back().bottom, kAtlas) << "the whole set fits the atlas";

  for (size_t i = 0; i < cells.size(); ++i) {
    const RECT& cell = cells[i];
    int covered = 0;
    for (int py = cell.top; py < cell.bottom; ++py)
      for (int px = cell.left; px < cell.right; ++px) {
        const uint32_t p = atlas.At(px, py);
        ASSERT_EQ(p >> 16, p & 0xFF) << "grey coverage at " << px << "," << py;
        covered += (p & 0xFF) > 0;
      }
    if (i == 0) {
      EXPECT_EQ(covered, 0) << "the space has no ink";
    } else {
      EXPECT_GT(covered, 0) << "character " << static_cast<char>(32 + i);
    }
  }
  // Between cells (the margins) nothing was drawn.
  EXPECT_EQ(atlas.At(cells[1].left - 1, cells[1].top), 0x00777777u);
  EXPECT_EQ(atlas.At(kAtlas - 1, kAtlas - 1), 0x00777777u);
  SelectObject(atlas.dc(), previousFont);
  EXPECT_TRUE(DeleteObject(font));
}

}  // namespace
