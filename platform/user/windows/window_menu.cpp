// GetMenu and SetMenu: a top-level window's menu, its strip and the menu hooks told of a change.
#include <windows.h>

#include "display/backend.h"
#include "windows/menu_hooks.h"
#include "windows/window_geometry.h"
#include "windows/window_table.h"

using namespace platform::user;

HMENU WINAPI GetMenu(HWND hWnd) {
  Window* window = LookUpWindow(hWnd);
  return window && IsTopLevel(*window) ? window->menu : nullptr;
}

// The window keeps its bounds; the client area grows or shrinks by the strip.
BOOL WINAPI SetMenu(HWND hWnd, HMENU hMenu) {
  Window* window = LookUpWindow(hWnd);
  if (!window || !IsTopLevel(*window)) return FALSE;
  SIZE before = ClientSize(*window);
  window->menu = hMenu;
  platform::display::SetBackendClientTop(hWnd, ClientTop(*window));
  if (const auto changed = InstalledMenuHooks().menuChanged) changed(hWnd, hMenu);
  SendSizeIfChanged(hWnd, before);
  return TRUE;
}
