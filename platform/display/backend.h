// The window-system backend as platform/user drives it (internal): window creation and
// placement, backend events already turned into virtual keys, the pointer and the system
// cursor. The pixel, display and Direct3D side is in display.h.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace platform::display {

// Geometry of a backend window: the area the platform draws (menu strip plus client area),
// in screen coordinates. The window manager adds its own caption and borders around it.
struct WindowGeometry {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool decorated = true;  // caption and borders by the window manager
  bool resizable = true;  // a sizing frame
};

bool CreateBackendWindow(HWND window, const std::string& title, const WindowGeometry& geometry,
                         bool visible);
void DestroyBackendWindow(HWND window);
void SetBackendWindowTitle(HWND window, const std::string& title);
// Moves, sizes and decorates the window. A borderless window that covers a whole display goes
// fullscreen on that display (without a mode change); any other geometry leaves it.
void ConfigureBackendWindow(HWND window, const WindowGeometry& geometry);
// A window shown without activation (a drop-down list, a menu) leaves the keyboard focus
// where it was.
void ShowBackendWindow(HWND window, bool show, bool activate);
void MinimizeBackendWindow(HWND window);
void MaximizeBackendWindow(HWND window);
void RestoreBackendWindow(HWND window);
void FocusBackendWindow(HWND window);
// Gives the window the window system's keyboard focus itself, where no window manager would.
void TakeKeyboardFocus(HWND window);
void SetBackendAlwaysOnTop(HWND window, bool onTop);
// Rows of the surface above the client area (the menu strip).
void SetBackendClientTop(HWND window, int rows);
void SetBackendMinimumSize(HWND window, int width, int height);
// A 32-bit ARGB image, rows top-down.
bool SetBackendWindowIcon(HWND window, const uint32_t* argb, int width, int height);
// The display's area in screen coordinates.
bool DisplayBounds(int display, RECT* bounds);
// The display holding the centre of the main window (the earliest created still open); 0, the
// primary display, when there is none.
int MainWindowDisplay();

// The pointer, in screen coordinates.
POINT CursorPosition();
void WarpCursor(int x, int y);
// Confines the pointer to a screen rectangle; null releases it.
void ConfineCursor(const RECT* screenRect);
// The system arrow over every window, or no pointer at all.
void ShowSystemCursor(bool show);

}  // namespace platform::display
