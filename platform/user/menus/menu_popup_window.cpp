#include "menus/menu_popup_window.h"

#include <algorithm>

#include "display/backend.h"
#include "menus/menu_paint.h"

namespace platform::user {
namespace {

PopupView* ViewOf(HWND window) { return reinterpret_cast<PopupView*>(GetWindowLongPtrA(window, 0)); }

void Paint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  const PopupView* view = ViewOf(window);
  if (const Menu* menu = view ? FindMenu(view->menu) : nullptr) PaintPopup(dc, *menu, view->layout, view->hot);
  EndPaint(window, &paint);
}

LRESULT CALLBACK MenuWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: Paint(window); return 0;
    case WM_ERASEBKGND: return 1;
    default: return DefWindowProcA(window, message, wParam, lParam);
  }
}

// Keeps the pop-up on the primary display: shifted left at the right edge, above the point
// (by its own height plus the bar) at the bottom.
POINT FitOnDisplay(POINT at, SIZE size, int barHeight) {
  RECT screen{0, 0, 1024, 768};
  platform::display::DisplayBounds(0, &screen);
  if (at.x + size.cx > screen.right) at.x = std::max<LONG>(screen.left, screen.right - size.cx);
  if (at.y + size.cy > screen.bottom && at.y - barHeight - size.cy >= screen.top) at.y -= barHeight + size.cy;
  return at;
}

}  // namespace

WNDCLASSA MenuWindowClass() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = MenuWindowProcedure;
  windowClass.cbWndExtra = sizeof(LONG_PTR);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kMenuWindowClass;
  return windowClass;
}

HWND OpenPopupWindow(PopupView* view, POINT at, int barHeight) {
  at = FitOnDisplay(at, view->layout.size, barHeight);
  HWND window = CreateWindowExA(WS_EX_TOPMOST, kMenuWindowClass, "", WS_POPUP, at.x, at.y, view->layout.size.cx,
                                view->layout.size.cy, nullptr, nullptr, nullptr, nullptr);
  if (!window) return nullptr;
  // Given after creation, so a menu window the program makes itself has no view.
  SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(view));
  ShowWindow(window, SW_SHOWNA);
  UpdateWindow(window);
  return window;
}

}  // namespace platform::user
