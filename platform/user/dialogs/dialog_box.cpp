// DialogBoxParamA and EndDialog.
#include "dialogs/dialog_box.h"

#include "dialogs/dialog_window.h"
#include "display/backend.h"
#include "dialogs/modal_input.h"
#include "resource_lookup/resource_table.h"

namespace platform::user {
namespace {

bool Running(HWND dialog) {
  DialogState* state = FindDialog(dialog);
  return state && !state->ended;
}

// The owner hears WM_ENTERIDLE each time the queue runs empty, before the loop waits.
void EnterIdleWhenEmpty(HWND dialog, HWND owner) {
  MSG message;
  if (!owner || PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) return;
  SendMessageA(owner, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(dialog));
}

// Runs until the dialog ends or is destroyed; WM_QUIT ends it too and is posted again for the
// loop outside.
void ModalLoop(HWND dialog, HWND owner) {
  while (Running(dialog)) {
    EnterIdleWhenEmpty(dialog, owner);
    if (!Running(dialog)) return;
    MSG message;
    if (!GetMessageA(&message, nullptr, 0, 0)) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    if (!RouteModalInput(&message)) continue;
    if (IsDialogMessageA(dialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

}  // namespace

INT_PTR RunModalDialog(const DialogLayout& layout, HWND owner, DLGPROC procedure, LPARAM parameter) {
  HWND dialog = CreateDialogWindow(layout, owner, procedure, parameter);
  if (!dialog) return -1;
  bool disabledOwner = owner && IsWindowEnabled(owner);
  if (disabledOwner) EnableWindow(owner, FALSE);
  if (DialogState* state = FindDialog(dialog); state && !state->ended) {
    ShowWindow(dialog, SW_SHOWNORMAL);
    UpdateWindow(dialog);
    ModalLoop(dialog, owner);
  }
  DialogState* state = FindDialog(dialog);
  INT_PTR result = state && state->ended ? state->result : -1;
  if (disabledOwner) EnableWindow(owner, TRUE);
  if (owner && IsWindow(owner)) {
    // The owner takes the keyboard back before the dialog goes: without a window manager the
    // focus would go with the dialog's window and no window would have it.
    SetActiveWindow(owner);
    platform::display::TakeKeyboardFocus(owner);
  }
  DestroyWindow(dialog);
  return result;
}

}  // namespace platform::user

using namespace platform::user;

INT_PTR WINAPI DialogBoxParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                               LPARAM dwInitParam) {
  const DialogResource* resource = FindDialogResource(hInstance, lpTemplateName);
  if (!resource || (hWndParent && !IsWindow(hWndParent))) return -1;
  return RunModalDialog(LayOutDialog(*resource, hWndParent), hWndParent, lpDialogFunc, dwInitParam);
}

BOOL WINAPI EndDialog(HWND hDlg, INT_PTR nResult) {
  DialogState* state = FindDialog(hDlg);
  if (!state) return FALSE;
  state->ended = true;
  state->result = nResult;
  return TRUE;
}
