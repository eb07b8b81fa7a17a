// LoadMenuA, which plugs the menus into the window core (its menu hooks) at the first menu,
// DrawMenuBar and GetMenuItemRect.
#include "menus/menu_install.h"

#include <windowsx.h>

#include "windows/menu_hooks.h"
#include "menus/menu_loop.h"
#include "menus/menu_table.h"
#include "resource_lookup/resource_table.h"
#include "windows/window_table.h"

namespace platform::user {
namespace {

void PaintBar(HWND window, HMENU menu) {
  int selected = -1;
  BarTitleState state = BarTitleState::Plain;
  TrackedBarTitle(window, &selected, &state);
  PaintMenuBar(window, FindMenu(menu), selected, state);
}

// Alt or F10 (no character) selects the first title; Alt with a title's mnemonic opens it.
LRESULT KeyMenu(HWND window, WPARAM, LPARAM character) {
  HMENU bar = GetMenu(window);
  if (GetMenuItemCount(bar) <= 0) return 0;
  if (character == 0) {
    RunMenuLoop(window, bar, MenuLoopStart{0, false, false});
    return 0;
  }
  int item = FindMnemonicItem(FindMenu(bar), static_cast<char>(character));
  if (item >= 0) RunMenuLoop(window, bar, MenuLoopStart{item, true, true});
  return 0;
}

// A press on a title opens it.
LRESULT MouseMenu(HWND window, WPARAM, LPARAM point) {
  HMENU bar = GetMenu(window);
  const Menu* menu = FindMenu(bar);
  RECT bounds;
  if (!menu || !GetWindowRect(window, &bounds)) return 0;
  POINT inside{GET_X_LPARAM(point) - bounds.left, GET_Y_LPARAM(point) - bounds.top};
  int item = ItemAt(BarItemRects(*menu, MenuBarHeight(window, bar)), inside);
  if (item >= 0) RunMenuLoop(window, bar, MenuLoopStart{item, true, false});
  return 0;
}

void MenuChanged(HWND window, HMENU) { DrawMenuBar(window); }

// A window takes its menu with it.
void WindowDestroyed(HWND, HMENU menu) { DestroyMenu(menu); }

}  // namespace

void InstallMenus() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  MenuHooks hooks;
  hooks.keyMenu = KeyMenu;
  hooks.mouseMenu = MouseMenu;
  hooks.paintBar = PaintBar;
  hooks.menuChanged = MenuChanged;
  hooks.windowDestroyed = WindowDestroyed;
  InstallMenuHooks(hooks);
}

}  // namespace platform::user

using namespace platform::user;

BOOL WINAPI DrawMenuBar(HWND hWnd) {
  Window* window = LookUpWindow(hWnd);
  if (!window || !IsTopLevel(*window)) return FALSE;
  SendMenuBarPaint(hWnd);
  return TRUE;
}

// Screen coordinates: a title of the window's bar, or an item of an open pop-up.
BOOL WINAPI GetMenuItemRect(HWND hWnd, HMENU hMenu, UINT uItem, LPRECT lprcItem) {
  const Menu* menu = FindMenu(hMenu);
  if (!menu || !lprcItem || uItem >= menu->items.size()) return FALSE;
  RECT origin;
  const PopupView* view = nullptr;
  if (HWND popup = OpenPopupOf(hMenu, &view); popup && GetWindowRect(popup, &origin)) {
    *lprcItem = view->layout.items[uItem];
  } else if (hWnd && GetMenu(hWnd) == hMenu && GetWindowRect(hWnd, &origin)) {
    *lprcItem = BarItemRects(*menu, MenuBarHeight(hWnd, hMenu))[uItem];
  } else {
    return FALSE;
  }
  OffsetRect(lprcItem, origin.left, origin.top);
  return TRUE;
}

HMENU WINAPI LoadMenuA(HINSTANCE hInstance, LPCSTR lpMenuName) {
  const MenuResource* resource = FindMenuResource(hInstance, lpMenuName);
  if (!resource) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  InstallMenus();
  return BuildMenu(resource->items, resource->itemCount);
}
