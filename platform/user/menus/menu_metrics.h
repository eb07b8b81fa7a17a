// Where menu items lie: the items of the menu bar along the strip, the items of a pop-up in
// its window, in the menu font. Rectangles of the bar are in the window's surface (the strip
// starts at row 0); those of a pop-up in the pop-up window's client area.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "menus/menu_table.h"

namespace platform::user {

constexpr int kPopupBorder = 3;        // raised edge and a pixel of face
constexpr int kPopupCheckSpace = 18;   // left of the labels: room for a check mark
constexpr int kPopupRightSpace = 18;   // right of the accelerator texts
constexpr int kAcceleratorGap = 20;    // between the longest label and the accelerators
constexpr int kSeparatorHeight = 9;
constexpr int kBarItemPadding = 7;     // either side of a bar item's label

struct MenuLabel {
  std::string label;        // with its '&'
  std::string accelerator;  // after the tab, right-aligned
};

MenuLabel SplitLabel(const std::string& text);
// The mnemonic of a label, lower case; 0 when it has none.
char Mnemonic(const std::string& text);
// The first item (not a separator) whose mnemonic is the key, in any case; -1 when none.
int FindMnemonicItem(const Menu* menu, char key);
HFONT MenuFont();

std::vector<RECT> BarItemRects(const Menu& menu, int barHeight);

struct PopupLayout {
  SIZE size{};
  std::vector<RECT> items;
  int acceleratorLeft = 0;  // where the accelerator column starts
};
PopupLayout LayOutPopup(const Menu& menu);

// The index of the rectangle holding the point, or -1.
int ItemAt(const std::vector<RECT>& rects, POINT point);

}  // namespace platform::user
