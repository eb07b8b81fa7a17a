// Windows and their handles. A handle carries its slot's generation, so a handle that outlives
// its window is refused instead of reaching another window that reused the slot.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "windows/window_classes.h"

namespace platform::user {

enum class ShowState { Normal, Minimized, Maximized };

struct Window {
  HWND handle = nullptr;
  std::shared_ptr<const WindowClass> windowClass;
  WNDPROC procedure = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  std::string title;
  HWND parent = nullptr;
  HMENU menu = nullptr;  // top-level windows; a child's creation menu is its id
  LONG_PTR id = 0;
  LONG_PTR userData = 0;
  HINSTANCE instance = nullptr;
  // Top-level: the surface (menu strip and client area) in screen coordinates.
  // Child: its area in the parent's client coordinates.
  RECT rect{};
  RECT normalRect{};  // the restored bounds while minimised or maximised
  ShowState state = ShowState::Normal;
  bool destroying = false;
  bool updatePending = false;
  bool erasePending = false;
  RECT updateRect{};  // client coordinates
  std::vector<HWND> children;
  std::vector<uint8_t> extraBytes;
};

// The live window of a handle, or null (and ERROR_INVALID_WINDOW_HANDLE) for a stale one.
Window* LookUpWindow(HWND handle);
HWND AddWindow(std::unique_ptr<Window> window);
void RemoveWindow(HWND handle);
std::vector<HWND> TopLevelWindows();

inline bool IsTopLevel(const Window& window) { return (window.style & WS_CHILD) == 0; }

}  // namespace platform::user
