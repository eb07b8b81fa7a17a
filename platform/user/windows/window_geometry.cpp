// Geometry: client areas, screen and client coordinates, AdjustWindowRect, GetWindowRect,
// GetClientRect, SetWindowPos, MoveWindow.
#include "windows/window_geometry.h"

#include "windows/activation.h"
#include "windows/menu_hooks.h"
#include "windows/size_move.h"
#include "windows/window_visibility.h"

namespace platform::user {
namespace {

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

WPARAM SizeKind(const Window& window) {
  switch (window.state) {
    case ShowState::Minimized: return SIZE_MINIMIZED;
    case ShowState::Maximized: return SIZE_MAXIMIZED;
    default: return SIZE_RESTORED;
  }
}

}  // namespace

RECT PrimaryDisplayBounds() {
  RECT bounds{0, 0, 1024, 768};
  platform::display::DisplayBounds(0, &bounds);
  return bounds;
}

MINMAXINFO DefaultMinMaxInfo() {
  RECT display = PrimaryDisplayBounds();
  MINMAXINFO info{};
  info.ptMaxSize = POINT{display.right - display.left, display.bottom - display.top};
  info.ptMaxPosition = POINT{display.left, display.top};
  info.ptMinTrackSize = POINT{1, 1};
  info.ptMaxTrackSize = info.ptMaxSize;
  return info;
}

// Rows between the window's top edge and its client area. A child has no strip, because its menu
// argument serves as its id.
int ClientTop(const Window& window) {
  return IsTopLevel(window) ? MenuBarHeight(window.handle, window.menu) : 0;
}

SIZE ClientSize(const Window& window) {
  LONG width = window.rect.right - window.rect.left;
  // The strip comes out of the window's height, so a window 15 rows high with a strip of 20 would
  // give -5; the result is cut to 0.
  LONG height = window.rect.bottom - window.rect.top - ClientTop(window);
  return SIZE{width > 0 ? width : 0, height > 0 ? height : 0};
}

// A child's rect is relative to its parent's client area, so the origins add up along the parent
// chain. With a top-level window at (100, 50), a strip of 20 rows and a child at (10, 5), the
// child's origin is (110, 75).
POINT ClientOrigin(const Window& window) {
  POINT origin{window.rect.left, window.rect.top + ClientTop(window)};
  if (!IsTopLevel(window)) {
    if (Window* parent = LookUpWindow(window.parent)) {
      POINT parentOrigin = ClientOrigin(*parent);
      origin.x += parentOrigin.x;
      origin.y += parentOrigin.y;
    }
  }
  return origin;
}

platform::display::WindowGeometry BackendGeometry(const Window& window) {
  platform::display::WindowGeometry geometry;
  geometry.x = window.rect.left;
  geometry.y = window.rect.top;
  geometry.width = window.rect.right - window.rect.left;
  geometry.height = window.rect.bottom - window.rect.top;
  // WS_CAPTION consists of two bits, WS_BORDER and WS_DLGFRAME, so the whole mask is compared: a
  // pop-up with only WS_BORDER stays undecorated.
  geometry.decorated = (window.style & WS_POPUP) == 0 || (window.style & WS_CAPTION) == WS_CAPTION;
  geometry.resizable = (window.style & WS_THICKFRAME) != 0;
  return geometry;
}

void SendSize(HWND handle) {
  Window* window = LookUpWindow(handle);
  if (!window) return;
  // A minimized window keeps its rect, so the zero size is given explicitly instead of being
  // computed from it.
  SIZE size = window->state == ShowState::Minimized ? SIZE{0, 0} : ClientSize(*window);
  SendMessageA(handle, WM_SIZE, SizeKind(*window), MAKELONG(size.cx, size.cy));
}

void SendSizeIfChanged(HWND handle, SIZE before) {
  Window* window = LookUpWindow(handle);
  if (!window) return;
  SIZE after = ClientSize(*window);
  if (after.cx != before.cx || after.cy != before.cy) SendSize(handle);
}

void PlaceWindow(HWND handle, const RECT& rect) {
  Window* window = LookUpWindow(handle);
  if (!window || SameRect(window->rect, rect)) return;
  if (IsTopLevel(*window)) {
    // Closing the bracket sends WM_EXITSIZEMOVE, whose handler may destroy the window; the pointer
    // is therefore looked up again before use.
    EndSizeMove(handle);
    window = LookUpWindow(handle);
    if (!window) return;
  }
  // Client size and origin are taken before rect is overwritten, since they decide afterwards
  // whether WM_SIZE and WM_MOVE are due.
  SIZE before = ClientSize(*window);
  POINT origin = ClientOrigin(*window);
  window->rect = rect;
  if (IsTopLevel(*window)) {
    // The backend gets the new geometry before the strip is painted and before the program hears
    // of the change.
    platform::display::ConfigureBackendWindow(handle, BackendGeometry(*window));
    SendMenuBarPaint(handle);
  }
  SendSizeIfChanged(handle, before);
  // The handlers reached by the painting and WM_SIZE may have destroyed the window, so the old
  // pointer can't be used for the move.
  window = LookUpWindow(handle);
  if (!window) return;
  POINT after = ClientOrigin(*window);
  if (after.x != origin.x || after.y != origin.y) {
    // WM_MOVE carries the client corner: in screen coordinates for a top-level window, in the
    // parent's client coordinates for a child. A top-level window placed at (100, 50) with a strip
    // of 20 rows reports (100, 70).
    POINT inParent = IsTopLevel(*window) ? after : POINT{rect.left, rect.top};
    SendMessageA(handle, WM_MOVE, 0, MAKELONG(inParent.x, inParent.y));
  }
}

}  // namespace platform::user

using namespace platform::user;

// Only the top edge moves, and only for a non-child with a menu. With the default strip of 20
// rows, {0, 0, 640, 480} becomes {0, -20, 640, 480}: 500 rows in all, 480 of them client area.
BOOL WINAPI AdjustWindowRectEx(LPRECT lpRect, DWORD dwStyle, BOOL bMenu, DWORD) {
  if (!lpRect) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // The window manager draws caption and borders outside our surface; only the menu strip is ours.
  if (bMenu && (dwStyle & WS_CHILD) == 0) lpRect->top -= MenuBarHeight(nullptr, nullptr);
  return TRUE;
}

BOOL WINAPI AdjustWindowRect(LPRECT lpRect, DWORD dwStyle, BOOL bMenu) {
  return AdjustWindowRectEx(lpRect, dwStyle, bMenu, 0);
}

BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect) {
  Window* window = LookUpWindow(hWnd);
  if (!window || !lpRect) return FALSE;
  *lpRect = window->rect;
  if (!IsTopLevel(*window)) {
    if (Window* parent = LookUpWindow(window->parent)) {
      // The stored rect of a child counts from the parent's client corner, so both of its corners
      // are shifted by that origin.
      POINT origin = ClientOrigin(*parent);
      *lpRect = RECT{lpRect->left + origin.x, lpRect->top + origin.y, lpRect->right + origin.x,
                     lpRect->bottom + origin.y};
    }
  }
  return TRUE;
}

BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect) {
  Window* window = LookUpWindow(hWnd);
  if (!window || !lpRect) return FALSE;
  SIZE size = ClientSize(*window);
  *lpRect = RECT{0, 0, size.cx, size.cy};
  return TRUE;
}

BOOL WINAPI ClientToScreen(HWND hWnd, LPPOINT lpPoint) {
  Window* window = LookUpWindow(hWnd);
  if (!window || !lpPoint) return FALSE;
  POINT origin = ClientOrigin(*window);
  lpPoint->x += origin.x;
  lpPoint->y += origin.y;
  return TRUE;
}

BOOL WINAPI ScreenToClient(HWND hWnd, LPPOINT lpPoint) {
  Window* window = LookUpWindow(hWnd);
  if (!window || !lpPoint) return FALSE;
  POINT origin = ClientOrigin(*window);
  lpPoint->x -= origin.x;
  lpPoint->y -= origin.y;
  return TRUE;
}

BOOL WINAPI SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags) {
  Window* window = LookUpWindow(hWnd);
  if (!window) return FALSE;
  if ((uFlags & SWP_NOZORDER) == 0 && IsTopLevel(*window)) {
    if (hWndInsertAfter == HWND_TOPMOST) window->exStyle |= WS_EX_TOPMOST;
    if (hWndInsertAfter == HWND_NOTOPMOST) window->exStyle &= ~static_cast<DWORD>(WS_EX_TOPMOST);
    platform::display::SetBackendAlwaysOnTop(hWnd, (window->exStyle & WS_EX_TOPMOST) != 0);
  }
  // Starting from the current rect lets SWP_NOMOVE and SWP_NOSIZE each keep their part. The move
  // comes first because the new right and bottom edges are measured from the moved corner: a 300 x
  // 200 window moved to (50, 60) with SWP_NOSIZE becomes {50, 60, 350, 260}.
  RECT rect = window->rect;
  if ((uFlags & SWP_NOMOVE) == 0) {
    rect = RECT{X, Y, X + (rect.right - rect.left), Y + (rect.bottom - rect.top)};
  }
  if ((uFlags & SWP_NOSIZE) == 0) {
    rect.right = rect.left + (cx > 0 ? cx : 0);
    rect.bottom = rect.top + (cy > 0 ? cy : 0);
  }
  // PlaceWindow returns early when the rect is unchanged, so a pure style change would not reach
  // the backend without this call.
  if (uFlags & SWP_FRAMECHANGED && IsTopLevel(*window)) {
    platform::display::ConfigureBackendWindow(hWnd, BackendGeometry(*window));
  }
  PlaceWindow(hWnd, rect);
  // Showing follows placement, so the window appears at its new position. If both flags are given,
  // hiding comes last and wins.
  if (uFlags & SWP_SHOWWINDOW) SetVisible(hWnd, true, (uFlags & SWP_NOACTIVATE) == 0);
  if (uFlags & SWP_HIDEWINDOW) SetVisible(hWnd, false, false);
  return TRUE;
}

BOOL WINAPI MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL) {
  return SetWindowPos(hWnd, nullptr, X, Y, nWidth, nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}
