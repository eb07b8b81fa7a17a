// A dialog ready to be made: its window and controls in pixels, with the font they use.
// Templates give dialog units; the dialog font's average character size turns them into pixels.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "resource_lookup/resource_table.h"

namespace platform::user {

struct ControlLayout {
  std::string className;
  std::string text;
  int id = 0;
  DWORD style = 0;
  DWORD exStyle = 0;
  RECT rect{};  // in the dialog's client area
};

struct DialogLayout {
  DWORD style = 0;
  DWORD exStyle = 0;
  RECT rect{};  // client area, in screen coordinates
  std::string caption;
  HFONT font = nullptr;  // owned by the dialog once it is made
  std::vector<ControlLayout> controls;
};

// The dialog font: the template's face and size, "MS Shell Dlg" 8 without a FONT statement.
HFONT CreateDialogFont(const char* face, int pointSize, int weight, bool italic);
// Horizontal and vertical base units of a font (the pixels of 4 and 8 dialog units).
SIZE DialogBaseUnits(HFONT font);
// Centred on the screen with DS_CENTER, else placed relative to the owner's client area.
DialogLayout LayOutDialog(const DialogResource& resource, HWND owner);
// Centres a rectangle of the given size on the primary display.
RECT CentredOnScreen(int width, int height);

}  // namespace platform::user
