// GetWindowPlacement: the show state and the restored rectangle (screen coordinates for a
// top-level window, the parent's client coordinates for a child).
#include "windows/window_table.h"

using namespace platform::user;

BOOL WINAPI GetWindowPlacement(HWND hWnd, WINDOWPLACEMENT* lpwndpl) {
  Window* window = LookUpWindow(hWnd);
  if (!window) return FALSE;
  if (!lpwndpl || lpwndpl->length != sizeof(WINDOWPLACEMENT)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  lpwndpl->flags = 0;
  switch (window->state) {
    case ShowState::Minimized: lpwndpl->showCmd = SW_SHOWMINIMIZED; break;
    case ShowState::Maximized: lpwndpl->showCmd = SW_SHOWMAXIMIZED; break;
    default: lpwndpl->showCmd = SW_SHOWNORMAL; break;
  }
  lpwndpl->ptMinPosition = POINT{-1, -1};
  lpwndpl->ptMaxPosition = POINT{-1, -1};
  lpwndpl->rcNormalPosition = window->state == ShowState::Normal ? window->rect : window->normalRect;
  return TRUE;
}
