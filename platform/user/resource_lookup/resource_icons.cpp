// LoadIconA: icons from the program's resource table.
#include "icon.h"
#include "resource_lookup/resource_table.h"

using namespace platform::user;

// Each call makes a new icon from the resource; the window class keeps the one it is given.
HICON WINAPI LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName) {
  const IconResource* resource = FindIconResource(hInstance, lpIconName);
  if (resource == nullptr) return nullptr;
  return platform::gdi::CreateIconFromIcoFile(resource->data, resource->size);
}
