/*
 * Re-aims one message at a time on its way through a modal loop and tells the loop whether to
 * deliver it. A client mouse message goes either to the control remembered from the last press or
 * to the deepest child that accepts the point, with lParam rewritten for that window. Only then is
 * the target checked for being disabled, so the verdict concerns the control and not just the
 * dialog. The remembered control lasts between calls, so messages must be routed in the order they
 * are taken.
 */
#include "modal_input.h"

#include <windowsx.h>

#include "dialog_navigation.h"
#include "window_table.h"

namespace platform::user {
namespace {

HWND pressedControl = nullptr;  // took the last button-down; keeps the mouse until release

// The range stops before WM_MOUSEWHEEL, whose lParam holds screen coordinates and must not be
// treated as a client point.
bool IsClientMouse(UINT message) { return message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK; }
bool IsButtonDown(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
         message == WM_LBUTTONDBLCLK;
}
bool IsButtonUp(UINT message) { return message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP; }

// Messages outside these ranges, such as WM_PAINT and WM_TIMER, still reach disabled windows.
bool IsInput(UINT message) {
  return (message >= WM_KEYDOWN && message <= WM_SYSDEADCHAR) || (message >= WM_MOUSEMOVE && message <= WM_MOUSEWHEEL) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCLBUTTONDBLCLK) || message == WM_SYSCOMMAND;
}

bool InsideDisabled(HWND window) {
  for (HWND at = window; at; at = GetParent(at)) {
    if (!IsWindowEnabled(at)) return true;
  }
  return false;
}

// The deepest visible child under a point of the window's client area (group boxes and
// labels are transparent), with the point carried into its client coordinates.
HWND ChildAt(HWND window, POINT* point) {
  for (HWND child : DialogControls(window)) {
    RECT rect;
    Window* found = LookUpWindow(child);
    if (!found || !IsWindowVisible(child)) continue;
    rect = found->rect;
    if (!PtInRect(&rect, *point)) continue;
    // A child's rect is in its parent's client coordinates: with left 20 and top 30, point (25,
    // 42) becomes (5, 12). The caller's point is overwritten only once the child accepts, so a
    // transparent one leaves it intact for the next sibling.
    POINT inside{point->x - rect.left, point->y - rect.top};
    POINT screen = inside;
    ClientToScreen(child, &screen);
    if (SendMessageA(child, WM_NCHITTEST, 0, MAKELONG(screen.x, screen.y)) == HTTRANSPARENT) continue;
    *point = inside;
    return ChildAt(child, point);
  }
  return window;
}

void Retarget(MSG* message, HWND target, POINT point) {
  message->hwnd = target;
  message->lParam = MAKELONG(point.x, point.y);
}

}  // namespace

bool RouteModalInput(MSG* message) {
  if (IsClientMouse(message->message) && message->hwnd) {
    POINT point{GET_X_LPARAM(message->lParam), GET_Y_LPARAM(message->lParam)};
    // The control may have been destroyed since the press, hence IsWindow; requiring a parent
    // leaves out top-level windows.
    if (IsWindow(pressedControl) && GetParent(pressedControl) && message->hwnd != pressedControl) {
      POINT screen = point;
      ClientToScreen(message->hwnd, &screen);
      ScreenToClient(pressedControl, &screen);
      Retarget(message, pressedControl, screen);
    } else {
      Retarget(message, ChildAt(message->hwnd, &point), point);
    }
    // Recorded after retargeting, so this is the child and not the window the message first named.
    if (IsButtonDown(message->message)) pressedControl = message->hwnd;
    if (IsButtonUp(message->message)) pressedControl = nullptr;
  }
  return !(IsInput(message->message) && InsideDisabled(message->hwnd));
}

}  // namespace platform::user
