// A font as GDI draws it: one FreeType face at one pixel size, its cell metrics and its
// rendered glyphs for the 8-bit character codes (Windows-1252).
#pragma once

#include <windows.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform::gdi {

struct GlyphImage {
  int advance = 0;  // pixels to the next pen position
  int left = 0;     // coverage's left edge from the pen
  int top = 0;      // coverage's top row above the baseline
  int width = 0;
  int rows = 0;
  std::vector<uint8_t> coverage;  // 0 to 255, width x rows
};

class RealizedFont {
 public:
  // Null when no face at all can be loaded.
  static std::shared_ptr<RealizedFont> Load(const LOGFONTA& logFont);
  ~RealizedFont();
  RealizedFont(const RealizedFont&) = delete;
  RealizedFont& operator=(const RealizedFont&) = delete;

  const GlyphImage& Glyph(unsigned char character);
  int TextWidth(const char* text, int count);
  const TEXTMETRICA& Metrics() const { return metrics_; }

 private:
  RealizedFont(FT_Face face, const LOGFONTA& logFont, bool syntheticBold, bool syntheticItalic);
  void ComputeMetrics(const LOGFONTA& logFont);
  GlyphImage Render(unsigned char character);

  FT_Face face_;
  bool syntheticBold_;
  bool syntheticItalic_;
  bool antialiased_;
  TEXTMETRICA metrics_{};
  std::array<std::optional<GlyphImage>, 256> glyphs_;
};

}  // namespace platform::gdi
