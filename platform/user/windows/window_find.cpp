// FindWindowA: a top-level window by class (name or atom) and title; either may be null.
#include <windows.h>

#include "windows/window_classes.h"
#include "windows/window_table.h"

using namespace platform::user;

HWND WINAPI FindWindowA(LPCSTR lpClassName, LPCSTR lpWindowName) {
  std::shared_ptr<const WindowClass> wanted;
  if (lpClassName) {
    wanted = FindClass(lpClassName);
    if (!wanted) return nullptr;
  }
  for (HWND handle : TopLevelWindows()) {
    Window* window = LookUpWindow(handle);
    if (!window || window->destroying) continue;
    if (wanted && window->windowClass != wanted) continue;
    if (lpWindowName && window->title != lpWindowName) continue;
    return handle;
  }
  return nullptr;
}
