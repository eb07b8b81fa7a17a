// The window system on a display server, through SDL2. Built as a module of its own, opened only
// when a display server is used: Debian's SDL2 brings some fifty libraries (audio, X11, Wayland,
// D-Bus, systemd and more), which would all load at exec, and through whose symbols every later
// library (Mesa's driver among them) would be looked up.
#include "sdl_window_system.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "x11_connection.h"

namespace platform::display {
namespace {

class SdlSystem final : public WindowSystem {
 public:
  bool Headless() const override { return false; }

  uint32_t OpenWindow(const std::string& title, int x, int y, int width, int height, uint32_t flags) override {
    SDL_Window* window = SDL_CreateWindow(title.c_str(), x, y, width, height, flags);
    if (!window) return 0;
    const uint32_t id = SDL_GetWindowID(window);
    ids_.push_back(id);
    return id;
  }
  void CloseWindow(uint32_t id) override {
    SDL_DestroyWindow(Window(id));
    std::erase(ids_, id);
  }
  void SetTitle(uint32_t id, const std::string& title) override { SDL_SetWindowTitle(Window(id), title.c_str()); }
  void GetPosition(uint32_t id, int* x, int* y) override { SDL_GetWindowPosition(Window(id), x, y); }
  void SetPosition(uint32_t id, int x, int y) override { SDL_SetWindowPosition(Window(id), x, y); }
  void GetSize(uint32_t id, int* width, int* height) override { SDL_GetWindowSize(Window(id), width, height); }
  void SetSize(uint32_t id, int width, int height) override { SDL_SetWindowSize(Window(id), width, height); }
  uint32_t Flags(uint32_t id) override { return SDL_GetWindowFlags(Window(id)); }
  void Show(uint32_t id, bool activate) override {
    SDL_Window* window = Window(id);
    if (activate || !ShowWithoutFocus(window)) SDL_ShowWindow(window);
  }
  void Hide(uint32_t id) override { SDL_HideWindow(Window(id)); }
  void Minimize(uint32_t id) override { SDL_MinimizeWindow(Window(id)); }
  void Maximize(uint32_t id) override { SDL_MaximizeWindow(Window(id)); }
  void Restore(uint32_t id) override { SDL_RestoreWindow(Window(id)); }
  void Raise(uint32_t id) override { SDL_RaiseWindow(Window(id)); }
  void TakeInputFocus(uint32_t id) override { SDL_SetWindowInputFocus(Window(id)); }
  bool SetFullscreen(uint32_t id, uint32_t fullscreen) override {
    return SDL_SetWindowFullscreen(Window(id), fullscreen) == 0;
  }
  bool SetDisplayMode(uint32_t id, const SDL_DisplayMode& mode) override {
    return SDL_SetWindowDisplayMode(Window(id), &mode) == 0;
  }
  void SetBordered(uint32_t id, bool bordered) override {
    SDL_SetWindowBordered(Window(id), bordered ? SDL_TRUE : SDL_FALSE);
  }
  void SetResizable(uint32_t id, bool resizable) override {
    SDL_SetWindowResizable(Window(id), resizable ? SDL_TRUE : SDL_FALSE);
  }
  void SetAlwaysOnTop(uint32_t id, bool onTop) override {
    SDL_SetWindowAlwaysOnTop(Window(id), onTop ? SDL_TRUE : SDL_FALSE);
  }
  void SetMinimumSize(uint32_t id, int width, int height) override {
    SDL_SetWindowMinimumSize(Window(id), width, height);
  }
  bool SetIcon(uint32_t id, const uint32_t* argb, int width, int height) override {
    SDL_Surface* icon = Image(argb, width, height);
    if (!icon) return false;
    SDL_SetWindowIcon(Window(id), icon);
    SDL_FreeSurface(icon);
    return true;
  }
  void ConfinePointer(uint32_t id, const SDL_Rect* rect) override { SDL_SetWindowMouseRect(Window(id), rect); }
  bool FrameSize(uint32_t id, int* top, int* left, int* bottom, int* right) override {
    return SDL_GetWindowBordersSize(Window(id), top, left, bottom, right) == 0;
  }
  int DisplayOf(uint32_t id) override { return SDL_GetWindowDisplayIndex(Window(id)); }
  void ShowPixels(uint32_t id, const uint32_t* pixels, int width, int height) override {
    SDL_Window* window = Window(id);
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (!target) return;
    const int pitch = width * 4;
    if (SDL_LockSurface(target) != 0) return;
    SDL_ConvertPixels(std::min(width, target->w), std::min(height, target->h), SDL_PIXELFORMAT_RGB888, pixels,
                      pitch, target->format->format, target->pixels, target->pitch);
    SDL_UnlockSurface(target);
    SDL_UpdateWindowSurface(window);
  }

  SDL_Cursor* CreateCursor(const uint32_t* argb, int width, int height, int hotX, int hotY) override {
    SDL_Surface* image = Image(argb, width, height);
    if (!image) return nullptr;
    SDL_Cursor* cursor = SDL_CreateColorCursor(image, hotX, hotY);
    SDL_FreeSurface(image);
    return cursor;
  }
  void FreeCursor(SDL_Cursor* cursor) override { SDL_FreeCursor(cursor); }
  void UseCursor(SDL_Cursor* cursor, bool shown) override {
    SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
  }
  void WarpPointer(int x, int y) override { SDL_WarpMouseGlobal(x, y); }

  int DisplayCount() override { return std::max(SDL_GetNumVideoDisplays(), 0); }
  std::string DisplayName(int display) override {
    const char* name = SDL_GetDisplayName(display);
    return name ? name : "";
  }
  std::vector<SDL_DisplayMode> DisplayModes(int display) override {
    std::vector<SDL_DisplayMode> modes;
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
      SDL_DisplayMode mode{};
      if (SDL_GetDisplayMode(display, i, &mode) == 0) modes.push_back(mode);
    }
    return modes;
  }
  bool DesktopMode(int display, SDL_DisplayMode* mode) override {
    return SDL_GetDesktopDisplayMode(display, mode) == 0;
  }
  bool DisplayBounds(int display, SDL_Rect* bounds) override { return SDL_GetDisplayBounds(display, bounds) == 0; }
  bool ClosestMode(int display, const SDL_DisplayMode& wanted, SDL_DisplayMode* chosen) override {
    return SDL_GetClosestDisplayMode(display, &wanted, chosen) != nullptr;
  }

  bool PollEvent(SDL_Event* event) override { return SDL_PollEvent(event) != 0; }
  bool PushEvent(const SDL_Event& event) override {
    SDL_Event copy = event;
    return SDL_PushEvent(&copy) == 1;
  }
  void PumpEvents() override { SDL_PumpEvents(); }
  // On X11 the connection is watched directly; elsewhere SDL waits and leaves what came in its
  // queue.
  void AwaitInput(int alsoWatch, int timeoutMs) override {
    if (!AwaitX11Input(AnyWindow(), alsoWatch, timeoutMs)) SDL_WaitEventTimeout(nullptr, timeoutMs);
  }

  bool SendEventToDestroyedX11Window() override { return platform::display::SendEventToDestroyedX11Window(AnyWindow()); }

 private:
  static SDL_Window* Window(uint32_t id) { return SDL_GetWindowFromID(id); }
  static SDL_Surface* Image(const uint32_t* argb, int width, int height) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(argb), width, height, 32, width * 4,
                                              SDL_PIXELFORMAT_ARGB8888);
  }
  SDL_Window* AnyWindow() const { return ids_.empty() ? nullptr : Window(ids_.front()); }

  std::vector<uint32_t> ids_;  // the windows made here, oldest first
};

// True when SDL started on a display server (not on one of its headless drivers).
bool StartVideo(const char* driver) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // Window surfaces are plain memory: no GL context of SDL's beside Direct3D's EGL one.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The click that activates a window reaches it, as on Windows (SDL drops it by default).
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* current = SDL_GetCurrentVideoDriver();
  if (IsHeadlessDriver(current)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  if (current && std::strcmp(current, "x11") == 0) InstallWindowSystemErrorHandler();
  return true;
}

}  // namespace

// A display server that does not answer at once (just started, busy, or starting over as its
// last client left) gets a few tries before the program runs headless, and says so: a program
// with no window looks hung. SDL reads a driver named in SDL_VIDEODRIVER itself.
extern "C" WindowSystem* PlatformStartSdlWindowSystem() {
  constexpr int kTries = 5;
  // With only an X display named, SDL is asked for X alone: its Wayland attempt after a failed
  // connection would print errors of its own on standard error.
  const bool driverNamed = std::getenv("SDL_VIDEODRIVER") != nullptr;
  const char* driver = driverNamed || std::getenv("WAYLAND_DISPLAY") ? nullptr : "x11";
  for (int attempt = 0; attempt < kTries; ++attempt) {
    if (StartVideo(driver)) {
      static SdlSystem system;
      return &system;
    }
    SDL_Delay(200);
  }
  std::fprintf(stderr, "error: the display server did not answer (%s); running headless\n", SDL_GetError());
  return nullptr;
}

}  // namespace platform::display
