// Backend events as platform/user consumes them: window-system input already in Windows terms
// (virtual keys, client-independent window coordinates), one event at a time.
#pragma once

#include <windows.h>

namespace platform::display {

enum class EventKind {
  Key,            // vk, scanCode, extended, down, repeat
  MouseMove,      // x, y in window-surface coordinates
  MouseButton,    // button (VK_LBUTTON, VK_RBUTTON, VK_MBUTTON), down, clicks, x, y
  MouseWheel,     // wheel (notches, positive away from the user), x, y
  Resized,        // width, height of the window surface, changed from outside the program
  Moved,          // x, y: the surface's top-left corner on the screen, moved from outside
  Minimized,
  Maximized,
  Restored,
  FocusGained,
  FocusLost,
  Exposed,
  CloseButton,    // the window manager's close button
  CloseCommand,   // the platform itself asks the window to close (runtime knob)
};

struct Event {
  EventKind kind = EventKind::Exposed;
  HWND window = nullptr;
  int vk = 0;
  int scanCode = 0;
  bool extended = false;
  bool down = false;
  bool repeat = false;
  int button = 0;
  int clicks = 1;
  int wheel = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  // Resized, Moved: the user or the window manager did it (false: the platform's own change,
  // such as a fullscreen mode, that platform/user has still to hear of).
  bool interactive = true;
};

// Takes the next event without waiting.
bool PollEvent(Event* event);
// Waits for the next event; timeoutMs < 0 waits without limit. False when none came in time.
bool WaitEvent(Event* event, int timeoutMs);

}  // namespace platform::display
