// The combo box's pop-up list: a top-level pop-up window below the box (above it when the
// screen ends first), with a scroll bar when the items outnumber the rows. DropDownList runs
// a nested modal loop: the mouse tracks and picks an item (a click on it, or the press that
// opened the list dragged onto it and released), the arrows, Home, End and the page keys move,
// Enter, F4 and Alt+Up pick, Esc or a click elsewhere cancel.
#pragma once

#include <windows.h>

#include "controls/combo_box.h"

namespace platform::user {

inline constexpr char kComboListClass[] = "ComboLBox";

// The index picked, or -1 when the list was cancelled.
int DropDownList(HWND combo, ComboState& state);
LRESULT CALLBACK ComboListProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform::user
