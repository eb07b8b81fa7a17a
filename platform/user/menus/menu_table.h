// Menus behind HMENU handles: a menu is a list of items (commands, separators, pop-ups that own
// a menu of their own). Handles are generation-checked, so a destroyed menu's handle is refused.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

namespace platform::user {

struct MenuItem {
  std::string text;        // "label\taccelerator", '&' before the mnemonic
  UINT id = 0;             // command id; 0 for separators and pop-ups
  UINT flags = 0;          // MF_SEPARATOR, MF_POPUP, MF_GRAYED, MF_DISABLED, MF_CHECKED
  HMENU submenu = nullptr; // a pop-up's items

  bool IsSeparator() const { return (flags & MF_SEPARATOR) != 0; }
  bool IsPopup() const { return (flags & MF_POPUP) != 0 && submenu; }
  bool IsEnabled() const { return (flags & (MF_GRAYED | MF_DISABLED)) == 0; }
};

struct Menu {
  std::vector<MenuItem> items;
};

// The live menu of a handle, or null.
Menu* FindMenu(HMENU handle);

struct MenuItemResource;
// A new menu (and its pop-ups) holding these resource items.
HMENU BuildMenu(const MenuItemResource* items, size_t count);
// True when some item of the menu or its pop-ups carries this command and is greyed or disabled.
bool MenuCommandDisabled(HMENU menu, UINT command);

}  // namespace platform::user
