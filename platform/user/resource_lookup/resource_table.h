// The program's resources as the resource compiler emits them (C++ tables compiled into the
// program), and their lookup by type and id. Menus, accelerator tables and dialog templates
// are plain data here; the menu, accelerator and dialog code builds its objects from them.
#pragma once

#include <windows.h>

#include <cstddef>

namespace platform::user {

struct MenuItemResource {
  const char* text;  // null for a separator
  UINT id;           // command id; 0 for pop-ups and separators
  UINT flags;        // MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_CHECKED, MF_MENUBREAK, ...
  const MenuItemResource* items;  // a pop-up's items
  size_t itemCount;
};

struct MenuResource {
  const MenuItemResource* items;
  size_t itemCount;
};

struct AcceleratorResource {
  const ACCEL* entries;
  size_t count;
};

// Positions and sizes in dialog units. Styles include WS_CHILD | WS_VISIBLE and the defaults
// of the statement that made the control.
struct DialogControlResource {
  const char* className;  // "BUTTON", "STATIC", "COMBOBOX", ... or CONTROL's class as written
  const char* text;
  int id;
  DWORD style;
  DWORD exStyle;
  short x, y, cx, cy;
};

struct DialogResource {
  DWORD style;
  DWORD exStyle;
  short x, y, cx, cy;
  const char* caption;
  const char* fontFace;  // null without a FONT statement
  WORD fontPointSize;
  WORD fontWeight;
  BYTE fontItalic;
  const DialogControlResource* controls;  // in tab order
  size_t controlCount;
};

// An icon group: the bytes of the .ico file named in the script.
struct IconResource {
  const unsigned char* data;
  size_t size;
};

struct ResourceEntry {
  LPCSTR type;       // RT_GROUP_ICON, RT_MENU, RT_ACCELERATOR or RT_DIALOG
  WORD id;           // numeric name, or 0 when the resource is named by a string
  const char* name;  // string name, or null
  const void* data;  // the IconResource, MenuResource, AcceleratorResource or DialogResource
};

struct ResourceTable {
  const ResourceEntry* entries;
  size_t count;
};

// Called by the compiled script's static initialiser. Later tables are searched first.
bool RegisterResourceTable(const ResourceTable* table);

// The resource of the program's module (instance null or the module handle) by type and
// name (MAKEINTRESOURCE id, "#id" or a string, compared without case); null when missing.
const void* FindResourceData(HINSTANCE instance, LPCSTR type, LPCSTR name);

const IconResource* FindIconResource(HINSTANCE instance, LPCSTR name);
const MenuResource* FindMenuResource(HINSTANCE instance, LPCSTR name);
const AcceleratorResource* FindAcceleratorResource(HINSTANCE instance, LPCSTR name);
const DialogResource* FindDialogResource(HINSTANCE instance, LPCSTR name);

}  // namespace platform::user
