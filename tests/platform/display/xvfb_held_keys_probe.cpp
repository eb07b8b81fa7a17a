// Under Xvfb: the backend window "Held keys probe" has the keyboard focus; when Alt goes down,
// a second window is shown without activation, as a menu's pop-up is while Alt+F is still held.
// The probe writes "ready" once it has the focus, "shown" once the pop-up shows, then each key
// event as "key WINDOW VK down|up" (WINDOW: probe or popup), and ends when X is released.
#include <windows.h>

#include <cstdint>
#include <cstdio>

#include "display/backend.h"
#include "display/events.h"

namespace {

const HWND probe = reinterpret_cast<HWND>(uintptr_t{0x1001});
const HWND popup = reinterpret_cast<HWND>(uintptr_t{0x1002});

bool MakeWindows() {
  platform::display::WindowGeometry geometry;
  geometry.x = 40;
  geometry.y = 40;
  geometry.width = 320;
  geometry.height = 200;
  if (!platform::display::CreateBackendWindow(probe, "Held keys probe", geometry, true)) return false;
  geometry.x = 60;
  geometry.y = 80;
  geometry.width = 120;
  geometry.height = 60;
  geometry.decorated = false;
  geometry.resizable = false;
  return platform::display::CreateBackendWindow(popup, "Held keys popup", geometry, false);
}

void Say(const char* line) {
  std::puts(line);
  std::fflush(stdout);
}

}  // namespace

int main() {
  if (!MakeWindows()) return 2;
  platform::display::FocusBackendWindow(probe);
  bool popupShown = false;
  platform::display::Event event;
  while (platform::display::WaitEvent(&event, -1)) {
    if (event.kind == platform::display::EventKind::FocusGained && event.window == probe && !popupShown) {
      Say("ready");
    }
    if (event.kind != platform::display::EventKind::Key || event.repeat) continue;
    std::printf("key %s %d %s\n", event.window == probe ? "probe" : "popup", event.vk, event.down ? "down" : "up");
    std::fflush(stdout);
    if (event.vk == VK_MENU && event.down && !popupShown) {
      popupShown = true;
      platform::display::ShowBackendWindow(popup, true, false);
      Say("shown");
    }
    if (event.vk == 'X' && !event.down) break;
  }
  platform::display::DestroyBackendWindow(popup);
  platform::display::DestroyBackendWindow(probe);
  return 0;
}
