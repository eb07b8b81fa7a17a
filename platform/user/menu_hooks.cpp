// The installed menu hooks, and GetMenu/SetMenu over them.
#include "menu_hooks.h"

#include "display/backend.h"
#include "window_geometry.h"
#include "window_table.h"

namespace platform::user {
namespace {

MenuHooks installed;

}  // namespace

void InstallMenuHooks(const MenuHooks& hooks) { installed = hooks; }

const MenuHooks& InstalledMenuHooks() { return installed; }

int MenuBarHeight(HWND window, HMENU menu) {
  if (!menu && window) return 0;
  return installed.barHeight ? installed.barHeight(window, menu) : kDefaultMenuBarHeight;
}

void SendMenuBarPaint(HWND handle) {
  Window* window = LookUpWindow(handle);
  if (window && IsTopLevel(*window) && window->menu) SendMessageA(handle, WM_NCPAINT, 1, 0);
}

}  // namespace platform::user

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
  if (installed.menuChanged) installed.menuChanged(hWnd, hMenu);
  SendSizeIfChanged(hWnd, before);
  return TRUE;
}
