// Drawing shared by the controls, the dialog and the menus: the classic grey face, raised and
// sunken edges, text in the control's font (greyed when disabled), the focus frame.
#pragma once

#include <windows.h>

namespace platform::user {

void FillSysColor(HDC dc, const RECT& rect, int sysColor);
// Two-pixel edges: a raised button face, a sunken field, an etched group frame.
void DrawRaisedEdge(HDC dc, const RECT& rect);
void DrawPressedEdge(HDC dc, const RECT& rect);
void DrawSunkenEdge(HDC dc, const RECT& rect);
void DrawEtchedFrame(HDC dc, const RECT& rect);
void DrawFocusFrame(HDC dc, const RECT& rect);
// DrawTextA with the font selected and a transparent background; disabled text is embossed.
void DrawControlText(HDC dc, HFONT font, const char* text, RECT rect, UINT format, bool enabled,
                     int sysColor = COLOR_BTNTEXT);
// The height of a line of text in the font.
int FontLineHeight(HFONT font);
// A small solid triangle pointing down, centred in the rectangle.
void DrawDownArrow(HDC dc, const RECT& rect, bool enabled);
void DrawUpArrow(HDC dc, const RECT& rect, bool enabled);

}  // namespace platform::user
