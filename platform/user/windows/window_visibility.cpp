// ShowWindow, IsWindowVisible, IsIconic, IsZoomed, and the show-state changes behind them.
#include "windows/window_visibility.h"

#include "windows/activation.h"
#include "display/backend.h"
#include "windows/menu_hooks.h"
#include "windows/window_geometry.h"

namespace platform::user {
namespace {

// The maximised bounds: the whole primary display (the window manager may choose others).
RECT MaximizedRect() {
  // These bounds stand if DisplayBounds writes nothing.
  RECT bounds{0, 0, 1024, 768};
  platform::display::DisplayBounds(0, &bounds);
  return bounds;
}

}  // namespace

// The erase message goes out directly, so the invalidation asks for no further erase.
void PaintUncovered(HWND handle) {
  SendMenuBarPaint(handle);
  if (HDC dc = GetDC(handle)) {
    SendMessageA(handle, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    ReleaseDC(handle, dc);
  }
  InvalidateRect(handle, nullptr, FALSE);
  // The messages sent above run window code that may destroy the window, so it is looked up
  // afresh. Clearing the flag also drops an erase requested earlier.
  if (Window* window = LookUpWindow(handle)) window->erasePending = false;
}

void SetVisible(HWND handle, bool visible, bool activate) {
  Window* window = LookUpWindow(handle);
  if (!window) return;
  bool wasVisible = (window->style & WS_VISIBLE) != 0;
  if (visible) {
    window->style |= WS_VISIBLE;
  } else {
    window->style &= ~static_cast<DWORD>(WS_VISIBLE);
  }
  // Showing a window that is already visible neither repaints it nor calls the backend; it can
  // still activate a top-level one.
  if (wasVisible == visible) {
    if (visible && activate && IsTopLevel(*window)) Activate(handle, true);
    return;
  }
  if (!IsTopLevel(*window)) {
    if (visible) InvalidateRect(handle, nullptr, TRUE);
    return;
  }
  platform::display::ShowBackendWindow(handle, visible, activate);
  if (visible) {
    PaintUncovered(handle);
    if (activate) Activate(handle, true);
  } else {
    Deactivate(handle);
  }
}

// Children and unchanged states are ignored. Without tellBackend, the state is recorded and the
// size message sent, but the backend is not called and rect is left alone.
void ChangeShowState(HWND handle, ShowState state, bool tellBackend) {
  Window* window = LookUpWindow(handle);
  if (!window || window->state == state || !IsTopLevel(*window)) return;
  ShowState previous = window->state;
  // Saved only on leaving the normal state. Going from maximised to minimised keeps the earlier
  // rectangle; saving again would record the maximised bounds as the restored ones.
  if (previous == ShowState::Normal) window->normalRect = window->rect;
  window->state = state;
  if (state == ShowState::Minimized) {
    if (tellBackend) platform::display::MinimizeBackendWindow(handle);
  } else if (state == ShowState::Maximized) {
    if (tellBackend) {
      window->rect = MaximizedRect();
      platform::display::ConfigureBackendWindow(handle, BackendGeometry(*window));
      platform::display::MaximizeBackendWindow(handle);
    }
  } else if (tellBackend) {
    platform::display::RestoreBackendWindow(handle);
    if (previous == ShowState::Maximized) {
      window->rect = window->normalRect;
      platform::display::ConfigureBackendWindow(handle, BackendGeometry(*window));
    }
  }
  SendSize(handle);
}

}  // namespace platform::user

using namespace platform::user;

BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow) {
  Window* window = LookUpWindow(hWnd);
  if (!window) return FALSE;
  // Read before the switch, since SetVisible changes the bit; the result reports the earlier
  // visibility, not success.
  BOOL wasVisible = (window->style & WS_VISIBLE) != 0;
  switch (nCmdShow) {
    case SW_HIDE:
      SetVisible(hWnd, false, false);
      break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
      SetVisible(hWnd, true, false);
      ChangeShowState(hWnd, ShowState::Minimized, true);
      // SetVisible without activation does nothing to a window that was already visible, so an
      // active window has to be deactivated here.
      Deactivate(hWnd);
      break;
    case SW_SHOWMAXIMIZED:
      SetVisible(hWnd, true, true);
      ChangeShowState(hWnd, ShowState::Maximized, true);
      break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
      SetVisible(hWnd, true, true);
      ChangeShowState(hWnd, ShowState::Normal, true);
      break;
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA:
      // The show state is not touched: a minimised window shown this way stays minimised. The
      // default case below does the same but activates.
      SetVisible(hWnd, true, false);
      break;
    default:  // SW_SHOW and anything else
      SetVisible(hWnd, true, true);
      break;
  }
  return wasVisible;
}

// A window counts as visible only if its whole parent chain is: a child with WS_VISIBLE inside a
// hidden parent gives FALSE. A parent handle that has gone stale also gives FALSE.
BOOL WINAPI IsWindowVisible(HWND hWnd) {
  Window* window = LookUpWindow(hWnd);
  if (!window || (window->style & WS_VISIBLE) == 0) return FALSE;
  return window->parent ? IsWindowVisible(window->parent) : TRUE;
}

// Only the window's own state counts, so a child of a minimised window is not reported as iconic.
BOOL WINAPI IsIconic(HWND hWnd) {
  Window* window = LookUpWindow(hWnd);
  return window && window->state == ShowState::Minimized;
}

BOOL WINAPI IsZoomed(HWND hWnd) {
  Window* window = LookUpWindow(hWnd);
  return window && window->state == ShowState::Maximized;
}
