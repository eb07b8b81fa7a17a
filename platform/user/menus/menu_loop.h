// The modal menu loop of a window's menu bar: a nested message loop that owns the keyboard
// and the mouse until an item is chosen or the menu is cancelled. The window gets
// WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP and WM_MENUSELECT as the user moves,
// WM_ENTERIDLE when the loop waits, WM_EXITMENULOOP at the end, and then (posted) WM_COMMAND
// with the chosen item's id.
#pragma once

#include <windows.h>

#include "menus/menu_paint.h"
#include "menus/menu_popup_window.h"

namespace platform::user {

struct MenuLoopStart {
  int barItem = 0;
  bool open = false;      // open the item's pop-up at once
  bool hotFirst = false;  // highlight the pop-up's first item (keyboard)
};

void RunMenuLoop(HWND owner, HMENU bar, MenuLoopStart start);
// The bar title selected while the window's menu loop runs; false when none runs for it.
bool TrackedBarTitle(HWND owner, int* item, BarTitleState* state);
// The open pop-up showing this menu, or null.
HWND OpenPopupOf(HMENU menu, const PopupView** view);

}  // namespace platform::user
