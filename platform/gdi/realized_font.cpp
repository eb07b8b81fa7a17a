/*
 * Finds and opens a FreeType face for a LOGFONTA, sizes it by GDI's height rules and serves its
 * metrics and glyph images. Load matches a face, sets its pixel size and only then constructs the
 * object, whose constructor computes the metrics from that size. Glyphs are rendered on first use
 * and kept in a table with one slot per 8-bit code, which text measuring shares. The object owns
 * the face and releases it in its destructor.
 */
#include "realized_font.h"

#include "font_matching.h"

#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace platform::gdi {

namespace {

constexpr int kDefaultEmPixels = 12;  // what a height of 0 asks for

// Windows-1252 code points of 0x80 to 0x9F; the rest of the 8-bit codes are Latin-1.
constexpr std::array<uint16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// 0x80 becomes 0x20AC, the euro sign, while 0xE9 passes through unchanged.
FT_ULong CodePoint(unsigned char character) {
  return character >= 0x80 && character < 0xA0 ? kWindows1252High[character - 0x80] : character;
}

// The cell GDI builds on: the OS/2 table's Windows ascent and descent, else the face's own.
struct CellUnits {
  double ascent;
  double descent;
  double lineGap;
};

// Results are in font units. FreeType gives the descender as a negative number below the baseline,
// hence the sign change.
CellUnits CellOf(FT_Face face) {
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
  CellUnits cell{static_cast<double>(face->ascender), static_cast<double>(-face->descender), 0};
  if (os2 != nullptr && os2->usWinAscent + os2->usWinDescent > 0) {
    cell.ascent = os2->usWinAscent;
    cell.descent = os2->usWinDescent;
  }
  if (hhea != nullptr) {
    const double hheaHeight = hhea->Ascender - hhea->Descender;
    // The part of the line gap that the cell already covers is taken off, and the result never
    // drops below 0. With a cell of 2300 units, an hhea height of 2200 and a gap of 150, 50
    // remain; a gap of 67 gives 0.
    cell.lineGap = std::max(0.0, hhea->Line_Gap - ((cell.ascent + cell.descent) - hheaHeight));
  }
  return cell;
}

// The cell height (ascent rounded up, descent to nearest) of an em of `em` pixels; the
// rounding reproduces the cells of the common faces.
struct CellPixels {
  int ascent;
  int descent;
};

CellPixels CellAt(const CellUnits& cell, int em, int unitsPerEm) {
  const double scale = static_cast<double>(em) / unitsPerEm;
  // The small subtraction stops floating-point noise from lifting an exact ascent to the next
  // pixel. With an ascent of 1900, a descent of 500 and 2048 units per em, an em of 16 gives 14.84
  // and 3.91, so 15 and 4, a cell of 19.
  return {static_cast<int>(std::ceil(cell.ascent * scale - 1e-6)), static_cast<int>(std::lround(cell.descent * scale))};
}

int CellHeightAt(const CellUnits& cell, int em, int unitsPerEm) {
  const CellPixels pixels = CellAt(cell, em, unitsPerEm);
  return pixels.ascent + pixels.descent;
}

// A negative height is the em height in pixels; a positive one the cell height, met by the
// largest em whose cell fits it.
int EmPixels(FT_Face face, LONG height) {
  constexpr LONG kLargestEm = 2048;
  // Widened before negation because the lowest LONG has no positive counterpart in its own type. A
  // height of -16 gives an em of 16, and larger requests stop at 2048.
  if (height < 0) return static_cast<int>(std::min(-static_cast<long long>(height), static_cast<long long>(kLargestEm)));
  if (height == 0) return kDefaultEmPixels;
  const CellUnits cell = CellOf(face);
  const int target = static_cast<int>(std::min(height, kLargestEm));
  // The proportional estimate ignores rounding, so the loops below correct it one pixel at a time.
  // For a cell of 1900 + 500 units at 2048 per em, a target of 19 gives 16.2, so 16; its cell is
  // 19 and that of 17 is 20, so 16 stays. The em never falls below 1, even if that cell is too
  // tall.
  int em = std::max(1, static_cast<int>(std::lround(target * face->units_per_EM / (cell.ascent + cell.descent))));
  while (em > 1 && CellHeightAt(cell, em, face->units_per_EM) > target) --em;
  while (CellHeightAt(cell, em + 1, face->units_per_EM) <= target) ++em;
  return em;
}

// The caller owns the returned face. Faces without outlines or units per em are released here,
// since the size and metric code divides by units_per_EM.
FT_Face OpenFace(const FaceFile& file) {
  FT_Library library = FreeTypeLibrary();
  FT_Face face = nullptr;
  if (library == nullptr || FT_New_Face(library, file.path.c_str(), file.index, &face) != 0) return nullptr;
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
    FT_Done_Face(face);
    return nullptr;
  }
  return face;
}

bool IsBoldWeight(LONG weight) { return weight >= FW_SEMIBOLD; }

}  // namespace

std::shared_ptr<RealizedFont> RealizedFont::Load(const LOGFONTA& logFont) {
  const std::string requested(logFont.lfFaceName, strnlen(logFont.lfFaceName, LF_FACESIZE));
  const bool bold = IsBoldWeight(logFont.lfWeight);
  const bool italic = logFont.lfItalic != 0;
  // An empty name goes straight to sans-serif, and a named family that cannot be matched, opened
  // or sized falls back to it.
  for (const std::string& family : {requested.empty() ? std::string("sans-serif") : requested, std::string("sans-serif")}) {
    const std::optional<FaceFile> file = MatchFace(family, logFont.lfWeight, italic);
    FT_Face face = file ? OpenFace(*file) : nullptr;
    if (face == nullptr) continue;
    // A width of 0 makes FreeType use the height for both directions. Until the constructor takes
    // the face over, each failure has to release it here.
    if (FT_Set_Pixel_Sizes(face, 0, EmPixels(face, logFont.lfHeight)) != 0) {
      FT_Done_Face(face);
      continue;
    }
    // Bold or italic is imitated only when it was asked for and the matched file lacks it, so a
    // real bold face is not thickened twice.
    return std::shared_ptr<RealizedFont>(new RealizedFont(face, logFont, bold && !file->bold, italic && !file->italic));
  }
  return nullptr;
}

RealizedFont::RealizedFont(FT_Face face, const LOGFONTA& logFont, bool syntheticBold, bool syntheticItalic)
    : face_(face),
      syntheticBold_(syntheticBold),
      syntheticItalic_(syntheticItalic),
      antialiased_(logFont.lfQuality != NONANTIALIASED_QUALITY) {
  // Runs after the members are set, because it may render a glyph, which needs the face and the
  // style flags.
  ComputeMetrics(logFont);
}

RealizedFont::~RealizedFont() { FT_Done_Face(face_); }

void RealizedFont::ComputeMetrics(const LOGFONTA& logFont) {
  // Read back from the face, so the metrics follow the size that Load actually set.
  const int em = face_->size->metrics.y_ppem;
  const double scale = static_cast<double>(em) / face_->units_per_EM;
  const CellUnits cell = CellOf(face_);
  const CellPixels pixels = CellAt(cell, em, face_->units_per_EM);
  TEXTMETRICA& tm = metrics_;
  tm.tmAscent = pixels.ascent;
  tm.tmDescent = pixels.descent;
  tm.tmHeight = tm.tmAscent + tm.tmDescent;
  // The part of the cell beyond the em: a cell of 19 with an em of 16 gives 3.
  tm.tmInternalLeading = std::max(0, static_cast<int>(tm.tmHeight) - em);
  tm.tmExternalLeading = static_cast<LONG>(std::lround(cell.lineGap * scale));
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
  // Without a usable average in the OS/2 table, the advance of 'x' stands in; asking for it also
  // fills that glyph's slot.
  tm.tmAveCharWidth = os2 != nullptr && os2->xAvgCharWidth > 0 ? static_cast<LONG>(std::lround(os2->xAvgCharWidth * scale))
                                                                : Glyph('x').advance;
  tm.tmMaxCharWidth = static_cast<LONG>(std::lround(face_->max_advance_width * scale)) + (syntheticBold_ ? 1 : 0);
  // Reports the requested weight rather than that of the matched face, with 0 read as normal.
  tm.tmWeight = logFont.lfWeight == 0 ? FW_NORMAL : logFont.lfWeight;
  tm.tmDigitizedAspectX = 96;
  tm.tmDigitizedAspectY = 96;
  tm.tmFirstChar = 0x1E;
  tm.tmLastChar = 0xFF;
  tm.tmDefaultChar = 0x1F;
  tm.tmBreakChar = 0x20;
  tm.tmItalic = logFont.lfItalic != 0;
  tm.tmUnderlined = logFont.lfUnderline != 0;
  tm.tmStruckOut = logFont.lfStrikeOut != 0;
  // Low bit set means variable pitch; 0x06 marks a vector TrueType font; Swiss family.
  tm.tmPitchAndFamily = (FT_IS_FIXED_WIDTH(face_) ? 0 : 0x01) | 0x06 | FF_SWISS;
  tm.tmCharSet = ANSI_CHARSET;
}

// A slot is filled once and the array never moves its elements, so the reference holds as long as
// the font lives. A failed rendering is kept as well and not tried again.
const GlyphImage& RealizedFont::Glyph(unsigned char character) {
  std::optional<GlyphImage>& slot = glyphs_[character];
  if (!slot) slot = Render(character);
  return *slot;
}

GlyphImage RealizedFont::Render(unsigned char character) {
  GlyphImage image;
  const FT_Int32 target = antialiased_ ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO;
  if (FT_Load_Char(face_, CodePoint(character), FT_LOAD_DEFAULT | target) != 0) return image;
  FT_GlyphSlot slot = face_->glyph;
  // Both effects reshape the outline, so they come before rendering. Emboldening also widens the
  // advance, which is why the advance is read afterwards.
  if (syntheticBold_) FT_GlyphSlot_Embolden(slot);
  if (syntheticItalic_) FT_GlyphSlot_Oblique(slot);
  // FreeType counts in 64ths of a pixel; adding 32 rounds to nearest. 500 is 7.81 pixels and
  // becomes 8.
  image.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  // The advance is already set, so a glyph that cannot be rendered still takes up its space in the
  // text.
  if (FT_Render_Glyph(slot, antialiased_ ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0) return image;
  const FT_Bitmap& bitmap = slot->bitmap;
  image.left = slot->bitmap_left;
  image.top = slot->bitmap_top;
  image.width = static_cast<int>(bitmap.width);
  image.rows = static_cast<int>(bitmap.rows);
  image.coverage.resize(static_cast<size_t>(image.width) * image.rows);
  for (int y = 0; y < image.rows; ++y) {
    // Rows are pitch bytes apart, which can be more than the width; the copy drops that padding.
    const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
    for (int x = 0; x < image.width; ++x) {
      const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
      // Monochrome bitmaps pack eight pixels to a byte, highest bit first. Each bit becomes 0 or
      // 255, so both modes yield the same coverage format.
      const uint8_t value = mono ? ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255 : row[x];
      image.coverage[static_cast<size_t>(y) * image.width + x] = value;
    }
  }
  return image;
}

// A plain sum of advances without kerning. With a count of 0 the text is not read, so
// GetTextExtentPoint32A may pass null then.
int RealizedFont::TextWidth(const char* text, int count) {
  int width = 0;
  for (int i = 0; i < count; ++i) width += Glyph(static_cast<unsigned char>(text[i])).advance;
  return width;
}

}  // namespace platform::gdi
