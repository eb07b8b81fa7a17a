// The window-system backend as the rest of the platform sees it (internal; the system never
// includes this). Windows are identified by their HWND; displays by index, 0 being primary.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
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

// A presented frame whose pixels are still on their way (a read-back in flight). `write` puts
// them into the client area's rows as they are when it is called (its size may have changed
// since). The backend counts the frame at once and calls `write` once, when the frame is first
// needed: before anything reads, draws into or shows the surface, before the window's next
// frame, when the program waits for input, when the window goes, or at FinishFrame. Then it
// shows the frame (not when headless) and keeps it if a screenshot is asked for. False for a
// stale handle.
using FrameWriter = std::function<void(const PixelSurface& client)>;
bool PresentFrameLater(HWND window, FrameWriter write);
// A frame that `read` puts into the client rows now but whose pixels still want a last pass,
// `finish`. Headless, the finish is the frame in flight, as PresentFrameLater's writer (counted
// at once, called when the frame is first needed), and a frame whose finish is still to come when
// the next such frame arrives is replaced unfinished, as nothing can have seen it; elsewhere the
// frame is finished and shown at once. False for a stale handle.
bool PresentFrameInTwoSteps(HWND window, const FrameWriter& read, FrameWriter finish);
// Writes and shows the window's frame in flight now, if it has one.
void FinishFrame(HWND window);
// Copies a frame (rows of 32-bit 0x00RRGGBB, top-down) into the window's client area now, as
// PresentFrameLater with a writer called at once. False for a stale handle or bad sizes.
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
