// The installed menu hooks.
#include "windows/menu_hooks.h"

#include "windows/window_table.h"

namespace platform::user {
namespace {

MenuHooks installed;

}  // namespace

void InstallMenuHooks(const MenuHooks& hooks) { installed = hooks; }

const MenuHooks& InstalledMenuHooks() { return installed; }

int MenuBarHeight(HWND window, HMENU menu) {
  // A null menu means no strip only for a known window. With both null, as AdjustWindowRectEx
  // passes them, the caller still wants the height a strip would have.
  if (!menu && window) return 0;
  return installed.barHeight ? installed.barHeight(window, menu) : kDefaultMenuBarHeight;
}

void SendMenuBarPaint(HWND handle) {
  Window* window = LookUpWindow(handle);
  if (window && IsTopLevel(*window) && window->menu) SendMessageA(handle, WM_NCPAINT, 1, 0);
}

}  // namespace platform::user
