// The backend windows, by HWND and by SDL window id.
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
  SDL_Window* sdl = nullptr;
  // The surface the platform draws into (0x00RRGGBB, top-down, pitch 4 * width).
  std::vector<uint32_t> pixels;
  int width = 0;
  int height = 0;
  int clientTop = 0;  // rows of the menu strip above the client area
  // Geometry changes the platform asked for whose SDL events are still to come.
  PendingChanges pendingSizes;
  PendingChanges pendingMoves;
  bool minimized = false;
  bool decorated = true;  // as asked of SDL (some drivers keep no record of their own)
  bool focused = false;
  long deactivations = 0;  // times minimised or unfocused, so a loss between two looks is seen
  bool modeFullscreen = false;     // SetWindowFullscreen with a display mode
  bool desktopFullscreen = false;  // a borderless window covering a display
  SDL_Rect windowedBounds{};       // where a mode-fullscreen window goes back to
  SDL_Cursor* deviceCursor = nullptr;
  bool deviceCursorShown = false;
  // The client area as last presented, for the screenshot knob.
  std::vector<uint32_t> lastFrame;
  int lastFrameWidth = 0;
  int lastFrameHeight = 0;
  long presentedFrames = 0;
  uint64_t creationOrder = 0;
};

BackendWindow* FindWindow(HWND window);
BackendWindow* FindWindowBySdlId(uint32_t id);
BackendWindow* AddWindow(HWND window);
void RemoveWindow(HWND window);
// The earliest created window still alive: the one the runtime knobs watch.
BackendWindow* MainWindow();
std::vector<BackendWindow*> AllWindows();

// Minimised and focus state; each change to minimised, and each loss of the focus, counts as
// a deactivation.
void SetMinimized(BackendWindow* window, bool minimized);
void SetFocused(BackendWindow* window, bool focused);

// Resizes the platform surface, keeping what fits and filling the rest white.
void ResizeSurface(BackendWindow* window, int width, int height);
// Copies the platform surface to the SDL window and shows it.
void ShowSurface(BackendWindow* window);

}  // namespace platform::display
