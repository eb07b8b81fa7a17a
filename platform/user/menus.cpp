// LoadMenuA and DestroyMenu: menus from the resource table behind checked handles. Only the
// menu's life is here; its strip, pop-ups and modal loop plug in through menu_hooks.h.
#include <windows.h>

#include <memory>

#include "handle_table.h"
#include "resource_table.h"

namespace platform::user {
namespace {

struct Menu {
  const MenuResource* resource;
};

HandleTable<Menu, HMENU>& Menus() {
  static HandleTable<Menu, HMENU> menus;
  return menus;
}

}  // namespace
}  // namespace platform::user

using namespace platform::user;

HMENU WINAPI LoadMenuA(HINSTANCE hInstance, LPCSTR lpMenuName) {
  const MenuResource* resource = FindMenuResource(hInstance, lpMenuName);
  if (!resource) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  return Menus().Add(std::make_unique<Menu>(Menu{resource}));
}

BOOL WINAPI DestroyMenu(HMENU hMenu) {
  if (Menus().Remove(hMenu)) return TRUE;
  SetLastError(ERROR_INVALID_MENU_HANDLE);
  return FALSE;
}
