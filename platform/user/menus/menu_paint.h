// Drawing menus in the classic grey look: the bar on the window's strip (the open title
// sunken, a title chosen from the keyboard raised), a pop-up's face, items, separators,
// check marks, the highlighted item.
#pragma once

#include <windows.h>

#include "menus/menu_metrics.h"

namespace platform::user {

enum class BarTitleState { Plain, Raised, Sunken };

// selected: the bar item drawn in titleState, or -1.
void PaintMenuBar(HWND window, const Menu* menu, int selected, BarTitleState titleState);
void PaintPopup(HDC dc, const Menu& menu, const PopupLayout& layout, int hot);

}  // namespace platform::user
