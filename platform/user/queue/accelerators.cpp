// LoadAcceleratorsA, TranslateAcceleratorA, DestroyAcceleratorTable.
#include <windows.h>

#include <vector>

#include "windows/handle_table.h"
#include "menus/menu_table.h"
#include "resource_lookup/resource_table.h"

namespace platform::user {
namespace {

struct AcceleratorTable {
  std::vector<ACCEL> entries;
};

HandleTable<AcceleratorTable, HACCEL>& Tables() {
  static HandleTable<AcceleratorTable, HACCEL> tables;
  return tables;
}

bool Down(int vk) { return GetKeyState(vk) < 0; }

// Virtual-key entries match key-down messages with exactly the entry's Shift, Ctrl and Alt;
// character entries match character messages (Alt for WM_SYSCHAR).
bool Matches(const ACCEL& entry, const MSG& message) {
  bool alt = (message.lParam & (1 << 29)) != 0;
  if (entry.fVirt & FVIRTKEY) {
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
    return entry.key == message.wParam && ((entry.fVirt & FSHIFT) != 0) == Down(VK_SHIFT) &&
           ((entry.fVirt & FCONTROL) != 0) == Down(VK_CONTROL) && ((entry.fVirt & FALT) != 0) == alt;
  }
  if (message.message != WM_CHAR && message.message != WM_SYSCHAR) return false;
  return entry.key == message.wParam && ((entry.fVirt & FALT) != 0) == alt;
}

}  // namespace

}  // namespace platform::user

using namespace platform::user;

HACCEL WINAPI LoadAcceleratorsA(HINSTANCE hInstance, LPCSTR lpTableName) {
  const AcceleratorResource* resource = FindAcceleratorResource(hInstance, lpTableName);
  if (!resource) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  auto table = std::make_unique<AcceleratorTable>();
  table->entries.assign(resource->entries, resource->entries + resource->count);
  return Tables().Add(std::move(table));
}

// The command goes to the window as WM_COMMAND with 1 in the high word of wParam, unless the
// window's menu shows it greyed.
int WINAPI TranslateAcceleratorA(HWND hWnd, HACCEL hAccTable, LPMSG lpMsg) {
  AcceleratorTable* table = Tables().Find(hAccTable);
  if (!table || !lpMsg || !IsWindow(hWnd)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  for (const ACCEL& entry : table->entries) {
    if (!Matches(entry, *lpMsg)) continue;
    if (MenuCommandDisabled(GetMenu(hWnd), entry.cmd)) return 0;
    SendMessageA(hWnd, WM_COMMAND, static_cast<WPARAM>(MAKELONG(entry.cmd, 1)), 0);
    return 1;
  }
  return 0;
}

BOOL WINAPI DestroyAcceleratorTable(HACCEL hAccel) { return Tables().Remove(hAccel) ? TRUE : FALSE; }
