// InvalidateRect, ValidateRect, UpdateWindow, BeginPaint, EndPaint. The update area is kept
// as one rectangle (the bounds of everything invalidated).
#include <algorithm>

#include "windows/window_geometry.h"
#include "windows/window_table.h"

namespace platform::user {
namespace {

RECT ClientArea(const Window& window) {
  SIZE size = ClientSize(window);
  return RECT{0, 0, size.cx, size.cy};
}

RECT Union(const RECT& a, const RECT& b) {
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

bool Contains(const RECT& outer, const RECT& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

void Invalidate(Window* window, const RECT* rect, bool erase) {
  RECT area = rect ? *rect : ClientArea(*window);
  window->updateRect = window->updatePending ? Union(window->updateRect, area) : area;
  window->updatePending = true;
  window->erasePending = window->erasePending || erase;
}

}  // namespace

}  // namespace platform::user

using namespace platform::user;

// A null window invalidates every top-level window, as the desktop would repaint them.
BOOL WINAPI InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase) {
  if (!hWnd) {
    for (HWND top : TopLevelWindows()) Invalidate(LookUpWindow(top), nullptr, bErase != FALSE);
    return TRUE;
  }
  Window* window = LookUpWindow(hWnd);
  if (!window) return FALSE;
  Invalidate(window, lpRect, bErase != FALSE);
  return TRUE;
}

// A rectangle that does not cover the whole update area leaves it pending (one rectangle
// cannot hold what would remain).
BOOL WINAPI ValidateRect(HWND hWnd, const RECT* lpRect) {
  Window* window = LookUpWindow(hWnd);
  if (!window) return FALSE;
  if (!lpRect || Contains(*lpRect, window->updateRect)) {
    window->updatePending = false;
    window->erasePending = false;
    window->updateRect = RECT{};
  }
  return TRUE;
}

BOOL WINAPI UpdateWindow(HWND hWnd) {
  Window* window = LookUpWindow(hWnd);
  if (!window) return FALSE;
  if (window->updatePending && (window->style & WS_VISIBLE)) SendMessageA(hWnd, WM_PAINT, 0, 0);
  return TRUE;
}

HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint) {
  Window* window = LookUpWindow(hWnd);
  if (!window || !lpPaint) return nullptr;
  *lpPaint = PAINTSTRUCT{};
  lpPaint->rcPaint = window->updatePending ? window->updateRect : RECT{};
  bool erase = window->erasePending;
  window->updatePending = false;
  window->erasePending = false;
  window->updateRect = RECT{};
  lpPaint->hdc = GetDC(hWnd);
  if (erase) lpPaint->fErase = SendMessageA(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(lpPaint->hdc), 0) == 0;
  return lpPaint->hdc;
}

BOOL WINAPI EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint) {
  if (!lpPaint) return FALSE;
  if (lpPaint->hdc) ReleaseDC(hWnd, lpPaint->hdc);
  return TRUE;
}
