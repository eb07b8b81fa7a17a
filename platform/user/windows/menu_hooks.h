// Where menus plug into the window core: the menu strip's height, the keyboard and mouse
// menus (SC_KEYMENU, SC_MOUSEMENU), painting the strip (WM_NCPAINT), and the menu's life with
// its window. Without a menu module installed, a menu strip is one line of
// kDefaultMenuBarHeight, blank, and the menus do nothing.
#pragma once

#include <windows.h>

namespace platform::user {

constexpr int kDefaultMenuBarHeight = 20;

struct MenuHooks {
  // Rows of the menu strip for this window and menu (window and menu may be null when only the
  // style is known, as in AdjustWindowRect). Unset: kDefaultMenuBarHeight.
  int (*barHeight)(HWND window, HMENU menu) = nullptr;
  // WM_SYSCOMMAND with SC_KEYMENU reaching DefWindowProcA (lParam: the character, 0 for Alt or F10).
  LRESULT (*keyMenu)(HWND window, WPARAM wParam, LPARAM lParam) = nullptr;
  // WM_SYSCOMMAND with SC_MOUSEMENU reaching DefWindowProcA (lParam: the screen point pressed).
  LRESULT (*mouseMenu)(HWND window, WPARAM wParam, LPARAM lParam) = nullptr;
  // WM_NCPAINT reaching DefWindowProcA for a window with a menu.
  void (*paintBar)(HWND window, HMENU menu) = nullptr;
  // After SetMenu gave the window another menu (or none), to redraw the strip.
  void (*menuChanged)(HWND window, HMENU menu) = nullptr;
  // The window is being destroyed with this menu still attached.
  void (*windowDestroyed)(HWND window, HMENU menu) = nullptr;
};

void InstallMenuHooks(const MenuHooks& hooks);
const MenuHooks& InstalledMenuHooks();
// Rows of the menu strip of a window with this menu (none for a null menu).
int MenuBarHeight(HWND window, HMENU menu);
// Sends WM_NCPAINT to a top-level window that has a menu: its strip was shown, exposed or resized.
void SendMenuBarPaint(HWND window);

}  // namespace platform::user
