// Test-only: window-system events injected as the window system would deliver them (through
// the backend's event queue, so they take the same path as real input), and window pixels.
// Coordinates are client coordinates of the window.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace platform::testing {

bool InjectKey(HWND window, int vk, bool down);
bool InjectMouseMove(HWND window, int x, int y);
// button: VK_LBUTTON, VK_RBUTTON or VK_MBUTTON.
bool InjectMouseButton(HWND window, int button, bool down, int x, int y);
// The user drags the frame until the client area has this size.
bool InjectResize(HWND window, int clientWidth, int clientHeight);
// The user moves the window so that its surface starts at this screen point.
bool InjectMove(HWND window, int x, int y);
bool InjectMinimize(HWND window);
bool InjectMaximize(HWND window);
bool InjectRestore(HWND window);
bool InjectFocus(HWND window, bool gained);
bool InjectExpose(HWND window);
// The window manager's close button.
bool InjectClose(HWND window);

// An X event sent to a window id the server has just destroyed, as a late wake-up would be,
// and the server's answer awaited: a BadWindow error. False when the backend has no X
// connection (headless, or no window open).
bool SendEventToDestroyedX11Window();

struct WindowPixels {
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, rows top-down, the whole surface
  int width = 0;
  int height = 0;
  int clientTop = 0;  // first row of the client area
};
bool ReadWindowPixels(HWND window, WindowPixels* out);

// The window as the backend has it (the window system's record, not platform/user's; decoration is what
// the backend asked for, since not every window system keeps a record of it).
struct BackendWindowState {
  bool visible = false;
  bool decorated = false;
  bool fullscreen = false;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int iconWidth = 0;  // the window's icon, 0 x 0 when it has none
  int iconHeight = 0;
};
bool ReadBackendWindowState(HWND window, BackendWindowState* out);

}  // namespace platform::testing
