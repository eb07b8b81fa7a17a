// Message crackers and shorthand: pointer coordinates out of lParam, HANDLE_MSG with the
// HANDLE_WM_* crackers of the common messages, and typed forms of the GDI, window and control
// calls. Each cracker unpacks wParam and lParam into the documented handler parameters and
// packs the handler's answer into the message result.
#pragma once

#include <windows.h>

// Signed client or screen coordinates of a pointer message (negative left of or above the origin).
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))

// In a window procedure with parameters named wParam and lParam:
//   switch (message) { HANDLE_MSG(hwnd, WM_SIZE, OnSize); ... }
#define HANDLE_MSG(hwnd, message, fn) \
  case (message):                     \
    return HANDLE_##message((hwnd), (wParam), (lParam), (fn))

// BOOL OnCreate(HWND, LPCREATESTRUCTA): FALSE makes CreateWindowEx fail.
#define HANDLE_WM_CREATE(hwnd, wParam, lParam, fn) \
  ((fn)((hwnd), (LPCREATESTRUCTA)(lParam)) ? 0L : (LRESULT)-1L)
// void OnDestroy(HWND), OnClose(HWND), OnPaint(HWND)
#define HANDLE_WM_DESTROY(hwnd, wParam, lParam, fn) ((fn)(hwnd), 0L)
#define HANDLE_WM_CLOSE(hwnd, wParam, lParam, fn) ((fn)(hwnd), 0L)
#define HANDLE_WM_PAINT(hwnd, wParam, lParam, fn) ((fn)(hwnd), 0L)
// void OnSize(HWND, UINT state, int cx, int cy)
#define HANDLE_WM_SIZE(hwnd, wParam, lParam, fn) \
  ((fn)((hwnd), (UINT)(wParam), (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam)), 0L)
// void OnMove(HWND, int x, int y)
#define HANDLE_WM_MOVE(hwnd, wParam, lParam, fn) \
  ((fn)((hwnd), (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam)), 0L)
// void OnActivate(HWND, UINT state, HWND other, BOOL minimized)
#define HANDLE_WM_ACTIVATE(hwnd, wParam, lParam, fn) \
  ((fn)((hwnd), (UINT)LOWORD(wParam), (HWND)(lParam), (BOOL)HIWORD(wParam)), 0L)
// void OnActivateApp(HWND, BOOL active, DWORD threadId)
#define HANDLE_WM_ACTIVATEAPP(hwnd, wParam, lParam, fn) ((fn)((hwnd), (BOOL)(wParam), (DWORD)(lParam)), 0L)
// void OnSetFocus(HWND, HWND previous), OnKillFocus(HWND, HWND next)
#define HANDLE_WM_SETFOCUS(hwnd, wParam, lParam, fn) ((fn)((hwnd), (HWND)(wParam)), 0L)
#define HANDLE_WM_KILLFOCUS(hwnd, wParam, lParam, fn) ((fn)((hwnd), (HWND)(wParam)), 0L)
// BOOL OnEraseBkgnd(HWND, HDC): TRUE when the background was erased.
#define HANDLE_WM_ERASEBKGND(hwnd, wParam, lParam, fn) (LRESULT)(DWORD)(BOOL)(fn)((hwnd), (HDC)(wParam))
// void OnGetMinMaxInfo(HWND, LPMINMAXINFO)
#define HANDLE_WM_GETMINMAXINFO(hwnd, wParam, lParam, fn) ((fn)((hwnd), (LPMINMAXINFO)(lParam)), 0L)
// BOOL OnSetCursor(HWND, HWND cursorWindow, UINT hitTest, UINT mouseMessage)
#define HANDLE_WM_SETCURSOR(hwnd, wParam, lParam, fn) \
  (LRESULT)(DWORD)(BOOL)(fn)((hwnd), (HWND)(wParam), (UINT)LOWORD(lParam), (UINT)HIWORD(lParam))
// void OnKey(HWND, UINT vk, BOOL down, int repeat, UINT flags): the same handler for down and up.
#define HANDLE_WM_KEYDOWN(hwnd, wParam, lParam, fn) \
  ((fn)((hwnd), (UINT)(wParam), TRUE, (int)(short)LOWORD(lParam), (UINT)HIWORD(lParam)), 0L)
#define HANDLE_WM_KEYUP(hwnd, wParam, lParam, fn) \
  ((fn)((hwnd), (UINT)(wParam), FALSE, (int)(short)LOWORD(lParam), (UINT)HIWORD(lParam)), 0L)
#define HANDLE_WM_SYSKEYDOWN(hwnd, wParam, lParam, fn) \
  ((fn)((hwnd), (UINT)(wParam), TRUE, (int)(short)LOWORD(lParam), (UINT)HIWORD(lParam)), 0L)
#define HANDLE_WM_SYSKEYUP(hwnd, wParam, lParam, fn) \
  ((fn)((hwnd), (UINT)(wParam), FALSE, (int)(short)LOWORD(lParam), (UINT)HIWORD(lParam)), 0L)
// void OnChar(HWND, CHAR ch, int repeat)
#define HANDLE_WM_CHAR(hwnd, wParam, lParam, fn) ((fn)((hwnd), (CHAR)(wParam), (int)(short)LOWORD(lParam)), 0L)
#define HANDLE_WM_SYSCHAR(hwnd, wParam, lParam, fn) ((fn)((hwnd), (CHAR)(wParam), (int)(short)LOWORD(lParam)), 0L)
// void OnMouseMove(HWND, int x, int y, UINT keyFlags)
#define HANDLE_WM_MOUSEMOVE(hwnd, wParam, lParam, fn) \
  ((fn)((hwnd), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), (UINT)(wParam)), 0L)
// void OnButtonDown(HWND, BOOL doubleClick, int x, int y, UINT keyFlags)
#define HANDLE_WM_LBUTTONDOWN(hwnd, wParam, lParam, fn) \
  ((fn)((hwnd), FALSE, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), (UINT)(wParam)), 0L)
#define HANDLE_WM_LBUTTONDBLCLK(hwnd, wParam, lParam, fn) \
  ((fn)((hwnd), TRUE, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), (UINT)(wParam)), 0L)
#define HANDLE_WM_RBUTTONDOWN(hwnd, wParam, lParam, fn) \
  ((fn)((hwnd), FALSE, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), (UINT)(wParam)), 0L)
#define HANDLE_WM_RBUTTONDBLCLK(hwnd, wParam, lParam, fn) \
  ((fn)((hwnd), TRUE, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), (UINT)(wParam)), 0L)
#define HANDLE_WM_MBUTTONDOWN(hwnd, wParam, lParam, fn) \
  ((fn)((hwnd), FALSE, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), (UINT)(wParam)), 0L)
#define HANDLE_WM_MBUTTONDBLCLK(hwnd, wParam, lParam, fn) \
  ((fn)((hwnd), TRUE, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), (UINT)(wParam)), 0L)
// void OnButtonUp(HWND, int x, int y, UINT keyFlags)
#define HANDLE_WM_LBUTTONUP(hwnd, wParam, lParam, fn) \
  ((fn)((hwnd), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), (UINT)(wParam)), 0L)
#define HANDLE_WM_RBUTTONUP(hwnd, wParam, lParam, fn) \
  ((fn)((hwnd), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), (UINT)(wParam)), 0L)
#define HANDLE_WM_MBUTTONUP(hwnd, wParam, lParam, fn) \
  ((fn)((hwnd), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), (UINT)(wParam)), 0L)
// void OnMouseWheel(HWND, int x, int y, int delta, UINT keyFlags): x and y on the screen.
#define HANDLE_WM_MOUSEWHEEL(hwnd, wParam, lParam, fn)                                            \
  ((fn)((hwnd), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), (int)GET_WHEEL_DELTA_WPARAM(wParam), \
        (UINT)GET_KEYSTATE_WPARAM(wParam)),                                                       \
   0L)
// void OnCommand(HWND, int id, HWND control, UINT notifyCode)
#define HANDLE_WM_COMMAND(hwnd, wParam, lParam, fn) \
  ((fn)((hwnd), (int)LOWORD(wParam), (HWND)(lParam), (UINT)HIWORD(wParam)), 0L)
// void OnSysCommand(HWND, UINT command, int x, int y)
#define HANDLE_WM_SYSCOMMAND(hwnd, wParam, lParam, fn) \
  ((fn)((hwnd), (UINT)(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)), 0L)
// void OnTimer(HWND, UINT id)
#define HANDLE_WM_TIMER(hwnd, wParam, lParam, fn) ((fn)((hwnd), (UINT)(wParam)), 0L)
// BOOL OnInitDialog(HWND, HWND focus, LPARAM): TRUE gives the focus to the first control.
#define HANDLE_WM_INITDIALOG(hwnd, wParam, lParam, fn) (LRESULT)(DWORD)(UINT)(BOOL)(fn)((hwnd), (HWND)(wParam), lParam)

// Window shorthand.
#define GetWindowStyle(hwnd) ((DWORD)GetWindowLongA(hwnd, GWL_STYLE))
#define GetWindowExStyle(hwnd) ((DWORD)GetWindowLongA(hwnd, GWL_EXSTYLE))
#define GetWindowID(hwnd) GetDlgCtrlID(hwnd)
#define GetWindowInstance(hwnd) ((HMODULE)GetWindowLongPtrA(hwnd, GWLP_HINSTANCE))

// GDI objects with their own types.
#define DeletePen(hpen) DeleteObject((HGDIOBJ)(HPEN)(hpen))
#define SelectPen(hdc, hpen) ((HPEN)SelectObject((hdc), (HGDIOBJ)(HPEN)(hpen)))
#define GetStockPen(i) ((HPEN)GetStockObject(i))
#define DeleteBrush(hbr) DeleteObject((HGDIOBJ)(HBRUSH)(hbr))
#define SelectBrush(hdc, hbr) ((HBRUSH)SelectObject((hdc), (HGDIOBJ)(HBRUSH)(hbr)))
#define GetStockBrush(i) ((HBRUSH)GetStockObject(i))
#define DeleteFont(hfont) DeleteObject((HGDIOBJ)(HFONT)(hfont))
#define SelectFont(hdc, hfont) ((HFONT)SelectObject((hdc), (HGDIOBJ)(HFONT)(hfont)))
#define GetStockFont(i) ((HFONT)GetStockObject(i))
#define DeleteBitmap(hbm) DeleteObject((HGDIOBJ)(HBITMAP)(hbm))
#define SelectBitmap(hdc, hbm) ((HBITMAP)SelectObject((hdc), (HGDIOBJ)(HBITMAP)(hbm)))

// Controls: buttons and combo boxes.
#define Button_GetCheck(hwnd) ((int)(DWORD)SendMessageA((hwnd), BM_GETCHECK, 0L, 0L))
#define Button_SetCheck(hwnd, check) ((void)SendMessageA((hwnd), BM_SETCHECK, (WPARAM)(int)(check), 0L))
#define ComboBox_GetCount(hwnd) ((int)(DWORD)SendMessageA((hwnd), CB_GETCOUNT, 0L, 0L))
#define ComboBox_GetCurSel(hwnd) ((int)(DWORD)SendMessageA((hwnd), CB_GETCURSEL, 0L, 0L))
#define ComboBox_SetCurSel(hwnd, index) ((int)(DWORD)SendMessageA((hwnd), CB_SETCURSEL, (WPARAM)(int)(index), 0L))
#define ComboBox_AddString(hwnd, text) ((int)(DWORD)SendMessageA((hwnd), CB_ADDSTRING, 0L, (LPARAM)(LPCSTR)(text)))
#define ComboBox_ResetContent(hwnd) ((int)(DWORD)SendMessageA((hwnd), CB_RESETCONTENT, 0L, 0L))
#define ComboBox_GetItemData(hwnd, index) ((LRESULT)SendMessageA((hwnd), CB_GETITEMDATA, (WPARAM)(int)(index), 0L))
#define ComboBox_SetItemData(hwnd, index, data) \
  ((int)(DWORD)SendMessageA((hwnd), CB_SETITEMDATA, (WPARAM)(int)(index), (LPARAM)(data)))
