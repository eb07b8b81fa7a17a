// CreateWindowExA, DestroyWindow, IsWindow, GetParent.
#include <algorithm>

#include "windows/activation.h"
#include "windows/child_window_dc.h"
#include "display/backend.h"
#include "windows/menu_hooks.h"
#include "windows/window_geometry.h"
#include "windows/window_icon.h"
#include "windows/window_table.h"
#include "windows/window_visibility.h"

namespace platform::user {
namespace {

// CW_USEDEFAULT: three quarters of the primary display, centred on it.
RECT InitialRect(int x, int y, int width, int height, bool child) {
  if (child) {
    // CW_USEDEFAULT in x or width also decides y or height, whatever value was passed there. A
    // child gets zeros, since the display-based defaults are for top-level windows.
    if (x == CW_USEDEFAULT) x = y = 0;
    if (width == CW_USEDEFAULT) width = height = 0;
    return RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
  }
  RECT display = PrimaryDisplayBounds();
  LONG displayWidth = display.right - display.left;
  LONG displayHeight = display.bottom - display.top;
  if (width == CW_USEDEFAULT) {
    // On a 1024 x 768 display this gives 768 x 576, and a default position then centres it at
    // (128, 96).
    width = displayWidth * 3 / 4;
    height = displayHeight * 3 / 4;
  }
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (x == CW_USEDEFAULT) {
    // A window larger than the display would get a negative offset; the limit of 0 keeps its
    // top-left corner on the display.
    x = display.left + std::max<LONG>((displayWidth - width) / 2, 0);
    y = display.top + std::max<LONG>((displayHeight - height) / 2, 0);
  }
  return RECT{x, y, x + width, y + height};
}

// WM_GETMINMAXINFO: the window's answer bounds its size from below; returns that minimum, for
// the backend window once it exists.
SIZE ApplyMinimumTrackSize(HWND handle) {
  MINMAXINFO info = DefaultMinMaxInfo();
  SendMessageA(handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  // The handler may write any value into the structure, so the minimum is held at one pixel or
  // more.
  LONG minWidth = std::max<LONG>(info.ptMinTrackSize.x, 1);
  LONG minHeight = std::max<LONG>(info.ptMinTrackSize.y, 1);
  Window* window = LookUpWindow(handle);
  if (!window) return SIZE{minWidth, minHeight};
  // The size only grows here, with the top-left corner fixed: a window 200 wide whose minimum is
  // 320 gets right = left + 320.
  window->rect.right = window->rect.left + std::max(window->rect.right - window->rect.left, minWidth);
  window->rect.bottom = window->rect.top + std::max(window->rect.bottom - window->rect.top, minHeight);
  return SIZE{minWidth, minHeight};
}

// The window hears WM_DESTROY before its children are taken down, and WM_NCDESTROY after they are
// gone. Each message can run code that removes the window, so it is looked up again after each
// one.
void DestroyTree(HWND handle) {
  Window* window = LookUpWindow(handle);
  if (!window) return;
  SendMessageA(handle, WM_DESTROY, 0, 0);
  window = LookUpWindow(handle);
  if (!window) return;
  // The loop runs over a copy, because each destroyed child erases itself from the parent's own
  // list.
  std::vector<HWND> children = window->children;
  for (HWND child : children) {
    if (Window* found = LookUpWindow(child); found && !found->destroying) {
      // Marking the child first makes a DestroyWindow call from one of its handlers return at once
      // instead of starting a second teardown.
      found->destroying = true;
      DestroyTree(child);
    }
  }
  SendMessageA(handle, WM_NCDESTROY, 0, 0);
  window = LookUpWindow(handle);
  if (!window) return;
  if (Window* parent = LookUpWindow(window->parent)) std::erase(parent->children, handle);
  if (IsTopLevel(*window)) {
    // The hook needs the window's menu, so it runs before the record is removed.
    if (window->menu && InstalledMenuHooks().windowDestroyed) {
      InstalledMenuHooks().windowDestroyed(handle, window->menu);
    }
    platform::display::DestroyBackendWindow(handle);
  }
  RemoveWindow(handle);
}

}  // namespace

}  // namespace platform::user

using namespace platform::user;

HWND WINAPI CreateWindowExA(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, int X,
                            int Y, int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance,
                            LPVOID lpParam) {
  auto windowClass = FindClass(lpClassName);
  if (!windowClass) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  bool child = (dwStyle & WS_CHILD) != 0;
  Window* parent = hWndParent ? LookUpWindow(hWndParent) : nullptr;
  // A child must have a live parent; a top-level window may pass none, but a handle that is passed
  // must be live.
  if ((child && !parent) || (hWndParent && !parent)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  auto window = std::make_unique<Window>();
  window->windowClass = windowClass;
  window->procedure = windowClass->procedure;
  window->style = dwStyle & ~static_cast<DWORD>(WS_VISIBLE);  // shown once created
  window->exStyle = dwExStyle;
  window->title = lpWindowName ? lpWindowName : "";
  window->parent = child ? hWndParent : nullptr;
  window->menu = child ? nullptr : hMenu;
  // For a child, the hMenu argument carries its control id, so it is stored as a number and the
  // menu stays null.
  window->id = child ? reinterpret_cast<LONG_PTR>(hMenu) : 0;
  window->instance = hInstance;
  window->rect = InitialRect(X, Y, nWidth, nHeight, child);
  window->extraBytes.assign(static_cast<size_t>(windowClass->windowExtraBytes), 0);
  HWND handle = AddWindow(std::move(window));
  SIZE minimum{};
  if (child) {
    parent->children.push_back(handle);
    EnableChildWindowDCs();
  } else {
    // This precedes the backend window, so that one is created with the enlarged rect; the minimum
    // itself is handed over once it exists.
    minimum = ApplyMinimumTrackSize(handle);
  }

  Window* created = LookUpWindow(handle);
  if (!child) {
    if (!created || !platform::display::CreateBackendWindow(handle, created->title, BackendGeometry(*created),
                                                            false)) {
      // WM_NCCREATE has not been sent yet, so the record is simply removed, without the destroy
      // messages.
      RemoveWindow(handle);
      return nullptr;
    }
    platform::display::SetBackendClientTop(handle, ClientTop(*created));
    platform::display::SetBackendMinimumSize(handle, minimum.cx, minimum.cy);
    ShowClassIcon(handle, created->windowClass->icon);
  }
  // CREATESTRUCTA lists height before width and y before x, hence the reversed order of the
  // arguments.
  CREATESTRUCTA create{lpParam, hInstance, hMenu, hWndParent, nHeight, nWidth, Y, X,
                       static_cast<LONG>(dwStyle), lpWindowName, lpClassName, dwExStyle};
  // A zero from WM_NCCREATE skips WM_CREATE and refuses the window, as does -1 from WM_CREATE.
  // Both end in DestroyWindow, which also takes down children made so far.
  if (!SendMessageA(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create)) ||
      SendMessageA(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
    DestroyWindow(handle);
    return nullptr;
  }
  SendSize(handle);
  if (Window* shown = LookUpWindow(handle)) {
    POINT origin = IsTopLevel(*shown) ? ClientOrigin(*shown) : POINT{shown->rect.left, shown->rect.top};
    SendMessageA(handle, WM_MOVE, 0, MAKELONG(origin.x, origin.y));
  }
  // The stored style had WS_VISIBLE removed, so the caller's dwStyle is tested. Only a top-level
  // window is activated as it is shown.
  if ((dwStyle & WS_VISIBLE) && LookUpWindow(handle)) SetVisible(handle, true, !child);
  // Handlers run during creation may have destroyed the window; the caller then gets null rather
  // than a dead handle.
  return LookUpWindow(handle) ? handle : nullptr;
}

BOOL WINAPI DestroyWindow(HWND hWnd) {
  Window* window = LookUpWindow(hWnd);
  if (!window) return FALSE;
  if (window->destroying) return TRUE;
  // The mark is set before hiding and the destroy messages, so a nested DestroyWindow from a
  // handler succeeds without doing anything.
  window->destroying = true;
  if (window->style & WS_VISIBLE) SetVisible(hWnd, false, false);
  DestroyTree(hWnd);
  return TRUE;
}

BOOL WINAPI IsWindow(HWND hWnd) {
  Window* window = hWnd ? LookUpWindow(hWnd) : nullptr;
  return window != nullptr;
}

HWND WINAPI GetParent(HWND hWnd) {
  Window* window = LookUpWindow(hWnd);
  return window ? window->parent : nullptr;
}
