// The window-system backend as the rest of the platform sees it (internal; the system never
// includes this). Windows are identified by their HWND; displays by index, 0 being primary.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform::display {

// 32-bit pixels, 0x00RRGGBB (B in the lowest byte, as a DIB section or D3DFMT_X8R8G8B8),
// rows top-down, pitch in bytes.
struct PixelSurface {
  uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
};

struct DisplayMode {
  int width = 0;
  int height = 0;
  int refreshRate = 0;  // Hz; 0 when the display does not say
  int bitsPerPixel = 32;
};

// ---- displays (Direct3D adapters) ---------------------------------------------------------
int DisplayCount();
std::string DisplayName(int display);
std::vector<DisplayMode> DisplayModes(int display);
bool CurrentDisplayMode(int display, DisplayMode* mode);
bool IsHeadless();

// ---- window surfaces (GDI draws here; Present writes here) --------------------------------
// The window's whole surface (menu strip on top, then the client area); null pixels for a
// stale handle. clientTop is the first row of the client area.
bool LockWindowSurface(HWND window, PixelSurface* surface, int* clientTop);
// Shows what was drawn since the lock.
void UnlockWindowSurface(HWND window);
// The size of the window's client area (0 when it has none); false for a stale handle.
bool WindowClientSize(HWND window, int* width, int* height);

// Copies a frame (rows of 32-bit 0x00RRGGBB, top-down) into the window's client area and
// shows it; counts the presented frame and keeps it for the screenshot knob. False for a
// stale handle.
bool PresentFrame(HWND window, const void* pixels, int width, int height, int pitch);

// ---- fullscreen, focus and the device cursor ----------------------------------------------
// Takes the window fullscreen on a display in the given mode (null mode: the desktop mode),
// or back to windowed when display is -1.
bool SetWindowFullscreen(HWND window, int display, const DisplayMode* mode);
bool IsWindowMinimized(HWND window);
bool WindowHasFocus(HWND window);
// How often the window was minimised or lost the focus since it was made.
long WindowDeactivations(HWND window);
// A 32-bit ARGB cursor image (rows top-down) with its hot spot; shown over the window.
bool SetCursorImage(HWND window, const uint32_t* argb, int width, int height, int hotX, int hotY);
void ShowCursorImage(HWND window, bool show);

}  // namespace platform::display
