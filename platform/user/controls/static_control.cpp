/*
 * Shows a label or a built-in icon that takes no mouse input. The window text is the content:
 * Paint reads it afresh each time, and the style decides whether it is formatted as text or read
 * as an icon number. Only the font is kept in the control's state.
 */
#include "controls/static_control.h"

#include <cstdlib>
#include <string>

#include "controls/builtin_icons.h"
#include "controls/control_paint.h"
#include "controls/control_state.h"

namespace platform::user {
namespace {

struct StaticState {
  HFONT font = nullptr;
};

UINT TextFormat(DWORD style) {
  UINT format = 0;
  switch (style & SS_TYPEMASK) {
    case SS_CENTER: format = DT_CENTER | DT_WORDBREAK; break;
    case SS_RIGHT: format = DT_RIGHT | DT_WORDBREAK; break;
    case SS_LEFTNOWORDWRAP: format = DT_LEFT; break;
    default: format = DT_LEFT | DT_WORDBREAK; break;
  }
  if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
  // DT_VCENTER works only together with DT_SINGLELINE, so word breaking has to go.
  if (style & SS_CENTERIMAGE) format = (format & ~static_cast<UINT>(DT_WORDBREAK)) | DT_SINGLELINE | DT_VCENTER;
  return format;
}

std::string Text(HWND control) {
  std::string text(static_cast<size_t>(GetWindowTextLengthA(control)) + 1, '\0');
  // The buffer had room for the terminating null; resizing to the count actually copied cuts it
  // off.
  text.resize(static_cast<size_t>(GetWindowTextA(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

void Paint(HWND control) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(control, &paint);
  RECT client;
  GetClientRect(control, &client);
  FillSysColor(dc, client, COLOR_BTNFACE);
  DWORD style = static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE));
  std::string text = Text(control);
  if ((style & SS_TYPEMASK) == SS_ICON) {
    // Text such as "#12" draws icon 12; without a number sign and something after it, only the
    // background appears.
    if (text.size() > 1 && text[0] == '#') DrawBuiltinIcon(dc, 0, 0, std::atoi(text.c_str() + 1));
  } else {
    DrawControlText(dc, ControlState<StaticState>(control)->font, text.c_str(), client, TextFormat(style),
                    IsWindowEnabled(control) != FALSE);
  }
  EndPaint(control, &paint);
}

}  // namespace

LRESULT CALLBACK StaticControlProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  if (ManageControlState<StaticState>(control, message)) return message == WM_NCCREATE ? TRUE : 0;
  switch (message) {
    case WM_PAINT: Paint(control); return 0;
    case WM_ERASEBKGND: return 1;
    // Lets the mouse fall through to the window beneath, such as the parent dialog.
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_SETFONT:
      ControlState<StaticState>(control)->font = reinterpret_cast<HFONT>(wParam);
      if (lParam) InvalidateRect(control, nullptr, TRUE);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(ControlState<StaticState>(control)->font);
    case WM_SETTEXT: {
      // The default procedure stores the new text first, so the repaint reads it.
      LRESULT result = DefWindowProcA(control, message, wParam, lParam);
      InvalidateRect(control, nullptr, TRUE);
      return result;
    }
    default: return DefWindowProcA(control, message, wParam, lParam);
  }
}

}  // namespace platform::user
