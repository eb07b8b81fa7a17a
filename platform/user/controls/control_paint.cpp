/*
 * Draws the controls' edges, arrows and text in system colours, and measures fonts. Edges are
 * built up from filled strips: Line fills one, Ring joins four, and the two-pixel edges lay one
 * ring inside another. Rectangles exclude their right and bottom coordinates, hence the many
 * offsets of one. System brushes are shared and must not be deleted.
 */
#include "controls/control_paint.h"

namespace platform::user {
namespace {

void Line(HDC dc, int left, int top, int right, int bottom, int sysColor) {
  RECT strip{left, top, right, bottom};
  FillRect(dc, &strip, GetSysColorBrush(sysColor));
}

// One ring of an edge: top and left in one colour, bottom and right in the other.
void Ring(HDC dc, const RECT& r, int topLeft, int bottomRight) {
  // The top and left strips stop one pixel short, so the top right and bottom left corners take
  // the other colour.
  Line(dc, r.left, r.top, r.right - 1, r.top + 1, topLeft);
  Line(dc, r.left, r.top, r.left + 1, r.bottom - 1, topLeft);
  Line(dc, r.left, r.bottom - 1, r.right, r.bottom, bottomRight);
  Line(dc, r.right - 1, r.top, r.right, r.bottom, bottomRight);
}

RECT Inset(const RECT& r, int by) { return RECT{r.left + by, r.top + by, r.right - by, r.bottom - by}; }

// Rows of a triangle, widest first (down) or last (up).
void Triangle(HDC dc, const RECT& rect, bool enabled, bool down) {
  const int rows = 4;
  int centreX = (rect.left + rect.right) / 2;
  int top = (rect.top + rect.bottom - rows) / 2;
  int color = enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT;
  for (int row = 0; row < rows; ++row) {
    // Pointing down, the half widths run 3, 2, 1, 0, which gives rows of 7, 5, 3 and 1 pixels;
    // pointing up reverses them.
    int half = down ? rows - 1 - row : row;
    Line(dc, centreX - half, top + row, centreX + half + 1, top + row + 1, color);
  }
}

}  // namespace

void FillSysColor(HDC dc, const RECT& rect, int sysColor) { FillRect(dc, &rect, GetSysColorBrush(sysColor)); }

void DrawRaisedEdge(HDC dc, const RECT& rect) {
  Ring(dc, rect, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW);
  Ring(dc, Inset(rect, 1), COLOR_3DLIGHT, COLOR_BTNSHADOW);
}

void DrawPressedEdge(HDC dc, const RECT& rect) {
  Ring(dc, rect, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT);
  Ring(dc, Inset(rect, 1), COLOR_BTNSHADOW, COLOR_3DLIGHT);
}

void DrawSunkenEdge(HDC dc, const RECT& rect) {
  Ring(dc, rect, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
  Ring(dc, Inset(rect, 1), COLOR_3DDKSHADOW, COLOR_3DLIGHT);
}

void DrawEtchedFrame(HDC dc, const RECT& rect) {
  RECT outer{rect.left + 1, rect.top + 1, rect.right, rect.bottom};
  RECT inner{rect.left, rect.top, rect.right - 1, rect.bottom - 1};
  // The light frame goes first, one pixel down and right, so that the dark one wins where they
  // cross.
  FrameRect(dc, &outer, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
  FrameRect(dc, &inner, GetSysColorBrush(COLOR_BTNSHADOW));
}

void DrawFocusFrame(HDC dc, const RECT& rect) { FrameRect(dc, &rect, GetSysColorBrush(COLOR_BTNSHADOW)); }

void DrawControlText(HDC dc, HFONT font, const char* text, RECT rect, UINT format, bool enabled, int sysColor) {
  HGDIOBJ previous = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  if (!enabled) {
    // The light copy is drawn first and the shadow-coloured text over it, which makes the embossed
    // look; the caller's colour is ignored.
    RECT shifted{rect.left + 1, rect.top + 1, rect.right + 1, rect.bottom + 1};
    SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawTextA(dc, text, -1, &shifted, format);
    sysColor = COLOR_BTNSHADOW;
  }
  SetTextColor(dc, GetSysColor(sysColor));
  DrawTextA(dc, text, -1, &rect, format);
  SelectObject(dc, previous);
}

int FontLineHeight(HFONT font) {
  HDC screen = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(screen, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
  // Zeroed, so a failed query yields a height of 0 rather than garbage.
  TEXTMETRICA metrics{};
  GetTextMetricsA(screen, &metrics);
  // The font must be out of the DC before release, since its owner may delete it later.
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  return metrics.tmHeight;
}

void DrawDownArrow(HDC dc, const RECT& rect, bool enabled) { Triangle(dc, rect, enabled, true); }
void DrawUpArrow(HDC dc, const RECT& rect, bool enabled) { Triangle(dc, rect, enabled, false); }

}  // namespace platform::user
