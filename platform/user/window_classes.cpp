// RegisterClassA, UnregisterClassA, GetClassLongA: the process's class table.
#include "window_classes.h"

#include <strings.h>

#include <cstdint>
#include <vector>

#include "window_table.h"

namespace platform::user {
namespace {

constexpr ATOM kFirstAtom = 0xC000;

std::vector<std::shared_ptr<const WindowClass>>& Classes() {
  // Created on the first call, so the list exists even if a class is registered during static
  // initialisation.
  static std::vector<std::shared_ptr<const WindowClass>> classes;
  return classes;
}

ATOM nextAtom = kFirstAtom;

}  // namespace

std::shared_ptr<const WindowClass> FindClass(LPCSTR name) {
  // Null has to be refused first, since IS_INTRESOURCE also holds for it and it would be taken for
  // atom 0.
  if (!name) return nullptr;
  for (const auto& windowClass : Classes()) {
    // A value below 0x10000 is an atom and must not reach strcasecmp, which would read it as an
    // address.
    if (IS_INTRESOURCE(name) ? windowClass->atom == reinterpret_cast<uintptr_t>(name)
                             : strcasecmp(windowClass->name.c_str(), name) == 0) {
      return windowClass;
    }
  }
  return nullptr;
}

}  // namespace platform::user

using platform::user::Classes;
using platform::user::FindClass;

ATOM WINAPI RegisterClassA(const WNDCLASSA* lpWndClass) {
  // A new class needs a string name, because the atom is assigned here. The extra bytes per window
  // may be 0 to 40.
  if (!lpWndClass || !lpWndClass->lpszClassName || IS_INTRESOURCE(lpWndClass->lpszClassName) ||
      lpWndClass->cbWndExtra < 0 || lpWndClass->cbWndExtra > 40 || lpWndClass->cbClsExtra < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // FindClass ignores case, so "EDIT" is refused while "Edit" is registered.
  if (FindClass(lpWndClass->lpszClassName)) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  // Filled in here and then shared as const, so windows that hold the record can rely on its
  // fields staying the same.
  auto windowClass = std::make_shared<platform::user::WindowClass>();
  windowClass->name = lpWndClass->lpszClassName;
  windowClass->atom = platform::user::nextAtom++;
  windowClass->style = lpWndClass->style;
  windowClass->procedure = lpWndClass->lpfnWndProc;
  windowClass->windowExtraBytes = lpWndClass->cbWndExtra;
  windowClass->instance = lpWndClass->hInstance;
  windowClass->icon = lpWndClass->hIcon;
  windowClass->cursor = lpWndClass->hCursor;
  windowClass->background = lpWndClass->hbrBackground;
  // The name is copied only when it is text; an integer id is no readable address.
  if (lpWndClass->lpszMenuName && !IS_INTRESOURCE(lpWndClass->lpszMenuName)) {
    windowClass->menuName = lpWndClass->lpszMenuName;
  }
  Classes().push_back(windowClass);
  return windowClass->atom;
}

BOOL WINAPI UnregisterClassA(LPCSTR lpClassName, HINSTANCE) {
  // Holding the pointer in found keeps the record alive while its entry is erased from the list.
  auto found = FindClass(lpClassName);
  if (!found) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  // Live windows keep their class record; the name is free for a new registration.
  std::erase(Classes(), found);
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
      // 0 can also be a real answer, such as a class without a cursor, so the last error is what
      // marks a bad index.
      SetLastError(ERROR_INVALID_INDEX);
      return 0;
  }
}

// A handle that does not fit in 32 bits is refused rather than truncated into another value.
DWORD WINAPI GetClassLongA(HWND hWnd, int nIndex) {
  ULONG_PTR value = GetClassLongPtrA(hWnd, nIndex);
  // For example, 0x100000005 would be cut down to 5. A failed lookup arrives as 0, passes this
  // test and keeps the error already set.
  if (value > 0xFFFFFFFFu) {
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  return static_cast<DWORD>(value);
}
