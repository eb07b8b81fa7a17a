// The backend windows, by HWND and by the window system's id.
#pragma once

#include <SDL.h>
#include <windows.h>

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "display.h"
#include "pending_changes.h"

namespace platform::display {

struct BackendWindow {
  HWND handle = nullptr;
  uint32_t id = 0;  // the window system's
  // The surface the platform draws into (0x00RRGGBB, top-down, pitch 4 * width).
  std::vector<uint32_t> pixels;
  int width = 0;
  int height = 0;
  int clientTop = 0;  // rows of the menu strip above the client area
  // Geometry changes the platform asked for whose window-system events are still to come.
  PendingChanges pendingSizes;
  PendingChanges pendingMoves;
  bool minimized = false;
  bool decorated = true;  // as asked of the window system (some keep no record of their own)
  int frameTop = 0;       // the window manager's frame, as last seen around the windowed window
  int frameLeft = 0;
  DWORD managerRestoresSince = 0;  // timeGetTime when left fullscreen to a framing window manager
  bool focused = false;
  long deactivations = 0;  // times minimised or unfocused, so a loss between two looks is seen
  bool modeFullscreen = false;     // SetWindowFullscreen with a display mode
  bool desktopFullscreen = false;  // a borderless window covering a display
  SDL_Rect windowedBounds{};       // where a mode-fullscreen window goes back to
  int headlessModeDisplay = -1;    // the headless display whose mode the window set
  int iconWidth = 0;  // of the icon last handed to the window system
  int iconHeight = 0;
  SDL_Cursor* deviceCursor = nullptr;
  bool deviceCursorShown = false;
  // The presented frame not yet written into `pixels` (see PresentFrameLater).
  FrameWriter frameInFlight;
  bool frameInFlightReplaceable = false;  // a second step of PresentFrameInTwoSteps
  // The client area as last presented, kept only while a screenshot is asked for.
  std::vector<uint32_t> lastFrame;
  int lastFrameWidth = 0;
  int lastFrameHeight = 0;
  long presentedFrames = 0;
  uint64_t creationOrder = 0;
};

BackendWindow* FindWindow(HWND window);
BackendWindow* FindWindowById(uint32_t id);
BackendWindow* AddWindow(HWND window);
void RemoveWindow(HWND window);
// The earliest created window still alive: the one the runtime knobs watch.
BackendWindow* MainWindow();
std::vector<BackendWindow*> AllWindows();

// Minimised and focus state; each change to minimised, and each loss of the focus, counts as
// a deactivation.
void SetMinimized(BackendWindow* window, bool minimized);
void SetFocused(BackendWindow* window, bool focused);

// Resizes the platform surface, keeping what fits and filling the rest white; without the memory
// for it the surface becomes empty (0 x 0) until the next size change.
void ResizeSurface(BackendWindow* window, int width, int height);
// Writes the frame in flight into the surface, shows it and keeps it for the screenshot knob.
void FinishFrameInFlight(BackendWindow* window);
// Notes the frame a window manager puts around a decorated window, as the window system knows it now, while
// the window is neither fullscreen nor frameless.
void RememberFrame(BackendWindow* window);
// A window manager frames the window (it was seen with a frame while windowed).
bool FramedByManager(const BackendWindow& window);
// True while a window manager puts the window back at this windowed place after fullscreen (for
// the settling time of a change): asking for it too would race it.
bool ManagerRestoresPlace(const BackendWindow& window, int x, int y);
// Finishes the frame in flight, then shows the platform surface in the window-system window;
// nothing is shown when headless.
void ShowSurface(BackendWindow* window);

}  // namespace platform::display
