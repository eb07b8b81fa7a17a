// Per-control state kept behind the control's first window extra bytes: made at WM_NCCREATE,
// freed at WM_NCDESTROY.
#pragma once

#include <windows.h>

namespace platform::user {

template <typename State>
State* ControlState(HWND control) {
  return reinterpret_cast<State*>(GetWindowLongPtrA(control, 0));
}

// Handles the state's life; true when the message was one of the two.
template <typename State>
bool ManageControlState(HWND control, UINT message) {
  if (message == WM_NCCREATE) {
    SetWindowLongPtrA(control, 0, reinterpret_cast<LONG_PTR>(new State{}));
  } else if (message == WM_NCDESTROY) {
    delete ControlState<State>(control);
    SetWindowLongPtrA(control, 0, 0);
  } else {
    return false;
  }
  return true;
}

// Sends a notification to the control's parent as WM_COMMAND.
inline void NotifyParent(HWND control, WORD code) {
  SendMessageA(GetParent(control), WM_COMMAND, static_cast<WPARAM>(MAKELONG(GetDlgCtrlID(control), code)),
               reinterpret_cast<LPARAM>(control));
}

}  // namespace platform::user
