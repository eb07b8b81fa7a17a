// EnableWindow and IsWindowEnabled: WS_DISABLED, WM_ENABLE, and the focus leaving a window
// that is disabled.
#include <windows.h>

#include "windows/window_table.h"

namespace {

bool Contains(HWND ancestor, HWND window) {
  for (HWND at = window; at; at = GetParent(at)) {
    if (at == ancestor) return true;
  }
  return false;
}

}  // namespace

using namespace platform::user;

// Returns nonzero when the window was disabled before the call.
BOOL WINAPI EnableWindow(HWND hWnd, BOOL bEnable) {
  Window* window = LookUpWindow(hWnd);
  if (!window) return FALSE;
  bool wasDisabled = (window->style & WS_DISABLED) != 0;
  if (wasDisabled == !bEnable) return wasDisabled;
  if (bEnable) {
    window->style &= ~static_cast<DWORD>(WS_DISABLED);
  } else {
    window->style |= WS_DISABLED;
    if (Contains(hWnd, GetFocus())) SetFocus(nullptr);
  }
  SendMessageA(hWnd, WM_ENABLE, bEnable ? TRUE : FALSE, 0);
  // A control redraws greyed or normal; a top-level window (a dialog's owner) keeps its picture.
  window = LookUpWindow(hWnd);  // the handler may have destroyed it
  if (window && (window->style & WS_CHILD)) InvalidateRect(hWnd, nullptr, TRUE);
  return wasDisabled;
}

BOOL WINAPI IsWindowEnabled(HWND hWnd) {
  Window* window = LookUpWindow(hWnd);
  return window && (window->style & WS_DISABLED) == 0;
}
