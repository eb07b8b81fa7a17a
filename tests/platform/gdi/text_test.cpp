// Fonts through fontconfig and FreeType with the installed faces: sizes, weights, extents,
// metrics and ExtTextOutA's cell, background and coverage.
#include "dib_canvas.h"
#include "font_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {

TEST(Fonts, ExtentOfAStringIsTheSumOfItsCharactersAdvances) {
  DibCanvas canvas(8, 8);
  ScopedFont font("Arial", -16);
  Selection selected(canvas.dc(), font.get());
  const char* text = "Hello, World! 0123 AVAWij";
  LONG sum = 0;
  // Measuring one character at a time leaves no room for pair adjustments, so equality with the
  // whole string means that no kerning is applied. The text includes AVAW, whose pairs are typical
  // candidates for it.
  for (size_t i = 0; i < strlen(text); ++i) sum += ExtentOf(canvas.dc(), text + i, 1).cx;
  const SIZE whole = ExtentOf(canvas.dc(), text, static_cast<int>(strlen(text)));
  EXPECT_EQ(whole.cx, sum);
  TEXTMETRICA metrics{};
  ASSERT_TRUE(GetTextMetricsA(canvas.dc(), &metrics));
  EXPECT_EQ(whole.cy, metrics.tmHeight) << "the extent is one cell high";
  EXPECT_EQ(ExtentOf(canvas.dc(), text, 0).cx, 0);
}

TEST(Fonts, BoldIsWiderThanRegular) {
  DibCanvas canvas(8, 8);
  ScopedFont regular("Arial", -16, FW_NORMAL);
  ScopedFont bold("Arial", -16, FW_BOLD);
  const char* text = "The quick brown fox";
  // Each width is measured in its own block, so the Selection puts the previous font back before
  // the next one is selected. Both fonts are declared outside the blocks and so outlive their
  // selections.
  LONG regularWidth, boldWidth;
  {
    Selection selected(canvas.dc(), regular.get());
    regularWidth = ExtentOf(canvas.dc(), text, static_cast<int>(strlen(text))).cx;
  }
  {
    Selection selected(canvas.dc(), bold.get());
    boldWidth = ExtentOf(canvas.dc(), text, static_cast<int>(strlen(text))).cx;
  }
  EXPECT_GT(boldWidth, regularWidth);
}

TEST(Fonts, TwelvePointBoldArialAtNinetySixDpiHasTheEmHeightMulDivPredicts) {
  DibCanvas canvas(64, 64);
  // 12 points at 96 dots per inch is 12 * 96 / 72 = 16 pixels. Passing it negated below asks for
  // that em height; a positive value would ask for a cell height instead.
  const int em = MulDiv(12, GetDeviceCaps(canvas.dc(), LOGPIXELSY), 72);
  ASSERT_EQ(em, 16);
  ScopedFont font("Arial", -em, FW_BOLD);
  ASSERT_NE(font.get(), nullptr);
  Selection selected(canvas.dc(), font.get());
  TEXTMETRICA metrics{};
  ASSERT_TRUE(GetTextMetricsA(canvas.dc(), &metrics));
  // The internal leading is the part of the cell beyond the em, so taking it away must leave 16.
  EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, em);
  EXPECT_EQ(metrics.tmWeight, FW_BOLD);
  EXPECT_EQ(metrics.tmHeight, metrics.tmAscent + metrics.tmDescent);
  // The ink agrees: a capital stands about 0.72 em tall in this family.
  SetTextColor(canvas.dc(), RGB(255, 255, 255));
  // The background matches the black canvas, so the filled cell does not count as ink and
  // InkBounds sees the glyph alone.
  SetBkColor(canvas.dc(), RGB(0, 0, 0));
  ExtTextOutA(canvas.dc(), 4, 4, ETO_OPAQUE, nullptr, "H", 1, nullptr);
  const RECT ink = canvas.InkBounds(0);
  // 0.72 * 16 is about 11.5, so 11 or 12 rows are accepted to allow for rounding.
  EXPECT_GE(ink.bottom - ink.top, 11);
  EXPECT_LE(ink.bottom - ink.top, 12);
  // The text is placed by the top of its cell at y = 4, which puts the baseline at 4 + tmAscent.
  // The exclusive bottom of the ink must land there.
  EXPECT_EQ(ink.bottom, 4 + metrics.tmAscent) << "the capital sits on the baseline";
}

TEST(Fonts, PositiveHeightIsTheCellHeight) {
  DibCanvas canvas(8, 8);
  for (int height : {10, 16, 20, 33}) {
    ScopedFont font("Arial", height);
    Selection selected(canvas.dc(), font.get());
    TEXTMETRICA metrics{};
    ASSERT_TRUE(GetTextMetricsA(canvas.dc(), &metrics));
    // The whole cell, ascent and descent together, must equal the request, even for sizes such as
    // 33 where rounding could be off by one.
    EXPECT_EQ(metrics.tmHeight, height);
  }
}

TEST(Fonts, ArialResolvesToAMetricCompatibleFace) {
  DibCanvas canvas(8, 8);
  const char* text = "Metric compatibility, 0123456789";
  // The font and its selection live only for one call. The selection is declared last and so ends
  // first, before the font is deleted.
  auto width = [&](const char* face) {
    ScopedFont font(face, -16);
    Selection selected(canvas.dc(), font.get());
    return ExtentOf(canvas.dc(), text, static_cast<int>(strlen(text))).cx;
  };
  EXPECT_EQ(width("Arial"), width("Liberation Sans"));
  // The control case: a face with other advances must give another width, or the equality above
  // would prove nothing. These checks depend on which fonts are installed.
  EXPECT_NE(width("Arial"), width("DejaVu Sans"));
}

TEST(Fonts, UnknownFaceFallsBackToTheDefaultSansSerifFace) {
  DibCanvas canvas(8, 8);
  const char* text = "Fallback text";
  auto width = [&](const char* face) {
    ScopedFont font(face, -16);
    EXPECT_NE(font.get(), nullptr) << face;
    Selection selected(canvas.dc(), font.get());
    return ExtentOf(canvas.dc(), text, static_cast<int>(strlen(text))).cx;
  };
  // Only widths are compared, so an equal width stands as evidence of the same face. "MS Shell
  // Dlg" is expected to end at the same default.
  EXPECT_EQ(width("No Such Face Anywhere"), width("sans-serif"));
  EXPECT_EQ(width("MS Shell Dlg"), width("sans-serif"));
}

TEST(Fonts, GetObjectGivesBackTheLogicalFont) {
  ScopedFont font("Arial", -16, FW_BOLD, true);
  LOGFONTA logFont{};
  // For a font, GetObjectA returns the number of bytes it stored, so a full structure gives its
  // size.
  ASSERT_EQ(GetObjectA(font.get(), sizeof logFont, &logFont), static_cast<int>(sizeof logFont));
  EXPECT_EQ(logFont.lfHeight, -16);
  EXPECT_EQ(logFont.lfWeight, FW_BOLD);
  EXPECT_EQ(logFont.lfItalic, 1);
  // The name is the one that was requested, whatever installed face it was matched to.
  EXPECT_STREQ(logFont.lfFaceName, "Arial");
}

// White text on a blue background over a black DIB, drawn like the font atlas draws.
struct OpaqueTextFixture : ::testing::Test {
  // The order of these members matters. They are built from the top down and destroyed in reverse,
  // so the selection is undone while the font and the DC still exist.
  DibCanvas canvas{64, 32};
  ScopedFont font{"Arial", -16, FW_BOLD};
  Selection selected{canvas.dc(), font.get()};
  // A failed ASSERT_TRUE returns from this method only; the calling test carries on after it. The
  // blue background differs from the black canvas, so the whole cell counts as ink for
  // InkBounds(0).
  void Draw(const char* text, int x, int y) {
    SetTextColor(canvas.dc(), RGB(255, 255, 255));
    SetBkColor(canvas.dc(), RGB(0, 0, 255));
    SetTextAlign(canvas.dc(), TA_LEFT | TA_TOP);
    ASSERT_TRUE(ExtTextOutA(canvas.dc(), x, y, ETO_OPAQUE, nullptr, text, static_cast<UINT>(strlen(text)), nullptr));
  }
};

TEST_F(OpaqueTextFixture, OpaqueTextFillsExactlyTheCellAtTheTopLeftPoint) {
  Draw("Ag", 10, 5);
  const SIZE cell = ExtentOf(canvas.dc(), "Ag", 2);
  // The cell's size is added to the drawing point: with the text at (10, 5), a cell of w x h must
  // end at (10 + w, 5 + h), with no pixel painted outside.
  EXPECT_EQ(canvas.InkBounds(0), (RECT{10, 5, 10 + cell.cx, 5 + cell.cy}));
}

TEST_F(OpaqueTextFixture, BackgroundStaysOutsideTheGlyphsAndCoverageBlendsInside) {
  Draw("W", 0, 0);
  const SIZE cell = ExtentOf(canvas.dc(), "W", 1);
  std::set<uint32_t> seen;
  bool blendedOnly = true;
  for (int y = 0; y < cell.cy; ++y)
    for (int x = 0; x < cell.cx; ++x) {
      const uint32_t p = canvas.At(x, y);
      seen.insert(p);
      // Every pixel lies between the background (0x0000FF) and the text colour (0xFFFFFF).
      const uint32_t r = p >> 16, g = (p >> 8) & 0xFF, b = p & 0xFF;
      // Blue is 0xFF in both colours, so blending changes only red and green, and both by the same
      // amount. Half coverage gives about 0x8080FF. Any other colour means that the channels were
      // mixed up or the background was lost.
      blendedOnly = blendedOnly && r == g && b == 0xFF;
    }
  EXPECT_TRUE(blendedOnly);
  EXPECT_EQ(canvas.At(0, 0), 0x000000FFu) << "the corner of the cell is background";
  EXPECT_TRUE(seen.count(0x00FFFFFFu)) << "full coverage gives the text colour";
  // Background and full coverage account for two values, so more than four requires at least three
  // shades between them.
  EXPECT_GT(seen.size(), 4u) << "anti-aliased edges give intermediate coverage";
}

TEST(Fonts, NonAntialiasedQualityGivesOnlyTextAndBackground) {
  DibCanvas canvas(32, 32);
  ScopedFont font("Arial", -16, FW_NORMAL, false, NONANTIALIASED_QUALITY);
  Selection selected(canvas.dc(), font.get());
  SetTextColor(canvas.dc(), RGB(255, 255, 255));
  SetBkColor(canvas.dc(), RGB(0, 0, 0));
  ExtTextOutA(canvas.dc(), 0, 0, ETO_OPAQUE, nullptr, "Qs", 2, nullptr);
  std::set<uint32_t> seen;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) seen.insert(canvas.At(x, y));
  // The comparison is exact: both values must occur, which shows that something was drawn, and a
  // single grey pixel would fail it.
  EXPECT_EQ(seen, (std::set<uint32_t>{0u, 0x00FFFFFFu}));
}

TEST(Fonts, ItalicSlantsTheGlyphs) {
  DibCanvas upright(32, 32), slanted(32, 32);
  upright.Fill(0x00FFFFFF);
  slanted.Fill(0x00FFFFFF);
  ScopedFont regular("Arial", -20);
  ScopedFont italic("Arial", -20, FW_NORMAL, true);
  Selection a(upright.dc(), regular.get());
  Selection b(slanted.dc(), italic.get());
  // Nothing sets the colours, so the DC's defaults apply: black text on a white background. The
  // white background merges with the white canvas, leaving only the glyph as ink.
  ExtTextOutA(upright.dc(), 4, 0, 0, nullptr, "l", 1, nullptr);
  ExtTextOutA(slanted.dc(), 4, 0, 0, nullptr, "l", 1, nullptr);
  // The upright stem's top and bottom rows start in the same column; the italic's top leans right.
  auto firstInk = [](const DibCanvas& c, int y) {
    // Finds the leftmost column of row y that is not white, or -1 if the row is blank.
    for (int x = 0; x < c.width(); ++x)
      if (c.At(x, y) != 0x00FFFFFFu) return x;
    return -1;
  };
  const RECT uprightInk = upright.InkBounds(0x00FFFFFF);
  const RECT slantedInk = slanted.InkBounds(0x00FFFFFF);
  // The rows compared lie one in from each end of the ink. Its bottom is exclusive, so the last
  // inked row is bottom - 1 and the one used is bottom - 2.
  EXPECT_EQ(firstInk(upright, uprightInk.top + 1), firstInk(upright, uprightInk.bottom - 2));
  // The extra 1 demands a lean of at least two columns, so a one-pixel difference from rounding
  // does not pass.
  EXPECT_GT(firstInk(slanted, slantedInk.top + 1), firstInk(slanted, slantedInk.bottom - 2) + 1);
}

TEST(Fonts, TransparentModeLeavesTheBackgroundAlone) {
  DibCanvas canvas(32, 32);
  canvas.Fill(0x00123456);
  ScopedFont font("Arial", -16);
  Selection selected(canvas.dc(), font.get());
  // A DC starts in OPAQUE mode, which would paint the glyph's cell in the background colour and
  // change the pixel at (0, 0).
  SetBkMode(canvas.dc(), TRANSPARENT);
  ExtTextOutA(canvas.dc(), 0, 0, 0, nullptr, "i", 1, nullptr);
  EXPECT_EQ(canvas.At(0, 0), 0x00123456u);
  EXPECT_NE(canvas.InkBounds(0x00123456).right, 0) << "the glyph itself was drawn";
}

TEST(Fonts, OpaqueRectangleIsFilledAndClippingKeepsTextInside) {
  DibCanvas canvas(32, 32);
  ScopedFont font("Arial", -16);
  Selection selected(canvas.dc(), font.get());
  SetBkColor(canvas.dc(), RGB(0, 255, 0));
  const RECT rect{2, 2, 12, 30};
  // The text starts at (0, 0), outside the rectangle, and three wide capitals run past its right
  // edge at 12. Without ETO_CLIPPED the ink bounds below would be larger than the rectangle.
  ExtTextOutA(canvas.dc(), 0, 0, ETO_OPAQUE | ETO_CLIPPED, &rect, "WWW", 3, nullptr);
  EXPECT_EQ(canvas.InkBounds(0), rect);
  // The last pixel inside the exclusive edges 12 and 30 is still plain background, so the fill
  // covers the whole rectangle and not just the text's cell.
  EXPECT_EQ(canvas.At(11, 29), 0x0000FF00u);
}

TEST(Fonts, StaleFontIsRefusedAndADcFallsBackToItsDefault) {
  DibCanvas canvas(8, 8);
  // A height of -30 is chosen to stand apart from the default font, so that equal heights at the
  // end mean the DC really went back to its default.
  HFONT font = CreateFontA(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
  HGDIOBJ previous = SelectObject(canvas.dc(), font);
  // The font is deleted while it is still selected, and the call succeeds. From here on the handle
  // is refused everywhere, yet the DC still gives metrics.
  ASSERT_TRUE(DeleteObject(font));
  EXPECT_EQ(SelectObject(canvas.dc(), font), nullptr);
  LOGFONTA logFont{};
  EXPECT_EQ(GetObjectA(font, sizeof logFont, &logFont), 0);
  TEXTMETRICA metrics{};
  ASSERT_TRUE(GetTextMetricsA(canvas.dc(), &metrics));
  TEXTMETRICA defaults{};
  // Selecting the original font explicitly gives the reference values for the metrics taken just
  // before.
  SelectObject(canvas.dc(), previous);
  ASSERT_TRUE(GetTextMetricsA(canvas.dc(), &defaults));
  EXPECT_EQ(metrics.tmHeight, defaults.tmHeight);
}

}  // namespace
