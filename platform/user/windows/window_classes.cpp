// RegisterClassA, UnregisterClassA, GetClassLongA: the process's class table. The system
// classes are made with the table; a name is looked up among the program's classes first, so a
// program may register a class under a system class's name, as on Windows.
#include "windows/window_classes.h"

#include <strings.h>

#include <cstdint>
#include <cstdlib>

#include "windows/window_table.h"

namespace platform::user {
namespace {

constexpr ATOM kFirstAtom = 0xC000;
using ClassList = std::vector<std::shared_ptr<const WindowClass>>;

struct ClassTable {
  ClassList program;
  ClassList system;
  ATOM nextAtom = kFirstAtom;
};

std::shared_ptr<const WindowClass> MakeClass(const WNDCLASSA& description, ATOM atom) {
  auto windowClass = std::make_shared<WindowClass>();
  windowClass->name = description.lpszClassName;
  windowClass->atom = atom;
  windowClass->style = description.style;
  windowClass->procedure = description.lpfnWndProc;
  windowClass->windowExtraBytes = description.cbWndExtra;
  windowClass->instance = description.hInstance;
  windowClass->icon = description.hIcon;
  windowClass->cursor = description.hCursor;
  windowClass->background = description.hbrBackground;
  if (description.lpszMenuName && !IS_INTRESOURCE(description.lpszMenuName)) {
    windowClass->menuName = description.lpszMenuName;
  }
  return windowClass;
}

ClassTable MakeTable() {
  ClassTable table;
  for (const WNDCLASSA& description : SystemClassDescriptions()) {
    // "#32770" and its kin name their integer atom.
    const char* name = description.lpszClassName;
    ATOM atom = name[0] == '#' ? static_cast<ATOM>(std::strtoul(name + 1, nullptr, 10)) : table.nextAtom++;
    table.system.push_back(MakeClass(description, atom));
  }
  return table;
}

ClassTable& Table() {
  static ClassTable table = MakeTable();
  return table;
}

std::shared_ptr<const WindowClass> FindIn(const ClassList& classes, LPCSTR name) {
  for (const auto& windowClass : classes) {
    if (IS_INTRESOURCE(name) ? windowClass->atom == reinterpret_cast<uintptr_t>(name)
                             : strcasecmp(windowClass->name.c_str(), name) == 0) {
      return windowClass;
    }
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<const WindowClass> FindClass(LPCSTR name) {
  if (!name) return nullptr;
  auto found = FindIn(Table().program, name);
  return found ? found : FindIn(Table().system, name);
}

}  // namespace platform::user

using platform::user::FindClass;

ATOM WINAPI RegisterClassA(const WNDCLASSA* lpWndClass) {
  if (!lpWndClass || !lpWndClass->lpszClassName || IS_INTRESOURCE(lpWndClass->lpszClassName) ||
      lpWndClass->cbWndExtra < 0 || lpWndClass->cbWndExtra > 40 || lpWndClass->cbClsExtra < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  auto& table = platform::user::Table();
  if (platform::user::FindIn(table.program, lpWndClass->lpszClassName)) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  table.program.push_back(platform::user::MakeClass(*lpWndClass, table.nextAtom++));
  return table.program.back()->atom;
}

// Only the program's own classes; the system's stay.
BOOL WINAPI UnregisterClassA(LPCSTR lpClassName, HINSTANCE) {
  auto& table = platform::user::Table();
  auto found = lpClassName ? platform::user::FindIn(table.program, lpClassName) : nullptr;
  if (!found) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  // Live windows keep their class record; the name is free for a new registration.
  std::erase(table.program, found);
  return TRUE;
}

ULONG_PTR WINAPI GetClassLongPtrA(HWND hWnd, int nIndex) {
  platform::user::Window* window = platform::user::LookUpWindow(hWnd);
  if (!window) return 0;
  const auto& windowClass = *window->windowClass;
  switch (nIndex) {
    case GCLP_HCURSOR: return reinterpret_cast<ULONG_PTR>(windowClass.cursor);
    case GCLP_HICON: return reinterpret_cast<ULONG_PTR>(windowClass.icon);
    case GCL_HBRBACKGROUND: return reinterpret_cast<ULONG_PTR>(windowClass.background);
    case GCL_STYLE: return windowClass.style;
    default:
      SetLastError(ERROR_INVALID_INDEX);
      return 0;
  }
}

// A handle that does not fit in 32 bits is refused rather than truncated into another value.
DWORD WINAPI GetClassLongA(HWND hWnd, int nIndex) {
  ULONG_PTR value = GetClassLongPtrA(hWnd, nIndex);
  if (value > 0xFFFFFFFFu) {
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  return static_cast<DWORD>(value);
}
