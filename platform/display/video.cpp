// Starting SDL's video: the dummy driver when asked for, when there is no display server, or
// when the display server's driver fails (said on standard error); otherwise SDL's own choice
// (x11, wayland) or the one named in SDL_VIDEODRIVER.
#include "video.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "close_signals.h"
#include "display.h"
#include "knobs.h"
#include "x11_connection.h"

namespace platform::display {
namespace {

bool started = false;
bool headless = false;

bool HasDisplayServer() {
  return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

bool IsHeadlessDriver(const char* name) {
  return name && (std::strcmp(name, "dummy") == 0 || std::strcmp(name, "offscreen") == 0);
}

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
  headless = IsHeadlessDriver(current);
  if (current && std::strcmp(current, "x11") == 0) InstallWindowSystemErrorHandler();
  return true;
}

// A display server that does not answer at once (just started, busy, or starting over as its
// last client left) gets a few tries before the program runs headless, and says so: SDL would
// otherwise settle on its offscreen driver silently, and a program with no window looks hung.
// SDL reads a driver named in SDL_VIDEODRIVER itself.
bool StartOnDisplayServer(bool driverNamed) {
  constexpr int kTries = 5;
  // With only an X display named, SDL is asked for X alone: its Wayland attempt after a failed
  // connection would print errors of its own on standard error.
  const char* driver = driverNamed || std::getenv("WAYLAND_DISPLAY") ? nullptr : "x11";
  for (int attempt = 0; attempt < kTries; ++attempt) {
    if (StartVideo(driver)) {
      if (!headless) return true;
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Delay(200);
  }
  std::fprintf(stderr, "error: the display server did not answer (%s); running headless\n", SDL_GetError());
  return StartVideo("dummy");
}

}  // namespace

bool EnsureVideo() {
  if (started) return true;
  InstallCloseSignals();
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  if (HeadlessRequested() || (!chosen && !HasDisplayServer())) {
    started = StartVideo("dummy");
  } else if (IsHeadlessDriver(chosen)) {
    started = StartVideo(nullptr) || StartVideo("dummy");
  } else {
    started = StartOnDisplayServer(chosen != nullptr);
  }
  return started;
}

bool IsHeadless() {
  EnsureVideo();
  return headless;
}

}  // namespace platform::display
