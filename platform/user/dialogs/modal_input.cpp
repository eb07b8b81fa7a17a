#include "dialogs/modal_input.h"

#include <windowsx.h>

#include "windows/dialog_navigation.h"
#include "windows/window_table.h"

namespace platform::user {
namespace {

// The control that took the last button-down keeps the mouse while that button is held.
struct Press {
  HWND control = nullptr;
  int button = 0;
};
Press press;

bool IsClientMouse(UINT message) { return message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK; }
bool IsButtonDown(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
         message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK;
}
bool IsButtonUp(UINT message) { return message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP; }

// The button a message presses or releases; 0 for a move.
int ButtonOf(UINT message) {
  if (message >= WM_LBUTTONDOWN && message <= WM_LBUTTONDBLCLK) return VK_LBUTTON;
  if (message >= WM_RBUTTONDOWN && message <= WM_RBUTTONDBLCLK) return VK_RBUTTON;
  if (message >= WM_MBUTTONDOWN && message <= WM_MBUTTONDBLCLK) return VK_MBUTTON;
  return 0;
}

// A nested loop (a drop-down list's, a menu's) may take the release itself: the press is over
// once its button is up in the key state of this message, or goes down again.
bool PressOver(UINT message) {
  if (!press.control) return false;
  if (ButtonOf(message) == press.button) return IsButtonDown(message);
  return GetKeyState(press.button) >= 0;
}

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
    if (PressOver(message->message)) press = Press{};
    POINT point{GET_X_LPARAM(message->lParam), GET_Y_LPARAM(message->lParam)};
    if (IsWindow(press.control) && GetParent(press.control) && message->hwnd != press.control) {
      POINT screen = point;
      ClientToScreen(message->hwnd, &screen);
      ScreenToClient(press.control, &screen);
      Retarget(message, press.control, screen);
    } else {
      Retarget(message, ChildAt(message->hwnd, &point), point);
    }
    if (IsButtonDown(message->message) && !IsWindow(press.control)) press = Press{message->hwnd, ButtonOf(message->message)};
    if (IsButtonUp(message->message) && ButtonOf(message->message) == press.button) press = Press{};
  }
  return !(IsInput(message->message) && InsideDisabled(message->hwnd));
}

}  // namespace platform::user
