// One line of 8-bit text drawn into a canvas: the cell's top-left at (left, top), the
// background filled first when asked, then the glyph coverage blending the text colour.
#pragma once

#include "canvas.h"
#include "realized_font.h"

#include <optional>

namespace platform::gdi {

struct TextRun {
  const char* text = nullptr;
  int count = 0;
  const INT* advances = nullptr;  // per-character advances, or null for the font's
  int left = 0;
  int top = 0;
  bool fillBackground = false;
  std::optional<RECT> clip;
  int underlineIndex = -1;  // the character to underline (a mnemonic), or -1
};

int RunWidth(RealizedFont& font, const TextRun& run);
void DrawTextRun(Canvas& canvas, const DeviceContext& dc, RealizedFont& font, const TextRun& run);

}  // namespace platform::gdi
