// IsDialogMessageA: Tab and Shift+Tab over the tab stops, the arrows inside a group (an
// automatic radio button reached so is clicked), Enter for the focused or default push
// button, Esc for IDCANCEL, and mnemonics (Alt+letter, or the letter when the focused control
// takes no characters).
#include <windows.h>

#include <cctype>
#include <string>

#include "windows/dialog_navigation.h"
#include "dialogs/dialog_window.h"

namespace platform::user {
namespace {

// Climbs the parents from the window itself, so a window contains itself and null is contained in
// nothing.
bool Contains(HWND ancestor, HWND window) {
  for (HWND at = window; at; at = GetParent(at)) {
    if (at == ancestor) return true;
  }
  return false;
}

// Asks the control which keys it wants. With a message it can answer for that key; with null it
// gets the general question. No control means no flags.
LRESULT DialogCode(HWND control, const MSG* message) {
  return control ? SendMessageA(control, WM_GETDLGCODE, message ? message->wParam : 0,
                                reinterpret_cast<LPARAM>(message))
                 : 0;
}

void Press(HWND dialog, int id) {
  HWND button = GetDlgItem(dialog, id);
  // A disabled button swallows the key. A missing one still sends WM_COMMAND, with a null handle,
  // so Esc reaches a dialog that has no Cancel button.
  if (button && !IsWindowEnabled(button)) return;
  SendMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(MAKELONG(id, BN_CLICKED)), reinterpret_cast<LPARAM>(button));
}

void MoveFocus(HWND to) {
  if (!to) return;
  SetFocus(to);
}

bool Arrow(HWND dialog, HWND focus, WPARAM key) {
  // With the focus on the dialog itself there is no group to move in, and the key is dispatched as
  // usual.
  if (!focus || focus == dialog) return false;
  HWND next = GetNextDlgGroupItem(dialog, focus, key == VK_LEFT || key == VK_UP);
  // Nowhere to go still counts as handled, so the arrow isn't dispatched to the control.
  if (!next || next == focus) return true;
  MoveFocus(next);
  if (DialogCode(next, nullptr) & DLGC_RADIOBUTTON) SendMessageA(next, BM_CLICK, 0, 0);
  return true;
}

// Finds the first letter after a single '&', in lower case, or 0. In "Save && E&xit" the doubled
// '&' is skipped as a pair and 'x' is returned.
char Mnemonic(HWND control) {
  char text[256] = {};
  GetWindowTextA(control, text, sizeof text);
  for (const char* at = text; *at; ++at) {
    if (at[0] == '&' && at[1] && at[1] != '&') return static_cast<char>(std::tolower(static_cast<unsigned char>(at[1])));
    if (at[0] == '&') ++at;
  }
  return 0;
}

// A label's mnemonic moves to the next tab stop after it; a button's clicks it.
bool MnemonicKey(HWND dialog, char key) {
  std::vector<HWND> controls = DialogControls(dialog);
  for (size_t i = 0; i < controls.size(); ++i) {
    HWND control = controls[i];
    if (!IsWindowVisible(control) || Mnemonic(control) != std::tolower(static_cast<unsigned char>(key))) continue;
    LRESULT code = DialogCode(control, nullptr);
    if (code & DLGC_STATIC) {
      // Disabled controls and those without WS_TABSTOP are passed over; if none is left the key is
      // still used up.
      for (size_t j = i + 1; j < controls.size(); ++j) {
        if (IsWindowEnabled(controls[j]) && (GetWindowLongA(controls[j], GWL_STYLE) & WS_TABSTOP)) {
          MoveFocus(controls[j]);
          return true;
        }
      }
      return true;
    }
    // The search goes on past a disabled control, so a later one with the same letter can take the
    // key.
    if (!IsWindowEnabled(control)) continue;
    MoveFocus(control);
    if (code & DLGC_BUTTON) SendMessageA(control, BM_CLICK, 0, 0);
    return true;
  }
  return false;
}

bool KeyDown(HWND dialog, HWND focus, const MSG& message) {
  LRESULT code = DialogCode(focus, &message);
  // A control that wants the message gets it before any dialog key is tried, Tab and Esc included.
  if (code & DLGC_WANTMESSAGE) return false;
  switch (message.wParam) {
    case VK_TAB:
      if (code & DLGC_WANTTAB) return false;
      // When the dialog itself has the focus the search gets null, meaning no control to start
      // from.
      MoveFocus(GetNextDlgTabItem(dialog, focus == dialog ? nullptr : focus, GetKeyState(VK_SHIFT) < 0));
      return true;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
      if (code & DLGC_WANTARROWS) return false;
      return Arrow(dialog, focus, message.wParam);
    case VK_RETURN:
      // A focused push button goes before the default one: Enter on a focused Cancel presses
      // Cancel, even when OK is the default.
      Press(dialog, (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) ? GetDlgCtrlID(focus) : DefaultButtonId(dialog));
      return true;
    case VK_ESCAPE: Press(dialog, IDCANCEL); return true;
    default: return false;
  }
}

}  // namespace

}  // namespace platform::user

using namespace platform::user;

BOOL WINAPI IsDialogMessageA(HWND hDlg, LPMSG lpMsg) {
  // FALSE leaves the message to the caller to translate and dispatch. TRUE means it is finished,
  // since unhandled keys are dispatched at the end here; a caller that dispatched it again would
  // deliver it twice.
  if (!lpMsg || !IsWindow(hDlg) || !Contains(hDlg, lpMsg->hwnd)) return FALSE;
  HWND focus = Contains(hDlg, GetFocus()) ? GetFocus() : hDlg;
  switch (lpMsg->message) {
    case WM_KEYDOWN:
      if (KeyDown(hDlg, focus, *lpMsg)) return TRUE;
      break;
    case WM_SYSCHAR:
      if (MnemonicKey(hDlg, static_cast<char>(lpMsg->wParam))) return TRUE;
      break;
    case WM_CHAR:
      if (lpMsg->wParam == '\t' || lpMsg->wParam == '\r' || lpMsg->wParam == 0x1B) return TRUE;
      // An edit control that wants characters keeps its letters; on a button the plain letter
      // works as a mnemonic.
      if (!(DialogCode(focus, lpMsg) & DLGC_WANTCHARS) && MnemonicKey(hDlg, static_cast<char>(lpMsg->wParam))) return TRUE;
      break;
    default: break;
  }
  TranslateMessage(lpMsg);
  DispatchMessageA(lpMsg);
  return TRUE;
}
