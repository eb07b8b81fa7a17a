/*
 * Measures and paints one line of text. Drawing clips to the run and the canvas, fills the
 * background cell if asked, then moves a pen from character to character, blending glyph coverage
 * as it goes. Measuring and drawing take their advances from the same helper, so the background is
 * as wide as the pen's path.
 */
#include "text_run.h"

#include "color.h"

#include <algorithm>

namespace platform::gdi {

namespace {

// Rectangles that do not meet give an inverted result, which contains no point.
RECT Intersect(const RECT& a, const RECT& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool Contains(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

int AdvanceOf(RealizedFont& font, const TextRun& run, int index) {
  // The cast keeps bytes from 0x80 up in the range 128 to 255 where char is signed.
  return run.advances != nullptr ? run.advances[index] : font.Glyph(static_cast<unsigned char>(run.text[index])).advance;
}

void DrawGlyph(Canvas& canvas, const GlyphImage& glyph, int penX, int baseline, uint32_t pixel, const RECT& clip) {
  for (int row = 0; row < glyph.rows; ++row) {
    // glyph.top counts upwards from the baseline: with baseline 20 and top 9, row 0 lands on y =
    // 11.
    const int y = baseline - glyph.top + row;
    for (int column = 0; column < glyph.width; ++column) {
      const int x = penX + glyph.left + column;
      if (!Contains(clip, x, y)) continue;
      canvas.Blend(x, y, pixel, glyph.coverage[static_cast<size_t>(row) * glyph.width + column]);
    }
  }
}

}  // namespace

int RunWidth(RealizedFont& font, const TextRun& run) {
  int width = 0;
  for (int i = 0; i < run.count; ++i) width += AdvanceOf(font, run, i);
  return width;
}

void DrawTextRun(Canvas& canvas, const DeviceContext& dc, RealizedFont& font, const TextRun& run) {
  const TEXTMETRICA& metrics = font.Metrics();
  const RECT clip = run.clip ? Intersect(*run.clip, canvas.Bounds()) : canvas.Bounds();
  if (run.fillBackground) {
    const RECT cell{run.left, run.top, run.left + RunWidth(font, run), run.top + metrics.tmHeight};
    canvas.Fill(Intersect(cell, clip), PixelFromColor(dc.bkColor));
  }
  const uint32_t pixel = PixelFromColor(dc.textColor);
  const int baseline = run.top + metrics.tmAscent;
  int penX = run.left;
  for (int i = 0; i < run.count; ++i) {
    const GlyphImage& glyph = font.Glyph(static_cast<unsigned char>(run.text[i]));
    DrawGlyph(canvas, glyph, penX, baseline, pixel, clip);
    const int advance = AdvanceOf(font, run, i);
    if (i == run.underlineIndex) {
      // Half the descent below the baseline, but at least one pixel: a descent of 5 gives 2, a
      // descent of 1 gives 1.
      const int y = baseline + std::max(1, static_cast<int>(metrics.tmDescent) / 2);
      canvas.Fill(Intersect({penX, y, penX + advance, y + 1}, clip), pixel);
    }
    penX += advance;
  }
}

}  // namespace platform::gdi
