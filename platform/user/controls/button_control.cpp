/*
 * Draws and runs push buttons, group boxes and radio buttons, keeping a ButtonState for each
 * control window. ButtonControlProcedure first lets ManageControlState handle the state's
 * lifetime, then routes the message: WM_PAINT goes through Paint to the painter for the button's
 * style, while mouse and space key input goes through SetPressed to Click, which notifies the
 * parent. Changes to the check mark or pressed look only invalidate the window, so they appear at
 * the next WM_PAINT.
 */
#include "controls/button_control.h"

#include <windowsx.h>

#include <string>

#include "controls/control_paint.h"
#include "controls/control_state.h"
#include "windows/dialog_navigation.h"

namespace platform::user {
namespace {

struct ButtonState {
  // Set by WM_SETFONT and not deleted here, so it remains the sender's to release.
  HFONT font = nullptr;
  bool checked = false;
  bool pressed = false;   // drawn pushed in
  bool tracking = false;  // the left button went down on this button
};

constexpr int kRadioSize = 12;

// The mask strips the other style bits, so the result can be compared with a single BS_ type.
DWORD Kind(HWND control) { return static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE)) & BS_TYPEMASK; }
bool IsRadio(DWORD kind) { return kind == BS_AUTORADIOBUTTON || kind == BS_RADIOBUTTON; }

std::string Text(HWND control) {
  // The extra byte is for the terminator that GetWindowTextA writes; the resize then trims the
  // string to the characters copied.
  std::string text(static_cast<size_t>(GetWindowTextLengthA(control)) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

void PaintPushButton(HWND control, HDC dc, RECT face, const ButtonState& state, bool isDefault) {
  bool enabled = IsWindowEnabled(control) != FALSE;
  FillSysColor(dc, face, COLOR_BTNFACE);
  if (isDefault) {
    FrameRect(dc, &face, GetSysColorBrush(COLOR_WINDOWFRAME));
    // Moves the edge, text and focus frame inside the default button's border; face is a by-value
    // copy for this reason.
    InflateRect(&face, -1, -1);
  }
  if (state.pressed) {
    FrameRect(dc, &face, GetSysColorBrush(COLOR_BTNSHADOW));
  } else {
    DrawRaisedEdge(dc, face);
  }
  RECT text = face;
  // Shifting the caption with the edge makes the button look pushed in.
  if (state.pressed) OffsetRect(&text, 1, 1);
  DrawControlText(dc, state.font, Text(control).c_str(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE, enabled);
  if (GetFocus() == control) {
    RECT focus{face.left + 3, face.top + 3, face.right - 3, face.bottom - 3};
    DrawFocusFrame(dc, focus);
  }
}

void PaintGroupBox(HWND control, HDC dc, const RECT& client, const ButtonState& state) {
  int line = FontLineHeight(state.font);
  // The frame starts half a line down so that the caption sits across its top edge.
  RECT frame{client.left, client.top + line / 2, client.right, client.bottom};
  FillSysColor(dc, client, COLOR_BTNFACE);
  DrawEtchedFrame(dc, frame);
  std::string text = Text(control);
  if (text.empty()) return;
  RECT measured{0, 0, 0, 0};
  // DT_CALCRECT measures with the selected font, so the control's font has to be in the DC first.
  HGDIOBJ previous = SelectObject(dc, state.font);
  DrawTextA(dc, text.c_str(), -1, &measured, DT_CALCRECT | DT_SINGLELINE);
  SelectObject(dc, previous);
  RECT label{client.left + 7, client.top, client.left + 9 + measured.right + 2, client.top + line};
  // Erases the etched line behind the caption, with two pixels to spare on either side, so this
  // must follow DrawEtchedFrame.
  FillSysColor(dc, label, COLOR_BTNFACE);
  label.left += 2;
  DrawControlText(dc, state.font, text.c_str(), label, DT_LEFT | DT_SINGLELINE, IsWindowEnabled(control) != FALSE);
}

// The round check mark, drawn as rows of runs.
void PaintRadioMark(HDC dc, int x, int y, bool checked, bool enabled) {
  // Each letter stands for a system colour in the chain below; a space is either outside the
  // circle or its inner field.
  static const char* const kRows[kRadioSize] = {
      "    ssss    ", "  ssddddhh  ", " sdd    llh ", " sd      lh ", "sd        lh", "sd        lh",
      "sd        lh", "sd        lh", " sl      lh ", " sll    llh ", "  hhllllhh  ", "    hhhh    "};
  bool field = false;
  for (int row = 0; row < kRadioSize; ++row) {
    for (int column = 0; column < kRadioSize;) {
      char kind = kRows[row][column];
      int end = column;
      while (end < kRadioSize && kRows[row][end] == kind) ++end;
      int color = kind == 's' ? COLOR_BTNSHADOW : kind == 'd' ? COLOR_3DDKSHADOW : kind == 'h' ? COLOR_BTNHIGHLIGHT
                : kind == 'l' ? COLOR_3DLIGHT : -1;
      // Spaces touching the left or right edge lie outside the circle. In " sd      lh " the run
      // at columns 3 to 8 is field, while columns 0 and 11 are not.
      field = kind == ' ' && column > 0 && end < kRadioSize;
      if (field) color = enabled ? COLOR_WINDOW : COLOR_BTNFACE;
      // A colour of -1 leaves the background that PaintRadio filled beforehand.
      if (color >= 0) {
        RECT run{x + column, y + row, x + end, y + row + 1};
        FillSysColor(dc, run, color);
      }
      column = end;
    }
  }
  if (checked) {
    RECT dot{x + 4, y + 4, x + 8, y + 8};
    FillSysColor(dc, dot, enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
  }
}

void PaintRadio(HWND control, HDC dc, const RECT& client, const ButtonState& state) {
  bool enabled = IsWindowEnabled(control) != FALSE;
  FillSysColor(dc, client, COLOR_BTNFACE);
  // Centres the mark vertically: a client area 20 high puts it at row 4.
  PaintRadioMark(dc, client.left, (client.top + client.bottom - kRadioSize) / 2, state.checked, enabled);
  RECT text{client.left + kRadioSize + 5, client.top, client.right, client.bottom};
  DrawControlText(dc, state.font, Text(control).c_str(), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE, enabled);
  if (GetFocus() == control) {
    // The focus frame hugs the caption instead of the whole control, so the text is measured
    // again.
    RECT measured{0, 0, 0, 0};
    HGDIOBJ previous = SelectObject(dc, state.font);
    DrawTextA(dc, Text(control).c_str(), -1, &measured, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(dc, previous);
    int top = (client.top + client.bottom - measured.bottom) / 2;
    RECT focus{text.left - 2, top - 1, text.left + measured.right + 2, top + measured.bottom + 1};
    DrawFocusFrame(dc, focus);
  }
}

void Paint(HWND control) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(control, &paint);
  RECT client;
  GetClientRect(control, &client);
  const ButtonState& state = *ControlState<ButtonState>(control);
  DWORD kind = Kind(control);
  if (kind == BS_GROUPBOX) {
    PaintGroupBox(control, dc, client, state);
  } else if (IsRadio(kind)) {
    PaintRadio(control, dc, client, state);
  } else {
    PaintPushButton(control, dc, client, state, kind == BS_DEFPUSHBUTTON);
  }
  // Must be reached on every path, since BeginPaint and EndPaint have to be paired.
  EndPaint(control, &paint);
}

void SetChecked(HWND control, bool checked) {
  ButtonState* state = ControlState<ButtonState>(control);
  if (state->checked == checked) return;
  state->checked = checked;
  InvalidateRect(control, nullptr, TRUE);
}

// Shared by mouse, space key and BM_CLICK. Only the automatic radio type changes its own check
// mark; other buttons just notify the parent.
void Click(HWND control) {
  if (Kind(control) == BS_AUTORADIOBUTTON) {
    for (HWND member : DialogGroup(control)) {
      // Sent as a message so that the member updates its own state and repaints. IsRadio skips
      // other controls in the group.
      if (member != control && IsRadio(Kind(member))) SendMessageA(member, BM_SETCHECK, BST_UNCHECKED, 0);
    }
    SetChecked(control, true);
  }
  // Comes after the check marks have changed, so a parent that queries them in its handler sees
  // the new selection.
  NotifyParent(control, BN_CLICKED);
}

void SetPressed(HWND control, bool pressed) {
  ButtonState* state = ControlState<ButtonState>(control);
  // Mouse moves call this repeatedly; without the early return each would cause a repaint.
  if (state->pressed == pressed) return;
  state->pressed = pressed;
  InvalidateRect(control, nullptr, FALSE);
}

bool Inside(HWND control, LPARAM lParam) {
  RECT client;
  GetClientRect(control, &client);
  // These macros keep the sign, so a point left of or above the control is negative and fails the
  // test.
  int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  return x >= 0 && y >= 0 && x < client.right && y < client.bottom;
}

LRESULT DialogCode(HWND control) {
  switch (Kind(control)) {
    case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_GROUPBOX: return DLGC_STATIC;
    case BS_AUTORADIOBUTTON:
    case BS_RADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    default: return DLGC_BUTTON;
  }
}

LRESULT MouseMessage(HWND control, UINT message, LPARAM lParam) {
  ButtonState* state = ControlState<ButtonState>(control);
  if (!IsWindowEnabled(control) || Kind(control) == BS_GROUPBOX) return 0;
  if (message == WM_LBUTTONDOWN) {
    SetFocus(control);
    state->tracking = true;
    SetPressed(control, true);
  } else if (message == WM_MOUSEMOVE && state->tracking) {
    // Dragging off the button lifts it and dragging back pushes it in again; tracking stays set
    // until the release.
    SetPressed(control, Inside(control, lParam));
  } else if (message == WM_LBUTTONUP && state->tracking) {
    state->tracking = false;
    // Releasing outside cancels the click. Click runs last, so the parent's handler sees the
    // button already raised and state is not used afterwards.
    bool clicked = Inside(control, lParam);
    SetPressed(control, false);
    if (clicked) Click(control);
  }
  return 0;
}

}  // namespace

LRESULT CALLBACK ButtonControlProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  // Runs before the state is fetched. WM_NCCREATE must return TRUE, or window creation would fail.
  if (ManageControlState<ButtonState>(control, message)) return message == WM_NCCREATE ? TRUE : 0;
  ButtonState* state = ControlState<ButtonState>(control);
  switch (message) {
    case WM_PAINT: Paint(control); return 0;
    // Claims the background as erased, because the painters fill the whole client area themselves;
    // erasing first would flicker.
    case WM_ERASEBKGND: return 1;
    // A group box encloses other controls, so HTTRANSPARENT passes the mouse on to windows beneath
    // it.
    case WM_NCHITTEST: return Kind(control) == BS_GROUPBOX ? HTTRANSPARENT : HTCLIENT;
    case WM_GETDLGCODE: return DialogCode(control);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    // The second press of a fast pair arrives as a double click; treating it as a plain press
    // keeps that click from being lost.
    case WM_LBUTTONUP: return MouseMessage(control, message == WM_LBUTTONDBLCLK ? WM_LBUTTONDOWN : message, lParam);
    case WM_KEYDOWN:
      if (wParam == VK_SPACE) SetPressed(control, true);
      return 0;
    case WM_KEYUP:
      // Space acts on release, and only if the button is still drawn pressed.
      if (wParam == VK_SPACE && state->pressed) {
        SetPressed(control, false);
        Click(control);
      }
      return 0;
    case WM_SETFOCUS:
    // The painters draw the focus frame according to GetFocus, so either change needs a repaint.
    case WM_KILLFOCUS: InvalidateRect(control, nullptr, TRUE); return 0;
    case BM_GETCHECK: return state->checked ? BST_CHECKED : BST_UNCHECKED;
    // Changes this button alone, without clearing its group or notifying the parent.
    case BM_SETCHECK: SetChecked(control, wParam == BST_CHECKED); return 0;
    case BM_CLICK:
      if (IsWindowEnabled(control)) Click(control);
      return 0;
    case WM_SETFONT:
      state->font = reinterpret_cast<HFONT>(wParam);
      // lParam is the sender's redraw flag.
      if (lParam) InvalidateRect(control, nullptr, TRUE);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(state->font);
    case WM_SETTEXT: {
      // The default procedure has to store the new text before the repaint reads it.
      LRESULT result = DefWindowProcA(control, message, wParam, lParam);
      InvalidateRect(control, nullptr, TRUE);
      return result;
    }
    default: return DefWindowProcA(control, message, wParam, lParam);
  }
}

}  // namespace platform::user
