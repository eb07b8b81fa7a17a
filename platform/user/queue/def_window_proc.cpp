// DefWindowProcA: the default handling of the messages the system relies on.
#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <cstring>

#include "queue/keyboard.h"
#include "windows/menu_hooks.h"
#include "windows/window_geometry.h"
#include "windows/window_table.h"
#include "windows/window_visibility.h"

namespace platform::user {
namespace {

// SC_MOVE and SC_SIZE: the window manager moves and sizes windows, so nothing happens here.
LRESULT SystemCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  // The low four bits are masked off because a command can carry extra data there. DefWindowProcA
  // itself sends SC_MOUSEMENU | HTMENU, which is 0xF090 | 5 = 0xF095, and 0xF095 & 0xFFF0 gives
  // 0xF090 again.
  switch (wParam & 0xFFF0) {
    case SC_CLOSE: SendMessageA(window, WM_CLOSE, 0, 0); return 0;
    case SC_MINIMIZE: ShowWindow(window, SW_MINIMIZE); return 0;
    case SC_MAXIMIZE: ShowWindow(window, SW_SHOWMAXIMIZED); return 0;
    case SC_RESTORE: ShowWindow(window, SW_RESTORE); return 0;
    case SC_KEYMENU: {
      // The hook is optional, and without it the command is answered with 0. lParam is the typed
      // character when WM_SYSCHAR led here, and 0 after Alt alone or F10.
      auto keyMenu = InstalledMenuHooks().keyMenu;
      return keyMenu ? keyMenu(window, wParam, lParam) : 0;
    }
    case SC_MOUSEMENU: {
      auto mouseMenu = InstalledMenuHooks().mouseMenu;
      return mouseMenu ? mouseMenu(window, wParam, lParam) : 0;
    }
    default: return 0;
  }
}

LRESULT HitTest(HWND handle, LPARAM lParam) {
  Window* window = LookUpWindow(handle);
  if (!window) return HTNOWHERE;
  // The macros sign-extend, so a point left of or above the primary display stays negative. LOWORD
  // would turn -5 into 65531.
  POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  POINT origin = ClientOrigin(*window);
  SIZE size = ClientSize(*window);
  // The right and bottom edges are outside: with origin.x 100 and a width of 200, x = 299 is in
  // the client area and x = 300 is not.
  if (at.x >= origin.x && at.x < origin.x + size.cx && at.y >= origin.y && at.y < origin.y + size.cy) {
    return HTCLIENT;
  }
  int menu = ClientTop(*window);
  // The menu strip lies directly above the client area. With origin.y 50 and a strip of 20, y from
  // 30 to 49 answers HTMENU, the code that WM_NCLBUTTONDOWN later tests.
  if (menu > 0 && at.x >= origin.x && at.x < origin.x + size.cx && at.y >= origin.y - menu && at.y < origin.y) {
    return HTMENU;
  }
  return HTNOWHERE;
}

void PaintMenuBar(HWND handle) {
  Window* window = LookUpWindow(handle);
  auto paintBar = InstalledMenuHooks().paintBar;
  if (window && IsTopLevel(*window) && window->menu && paintBar) paintBar(handle, window->menu);
}

LRESULT SetClassCursor(HWND handle, LPARAM lParam) {
  Window* window = LookUpWindow(handle);
  // The low word of lParam is the hit-test code. Outside the client area the cursor is left as it
  // is and FALSE says so.
  if (!window || LOWORD(lParam) != HTCLIENT) return FALSE;
  SetCursor(window->windowClass->cursor);
  return TRUE;
}

LRESULT EraseBackground(HWND handle, WPARAM wParam) {
  Window* window = LookUpWindow(handle);
  if (!window || !window->windowClass->background || !wParam) return 0;
  RECT client{};
  GetClientRect(handle, &client);
  FillRect(reinterpret_cast<HDC>(wParam), &client, window->windowClass->background);
  return 1;
}

LRESULT CopyText(HWND handle, WPARAM size, LPARAM buffer) {
  Window* window = LookUpWindow(handle);
  if (!window || size == 0 || !buffer) return 0;
  // size counts the terminator, so one less is copied; size 0 is refused above because 0 - 1 would
  // wrap to a huge count. A title of "Editor" with size 4 copies "Edi", ends it at index 3 and
  // returns 3.
  size_t count = std::min(window->title.size(), static_cast<size_t>(size) - 1);
  std::memcpy(reinterpret_cast<char*>(buffer), window->title.data(), count);
  reinterpret_cast<char*>(buffer)[count] = '\0';
  return static_cast<LRESULT>(count);
}

LRESULT StoreText(HWND handle, LPARAM text) {
  Window* window = LookUpWindow(handle);
  if (!window) return FALSE;
  // Null text means an empty title; a string cannot be assigned from a null pointer.
  window->title = text ? reinterpret_cast<const char*>(text) : "";
  if (IsTopLevel(*window)) platform::display::SetBackendWindowTitle(handle, window->title);
  return TRUE;
}

LRESULT TextLength(HWND handle) {
  Window* window = LookUpWindow(handle);
  return window ? static_cast<LRESULT>(window->title.size()) : 0;
}

}  // namespace

}  // namespace platform::user

using namespace platform::user;

LRESULT WINAPI DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  switch (Msg) {
    // FALSE here would make window creation fail.
    case WM_NCCREATE: return TRUE;
    case WM_CLOSE: DestroyWindow(hWnd); return 0;
    case WM_SYSCOMMAND: return SystemCommand(hWnd, wParam, lParam);
    case WM_NCHITTEST: return HitTest(hWnd, lParam);
    case WM_NCPAINT: PaintMenuBar(hWnd); return 0;
    case WM_NCLBUTTONDOWN:
      // Sent as a message, not passed to SystemCommand directly, so that the window's own
      // procedure can handle or suppress the command first.
      if (wParam == HTMENU) SendMessageA(hWnd, WM_SYSCOMMAND, SC_MOUSEMENU | HTMENU, lParam);
      return 0;
    case WM_SETCURSOR: return SetClassCursor(hWnd, lParam);
    case WM_ERASEBKGND: return EraseBackground(hWnd, wParam);
    case WM_PAINT: {
      // The pair marks the window as painted even though nothing is drawn. Without it the update
      // would stay pending and WM_PAINT would be generated again and again.
      PAINTSTRUCT paint;
      BeginPaint(hWnd, &paint);
      EndPaint(hWnd, &paint);
      return 0;
    }
    case WM_SYSKEYDOWN:
      // Bit 29 of lParam is set while Alt is held. Alt+F4 therefore travels as SC_CLOSE, then
      // WM_CLOSE, and a program can step in at either stage.
      if (wParam == VK_F4 && (lParam & (1 << 29))) SendMessageA(hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    case WM_SYSKEYUP:
      // Alt pressed and released alone, or F10, opens the keyboard menu.
      if ((wParam == VK_MENU && AltPressedAlone()) || wParam == VK_F10) {
        SendMessageA(hWnd, WM_SYSCOMMAND, SC_KEYMENU, 0);
      }
      return 0;
    case WM_SYSCHAR: SendMessageA(hWnd, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam)); return 0;
    case WM_GETTEXT: return CopyText(hWnd, wParam, lParam);
    case WM_SETTEXT: return StoreText(hWnd, lParam);
    case WM_GETTEXTLENGTH: return TextLength(hWnd);
    default: return 0;
  }
}

BOOL WINAPI SetWindowTextA(HWND hWnd, LPCSTR lpString) {
  if (!IsWindow(hWnd)) return FALSE;
  // Going through WM_SETTEXT lets a window procedure replace the default storage; its result
  // decides the return value.
  return SendMessageA(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)) != 0;
}

int WINAPI GetWindowTextA(HWND hWnd, LPSTR lpString, int nMaxCount) {
  // A negative count must stop here, because the cast to WPARAM would make it an enormous buffer
  // size.
  if (!IsWindow(hWnd) || !lpString || nMaxCount <= 0) return 0;
  return static_cast<int>(SendMessageA(hWnd, WM_GETTEXT, static_cast<WPARAM>(nMaxCount),
                                       reinterpret_cast<LPARAM>(lpString)));
}

int WINAPI GetWindowTextLengthA(HWND hWnd) {
  return IsWindow(hWnd) ? static_cast<int>(SendMessageA(hWnd, WM_GETTEXTLENGTH, 0, 0)) : 0;
}
