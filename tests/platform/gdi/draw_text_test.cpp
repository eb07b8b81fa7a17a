// DrawTextA with the DC's default font, as the loading notice draws.
#include "dib_canvas.h"
#include "font_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(TextInRectangle, CentredSingleLineSitsInTheMiddleOfTheRectangle) {
  DibCanvas canvas(300, 120);
  canvas.Fill(0x00FFFFFF);
  RECT rect{0, 0, 300, 120};
  const char* text = "Loading... Please wait";
  const int height = DrawTextA(canvas.dc(), text, -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  // The text has 22 characters; its cell height feeds the vertical checks below.
  const SIZE cell = ExtentOf(canvas.dc(), text, 22);
  const RECT ink = canvas.InkBounds(0x00FFFFFF);
  ASSERT_GT(ink.right, ink.left) << "the default font drew black text";
  // Red must equal blue, so the edge of the first glyph is grey, not coloured.
  EXPECT_EQ(canvas.At(ink.left + 1, (ink.top + ink.bottom) / 2) & 0xFF, canvas.At(ink.left + 1, (ink.top + ink.bottom) / 2) >> 16);
  EXPECT_LE(std::abs((ink.left + ink.right) / 2 - 150), 2);
  // Ink rarely fills its character cell evenly, so its middle may be off by up to a quarter of the
  // cell height.
  EXPECT_LE(std::abs((ink.top + ink.bottom) / 2 - 60), cell.cy / 4);
  // With a cell 16 high this would be (120 - 16) / 2 + 16 = 68, not the 16 of the text alone.
  EXPECT_EQ(height, (120 - cell.cy) / 2 + cell.cy) << "the bottom of the text from the rectangle's top";
}

// The rectangle starts empty at (10, 10) and must grow to the widest line, "abcd", and to two line
// heights.
TEST(TextInRectangle, CalcRectMeasuresLinesWithoutDrawing) {
  DibCanvas canvas(100, 100);
  RECT rect{10, 10, 10, 10};
  const int height = DrawTextA(canvas.dc(), "ab\nabcd", -1, &rect, DT_CALCRECT);
  EXPECT_EQ(rect.right - rect.left, ExtentOf(canvas.dc(), "abcd", 4).cx);
  EXPECT_EQ(height, 2 * ExtentOf(canvas.dc(), "a", 1).cy);
  EXPECT_EQ(rect.bottom - rect.top, height);
  // The canvas starts as zeros, the same as black text, but the DC's default opaque white
  // background would still reveal any drawing.
  EXPECT_EQ(canvas.InkBounds(0).right, 0) << "nothing drawn";
}

// Compares measured widths instead of pixels: "&File" must be as wide as "File", unless
// DT_NOPREFIX keeps the ampersand. The rectangle starts at 0, so its right edge is the width.
TEST(TextInRectangle, PrefixAmpersandIsHiddenAndDoubledOneIsKept) {
  DibCanvas canvas(100, 100);
  struct Case {
    const char* text;
    UINT format;
    const char* shown;
  };
  const Case cases[] = {{"&File", 0, "File"}, {"a&&b", 0, "a&b"}, {"&File", DT_NOPREFIX, "&File"}};
  for (const Case& c : cases) {
    RECT rect{0, 0, 0, 0};
    DrawTextA(canvas.dc(), c.text, -1, &rect, c.format | DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(rect.right, ExtentOf(canvas.dc(), c.shown, static_cast<int>(strlen(c.shown))).cx) << c.text;
  }
}

TEST(TextInRectangle, WordBreakWrapsAtSpacesWithinTheWidth) {
  DibCanvas canvas(100, 100);
  // Exactly wide enough for two words, so four words must break into two lines, each filling the
  // full width.
  const LONG wordWidth = ExtentOf(canvas.dc(), "word word", 9).cx;
  RECT rect{0, 0, wordWidth, 0};
  const int height = DrawTextA(canvas.dc(), "word word word word", -1, &rect, DT_WORDBREAK | DT_CALCRECT);
  EXPECT_EQ(height, 2 * ExtentOf(canvas.dc(), "w", 1).cy);
  EXPECT_EQ(rect.right, wordWidth);
}

TEST(TextInRectangle, TextIsClippedToTheRectangle) {
  DibCanvas canvas(200, 60);
  canvas.Fill(0x00FFFFFF);
  // Only 30 pixels wide, much less than the text needs, so unclipped glyphs would pass x = 40. The
  // white text background matches the fill, so InkBounds sees glyph pixels only.
  RECT rect{10, 10, 40, 30};
  DrawTextA(canvas.dc(), "A long line of text", -1, &rect, DT_SINGLELINE);
  const RECT ink = canvas.InkBounds(0x00FFFFFF);
  EXPECT_GE(ink.left, 10);
  EXPECT_LE(ink.right, 40);
  EXPECT_LE(ink.bottom, 30);
}

}  // namespace
