// Choosing the window system: the headless one when asked for, when there is no display server,
// or when SDL_VIDEODRIVER names one of SDL's headless drivers; otherwise SDL's, from its module,
// or the headless one after all when it cannot start (said on standard error).
#include "video.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "close_signals.h"
#include "display.h"
#include "headless_window_system.h"
#include "knobs.h"
#include "sdl/sdl_window_system.h"

namespace platform::display {
namespace {

bool HasDisplayServer() {
  return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

WindowSystem* StartSdl() {
  void* module = dlopen(PLATFORM_SDL_MODULE, RTLD_NOW | RTLD_LOCAL);
  auto start = module ? reinterpret_cast<StartSdlWindowSystem>(dlsym(module, kStartSdlWindowSystem)) : nullptr;
  if (!start) {
    std::fprintf(stderr, "error: cannot open the window system (%s); running headless\n", dlerror());
    return nullptr;
  }
  return start();
}

WindowSystem& Start() {
  InstallCloseSignals();
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  if (HeadlessRequested() || IsHeadlessDriver(chosen) || (!chosen && !HasDisplayServer()))
    return HeadlessWindowSystem();
  WindowSystem* sdl = StartSdl();
  return sdl ? *sdl : HeadlessWindowSystem();
}

}  // namespace

WindowSystem& System() {
  static WindowSystem& system = Start();
  return system;
}

bool IsHeadless() { return System().Headless(); }

}  // namespace platform::display
