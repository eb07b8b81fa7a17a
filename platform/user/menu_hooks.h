// Where menus plug into the window core: the menu strip's height, the keyboard menu
// (SC_KEYMENU), and the menu's life with its window. Without a menu module installed, a menu
// strip is one line of kDefaultMenuBarHeight and the keyboard menu does nothing.
#pragma once

#include <windows.h>

namespace platform::user {

constexpr int kDefaultMenuBarHeight = 20;

struct MenuHooks {
  // Rows of the menu strip for this window and menu (window and menu may be null when only the
  // style is known, as in AdjustWindowRect).
  int (*barHeight)(HWND window, HMENU menu) = nullptr;
  // WM_SYSCOMMAND with SC_KEYMENU reaching DefWindowProcA (lParam: the character, 0 for Alt or F10).
  LRESULT (*keyMenu)(HWND window, WPARAM wParam, LPARAM lParam) = nullptr;
  // After SetMenu gave the window another menu (or none), to redraw the strip.
  void (*menuChanged)(HWND window, HMENU menu) = nullptr;
  // The window is being destroyed with this menu still attached.
  void (*windowDestroyed)(HWND window, HMENU menu) = nullptr;
};

void InstallMenuHooks(const MenuHooks& hooks);
const MenuHooks& InstalledMenuHooks();
// Rows of the menu strip of a window with this menu (none for a null menu).
int MenuBarHeight(HWND window, HMENU menu);

}  // namespace platform::user
