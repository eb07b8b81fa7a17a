// COMBOBOX in its drop-down list form (CBS_DROPDOWNLIST; never sorted): items with data, the
// selection, keyboard selection with the arrows, and a pop-up list (combo_list.h) opened by a
// click, F4 or Alt+Down. CBN_SELCHANGE goes to the parent only when the user changes the
// selection, never for CB_SETCURSEL.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace platform::user {

struct ComboItem {
  std::string text;
  LPARAM data = 0;
};

struct ComboState {
  std::vector<ComboItem> items;
  int selected = -1;
  HFONT font = nullptr;
  int dropHeight = 0;  // the creation height: the closed box and its open list
  HWND list = nullptr;  // the pop-up list while dropped
};

LRESULT CALLBACK ComboBoxProcedure(HWND combo, UINT message, WPARAM wParam, LPARAM lParam);
// The height of one item (and of the closed box's text line).
int ComboItemHeight(const ComboState& state);

}  // namespace platform::user
