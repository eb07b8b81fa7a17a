// The window system under the backend: SDL on a display server (a module opened at run time,
// see sdl/), or the headless one of this folder, which needs no library at all. Both speak
// SDL's structures (window flags, rectangles, display modes, events), which the backend reads;
// windows are named by id.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform::display {

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  virtual bool Headless() const = 0;

  // ---- windows ----------------------------------------------------------------------------
  // SDL_WINDOW_SHOWN or SDL_WINDOW_HIDDEN, with SDL_WINDOW_BORDERLESS and SDL_WINDOW_RESIZABLE;
  // 0 when it cannot be made.
  virtual uint32_t OpenWindow(const std::string& title, int x, int y, int width, int height,
                                uint32_t flags) = 0;
  virtual void CloseWindow(uint32_t window) = 0;
  virtual void SetTitle(uint32_t window, const std::string& title) = 0;
  virtual void GetPosition(uint32_t window, int* x, int* y) = 0;
  virtual void SetPosition(uint32_t window, int x, int y) = 0;
  virtual void GetSize(uint32_t window, int* width, int* height) = 0;
  // A new size is reported back as SDL_WINDOWEVENT_SIZE_CHANGED.
  virtual void SetSize(uint32_t window, int width, int height) = 0;
  virtual uint32_t Flags(uint32_t window) = 0;
  // Shown without activation, the window leaves the keyboard focus where it was.
  virtual void Show(uint32_t window, bool activate) = 0;
  virtual void Hide(uint32_t window) = 0;
  virtual void Minimize(uint32_t window) = 0;
  virtual void Maximize(uint32_t window) = 0;
  virtual void Restore(uint32_t window) = 0;
  virtual void Raise(uint32_t window) = 0;
  virtual void TakeInputFocus(uint32_t window) = 0;
  // SDL_WINDOW_FULLSCREEN (in the window's display mode), SDL_WINDOW_FULLSCREEN_DESKTOP or 0.
  virtual bool SetFullscreen(uint32_t window, uint32_t fullscreen) = 0;
  virtual bool SetDisplayMode(uint32_t window, const SDL_DisplayMode& mode) = 0;
  virtual void SetBordered(uint32_t window, bool bordered) = 0;
  virtual void SetResizable(uint32_t window, bool resizable) = 0;
  virtual void SetAlwaysOnTop(uint32_t window, bool onTop) = 0;
  virtual void SetMinimumSize(uint32_t window, int width, int height) = 0;
  // A 32-bit ARGB image, rows top-down.
  virtual bool SetIcon(uint32_t window, const uint32_t* argb, int width, int height) = 0;
  // Keeps the pointer within a rectangle of the window; null releases it.
  virtual void ConfinePointer(uint32_t window, const SDL_Rect* rect) = 0;
  // The frame a window manager puts around the window; false when there is none to tell.
  virtual bool FrameSize(uint32_t window, int* top, int* left, int* bottom, int* right) = 0;
  virtual int DisplayOf(uint32_t window) = 0;
  // Shows rows of 0x00RRGGBB pixels (pitch 4 * width) from the window's top-left corner.
  virtual void ShowPixels(uint32_t window, const uint32_t* pixels, int width, int height) = 0;

  // ---- the pointer --------------------------------------------------------------------------
  // A 32-bit ARGB cursor image; null when the window system has no pointer to draw.
  virtual SDL_Cursor* CreateCursor(const uint32_t* argb, int width, int height, int hotX, int hotY) = 0;
  virtual void FreeCursor(SDL_Cursor* cursor) = 0;
  // The cursor image over every window (null: the system arrow), or no pointer at all.
  virtual void UseCursor(SDL_Cursor* cursor, bool shown) = 0;
  virtual void WarpPointer(int x, int y) = 0;

  // ---- displays -----------------------------------------------------------------------------
  virtual int DisplayCount() = 0;
  virtual std::string DisplayName(int display) = 0;
  virtual std::vector<SDL_DisplayMode> DisplayModes(int display) = 0;
  virtual bool DesktopMode(int display, SDL_DisplayMode* mode) = 0;
  virtual bool DisplayBounds(int display, SDL_Rect* bounds) = 0;
  virtual bool ClosestMode(int display, const SDL_DisplayMode& wanted, SDL_DisplayMode* chosen) = 0;

  // ---- events -------------------------------------------------------------------------------
  virtual bool PollEvent(SDL_Event* event) = 0;
  virtual bool PushEvent(const SDL_Event& event) = 0;
  virtual void PumpEvents() = 0;
  // Returns when input may have come, `alsoWatch` (a descriptor, or -1) is readable, or
  // timeoutMs passed.
  virtual void AwaitInput(int alsoWatch, int timeoutMs) = 0;

  // For tests: an X event sent to a window id the server has just destroyed, and the server's
  // answer awaited. False without an X connection.
  virtual bool SendEventToDestroyedX11Window() = 0;
};

}  // namespace platform::display
