/*
 * Makes dialog windows and answers their messages. CreateDialogWindow records a DialogState under
 * the window's handle, makes the controls, and only then installs the program's procedure and
 * sends WM_INITDIALOG. After that DialogProcedure offers messages to the program first and passes
 * those it declines to DefaultDialogMessage. WM_NCDESTROY erases the state and deletes its font,
 * so a DialogState pointer must be looked up again with FindDialog after a call that may run
 * program code.
 */
#include "dialogs/dialog_window.h"

#include <map>
#include <memory>
#include <vector>

#include "controls/control_paint.h"
#include "windows/dialog_navigation.h"

namespace platform::user {
namespace {

// Room for the three standard slots: message result, dialog procedure and the program's own value.
// With 8-byte pointers that is 16 + 8 = 24 bytes.
constexpr int kDialogExtraBytes = DWLP_USER + static_cast<int>(sizeof(LONG_PTR));

std::map<HWND, std::unique_ptr<DialogState>>& Dialogs() {
  static std::map<HWND, std::unique_ptr<DialogState>> dialogs;
  return dialogs;
}

// A window counts as inside itself, so callers that want a control also compare the focus with the
// dialog.
bool Contains(HWND ancestor, HWND window) {
  for (HWND at = window; at; at = GetParent(at)) {
    if (at == ancestor) return true;
  }
  return false;
}

// Children are painted after the face, over it.
void Paint(HWND dialog) {
  PAINTSTRUCT paint;
  BeginPaint(dialog, &paint);
  EndPaint(dialog, &paint);
  for (HWND control : DialogControls(dialog)) InvalidateRect(control, nullptr, TRUE);
}

void RestoreFocus(HWND dialog) {
  DialogState* state = FindDialog(dialog);
  // The remembered control may have been destroyed since; the first tab stop then takes its place.
  HWND target = state && IsWindow(state->focusControl) ? state->focusControl : GetNextDlgTabItem(dialog, nullptr, FALSE);
  if (target) SetFocus(target);
}

LRESULT DefaultDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(dialog, &client);
      FillSysColor(reinterpret_cast<HDC>(wParam), client, COLOR_BTNFACE);
      return 1;
    }
    case WM_PAINT: Paint(dialog); return 0;
    case WM_CLOSE:
      // Closing only sends the command. The window stays until the program's procedure acts on it,
      // and the handle is null when there is no Cancel button.
      SendMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(MAKELONG(IDCANCEL, BN_CLICKED)),
                   reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
      return 0;
    case WM_GETFONT: {
      DialogState* state = FindDialog(dialog);
      return reinterpret_cast<LRESULT>(state ? state->font : nullptr);
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        // The dialog itself is not remembered: RestoreFocus has to hand the focus on to a control.
        if (DialogState* state = FindDialog(dialog); state && Contains(dialog, GetFocus()) && GetFocus() != dialog) {
          state->focusControl = GetFocus();
        }
      }
      return 0;
    case WM_SETFOCUS: RestoreFocus(dialog); return 0;
    case WM_NCDESTROY:
      if (auto found = Dialogs().find(dialog); found != Dialogs().end()) {
        // The controls were given this same font, so it is deleted here, at the window's last
        // message, and not earlier.
        DeleteObject(found->second->font);
        Dialogs().erase(found);
      }
      return 0;
    default: return DefWindowProcA(dialog, message, wParam, lParam);
  }
}

// The dialog procedure answers first: for most messages TRUE means handled, with the result
// in DWLP_MSGRESULT; WM_INITDIALOG's own answer is returned as it is.
// Dialogs whose dialog procedure is running, innermost last.
std::vector<HWND>& RunningProcedures() {
  static std::vector<HWND> running;
  return running;
}

LRESULT CALLBACK DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto procedure = reinterpret_cast<DLGPROC>(GetWindowLongPtrA(dialog, DWLP_DLGPROC));
  // WM_NCDESTROY skips the program's procedure; a TRUE answer there would keep the state and font
  // from being released.
  if (procedure && message != WM_NCDESTROY) {
    // The stack lets DefDlgProcA see that it was called from inside this dialog's procedure. Push
    // and pop must stay paired around the call.
    RunningProcedures().push_back(dialog);
    INT_PTR answer = procedure(dialog, message, wParam, lParam);
    RunningProcedures().pop_back();
    if (message == WM_INITDIALOG) return answer;
    // The procedure may have destroyed the dialog, and then there is no stored result to read.
    if (answer) return IsWindow(dialog) ? GetWindowLongPtrA(dialog, DWLP_MSGRESULT) : 0;
  }
  return DefaultDialogMessage(dialog, message, wParam, lParam);
}

bool CreateControls(HWND dialog, const DialogLayout& layout) {
  for (const ControlLayout& control : layout.controls) {
    HWND made = CreateWindowExA(control.exStyle, control.className.c_str(), control.text.c_str(),
                                control.style | WS_CHILD, control.rect.left, control.rect.top,
                                control.rect.right - control.rect.left, control.rect.bottom - control.rect.top,
                                dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), nullptr, nullptr);
    // Stops at the first failure. The caller destroys the dialog, and the controls already made go
    // with it.
    if (!made) return false;
    SendMessageA(made, WM_SETFONT, reinterpret_cast<WPARAM>(layout.font), FALSE);
  }
  return true;
}

}  // namespace

WNDCLASSA DialogWindowClass() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DialogProcedure;
  windowClass.cbWndExtra = kDialogExtraBytes;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kDialogClass;
  return windowClass;
}

DialogState* FindDialog(HWND dialog) {
  auto found = Dialogs().find(dialog);
  // An entry whose window is no longer live reads as null, even if it is still in the map.
  return found != Dialogs().end() && IsWindow(dialog) ? found->second.get() : nullptr;
}

// The controls are asked anew on each call, so a change of default button is noticed without any
// stored id.
int DefaultButtonId(HWND dialog) {
  for (HWND control : DialogControls(dialog)) {
    if (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) return GetDlgCtrlID(control);
  }
  return IDOK;
}

// Ownership of the font passes in with the call: a failure on any path here deletes it, so the
// caller must not.
HWND CreateDialogWindow(const DialogLayout& layout, HWND owner, DLGPROC procedure, LPARAM parameter) {
  const RECT& r = layout.rect;
  // WS_VISIBLE is held back so that the dialog can be filled before it is shown, and WS_CHILD is
  // removed because the dialog is a top-level window with an owner.
  HWND dialog = CreateWindowExA(layout.exStyle, kDialogClass, layout.caption.c_str(),
                                layout.style & ~static_cast<DWORD>(WS_VISIBLE | WS_CHILD), r.left, r.top,
                                r.right - r.left, r.bottom - r.top, owner, nullptr, nullptr, nullptr);
  if (!dialog) {
    // No state holds the font yet, so it is deleted by hand. Once the state is recorded,
    // DestroyWindow releases it through WM_NCDESTROY.
    DeleteObject(layout.font);
    return nullptr;
  }
  auto state = std::make_unique<DialogState>();
  state->font = layout.font;
  state->owner = owner;
  Dialogs()[dialog] = std::move(state);
  if (!CreateControls(dialog, layout)) {
    DestroyWindow(dialog);
    return nullptr;
  }
  // Set after the controls exist, so messages sent during creation get the default handling and
  // the program can find its controls in WM_INITDIALOG.
  SetWindowLongPtrA(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(procedure));
  HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
  LRESULT focusFirst = SendMessageA(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), parameter);
  // A FALSE answer means the program chose the focus itself. The control is checked again because
  // the procedure may have destroyed it.
  if (focusFirst && first && IsWindow(first)) SetFocus(first);
  // Looked up afresh, since WM_INITDIALOG may have destroyed the dialog. The focus found now is
  // what a later activation gives back.
  if (DialogState* made = FindDialog(dialog); made && Contains(dialog, GetFocus()) && GetFocus() != dialog) {
    made->focusControl = GetFocus();
  }
  return IsWindow(dialog) ? dialog : nullptr;
}

}  // namespace platform::user

// The dialog class's own procedure, for a dialog window's messages passed on by hand. Called
// from the dialog's own procedure it gives the default handling only, instead of calling that
// procedure again without end.
LRESULT WINAPI DefDlgProcA(HWND hDlg, UINT Msg, WPARAM wParam, LPARAM lParam) {
  using namespace platform::user;
  if (!IsWindow(hDlg)) return 0;
  const std::vector<HWND>& running = RunningProcedures();
  // Only the innermost entry counts. If A's procedure opens B and B's passes a message for A, the
  // last entry is B and A's procedure is still called.
  if (!running.empty() && running.back() == hDlg) return DefaultDialogMessage(hDlg, Msg, wParam, lParam);
  return DialogProcedure(hDlg, Msg, wParam, lParam);
}
