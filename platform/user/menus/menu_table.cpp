// The menu table: menus built from resources, DestroyMenu, GetSubMenu, GetMenuItemCount, GetMenuItemID, EnableMenuItem,
// CheckMenuItem.
#include "menus/menu_table.h"

#include <memory>

#include "resource_lookup/resource_table.h"
#include "windows/handle_table.h"

namespace platform::user {
namespace {

constexpr UINT kNotFound = 0xFFFFFFFFu;
constexpr UINT kStateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED;

// The table is a function-local static, so it is built on first use, whichever menu call comes
// first.
HandleTable<Menu, HMENU>& Menus() {
  static HandleTable<Menu, HMENU> menus;
  return menus;
}

// The item named by command (searched through the pop-ups) or by position.
MenuItem* FindItem(HMENU handle, UINT item, UINT flags) {
  // MF_BYCOMMAND is zero, so a call without MF_BYPOSITION is a command search. A position counts
  // only within this menu. A command search goes depth first, and the first match wins.
  Menu* menu = FindMenu(handle);
  if (!menu) return nullptr;
  if (flags & MF_BYPOSITION) return item < menu->items.size() ? &menu->items[item] : nullptr;
  for (MenuItem& entry : menu->items) {
    // A pop-up is searched for its contents; its own id is not compared.
    if (entry.IsPopup()) {
      if (MenuItem* inside = FindItem(entry.submenu, item, flags)) return inside;
    } else if (!entry.IsSeparator() && entry.id == item) {
      return &entry;
    }
  }
  return nullptr;
}

// Replaces some state bits of an item; the previous bits among them, or -1 when there is no item.
UINT ChangeState(HMENU menu, UINT item, UINT flags, UINT mask) {
  MenuItem* entry = FindItem(menu, item, flags);
  if (!entry) return kNotFound;
  UINT previous = entry->flags & mask;
  // Only bits under the mask change, so the MF_BYPOSITION that may travel in flags is not stored.
  // Greying a checked item: flags 8, mask 3, new bit 1, giving 9 and a previous value of 0.
  entry->flags = (entry->flags & ~mask) | (flags & mask);
  return previous;
}

}  // namespace

Menu* FindMenu(HMENU handle) { return Menus().Find(handle); }

// A command found nowhere in the menu counts as not disabled, so TranslateAcceleratorA still sends
// it.
bool MenuCommandDisabled(HMENU menu, UINT command) {
  const MenuItem* item = FindItem(menu, command, MF_BYCOMMAND);
  return item && !item->IsEnabled();
}

// A menu and its pop-ups from their resource items.
HMENU BuildMenu(const MenuItemResource* items, size_t count) {
  auto menu = std::make_unique<Menu>();
  for (size_t i = 0; i < count; ++i) {
    const MenuItemResource& source = items[i];
    MenuItem item;
    item.text = source.text ? source.text : "";
    item.id = source.id;
    item.flags = source.flags & (MF_POPUP | MF_SEPARATOR | kStateFlags);
    // The text was replaced with "" above because std::string cannot be built from null; here the
    // missing text also marks the item as a separator.
    if (!source.text) item.flags |= MF_SEPARATOR;
    // The pop-up gets its own table entry first, and the parent stores only its handle.
    if (item.flags & MF_POPUP) item.submenu = BuildMenu(source.items, source.itemCount);
    menu->items.push_back(std::move(item));
  }
  return Menus().Add(std::move(menu));
}

}  // namespace platform::user

using namespace platform::user;

// A menu's pop-ups go with it.
BOOL WINAPI DestroyMenu(HMENU hMenu) {
  Menu* menu = FindMenu(hMenu);
  if (!menu) return FALSE;
  // The items are moved out before the menu leaves the table, so their submenu handles outlive it;
  // menu is not used after Remove.
  std::vector<MenuItem> items = std::move(menu->items);
  Menus().Remove(hMenu);
  for (const MenuItem& item : items) {
    if (item.IsPopup()) DestroyMenu(item.submenu);
  }
  return TRUE;
}

HMENU WINAPI GetSubMenu(HMENU hMenu, int nPos) {
  Menu* menu = FindMenu(hMenu);
  // The sign is tested before the cast, so the unsigned comparison sees only non-negative
  // positions.
  if (!menu || nPos < 0 || static_cast<size_t>(nPos) >= menu->items.size()) return nullptr;
  const MenuItem& item = menu->items[static_cast<size_t>(nPos)];
  return item.IsPopup() ? item.submenu : nullptr;
}

int WINAPI GetMenuItemCount(HMENU hMenu) {
  Menu* menu = FindMenu(hMenu);
  return menu ? static_cast<int>(menu->items.size()) : -1;
}

UINT WINAPI GetMenuItemID(HMENU hMenu, int nPos) {
  Menu* menu = FindMenu(hMenu);
  if (!menu || nPos < 0 || static_cast<size_t>(nPos) >= menu->items.size()) return kNotFound;
  const MenuItem& item = menu->items[static_cast<size_t>(nPos)];
  // Pop-ups answer with the same 0xFFFFFFFF as a bad position.
  return item.IsPopup() ? kNotFound : item.id;
}

UINT WINAPI EnableMenuItem(HMENU hMenu, UINT uIDEnableItem, UINT uEnable) {
  return ChangeState(hMenu, uIDEnableItem, uEnable, MF_GRAYED | MF_DISABLED);
}

DWORD WINAPI CheckMenuItem(HMENU hMenu, UINT uIDCheckItem, UINT uCheck) {
  return ChangeState(hMenu, uIDCheckItem, uCheck, MF_CHECKED);
}
