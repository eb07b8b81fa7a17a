// Fonts made as a program makes them, deleted at the end of the scope.
#pragma once

#include <windows.h>

class ScopedFont {
 public:
  ScopedFont(const char* face, int height, int weight = FW_NORMAL, bool italic = false,
             DWORD quality = ANTIALIASED_QUALITY)
      : font_(CreateFontA(height, 0, 0, 0, weight, italic, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, quality, VARIABLE_PITCH, face)) {}
  ~ScopedFont() { DeleteObject(font_); }
  ScopedFont(const ScopedFont&) = delete;
  ScopedFont& operator=(const ScopedFont&) = delete;
  HFONT get() const { return font_; }

 private:
  HFONT font_;
};

// Selects a font into a DC for the scope.
class Selection {
 public:
  Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~Selection() { SelectObject(dc_, previous_); }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

inline SIZE ExtentOf(HDC dc, const char* text, int length) {
  SIZE size{};
  GetTextExtentPoint32A(dc, text, length, &size);
  return size;
}
