// Window-system events to backend events.
#include <mmsystem.h>

#include <algorithm>
#include <deque>

#include "close_signals.h"
#include "events.h"
#include "events_internal.h"
#include "keymap.h"
#include "pointer_internal.h"
#include "video.h"
#include "window_registry.h"

namespace platform::display {
namespace {

// Events the backend makes itself, taken oldest first. The queue is built on the first call, so it
// exists whenever something is queued, even during static initialisation.
std::deque<Event>& Queued() {
  static std::deque<Event> queued;
  return queued;
}

// Brings the backend's record of the window up to date before the program hears of the event.
// False means that there is nothing to tell, though the record may have been consulted or changed
// by then.
bool TranslateWindowEvent(const SDL_WindowEvent& sdl, BackendWindow* window, Event* event) {
  switch (sdl.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      const ChangeOrigin origin = ClassifyChange(&window->pendingSizes, sdl.data1, sdl.data2);
      // A known change ends here: no resized surface, no event. The other origins are delivered,
      // and only Outside marks the event as interactive.
      if (origin == ChangeOrigin::Known) return false;
      RememberFrame(window);
      ResizeSurface(window, sdl.data1, sdl.data2);
      event->kind = EventKind::Resized;
      event->width = sdl.data1;
      event->height = sdl.data2;
      event->interactive = origin == ChangeOrigin::Outside;
      return true;
    }
    case SDL_WINDOWEVENT_MOVED: {
      const ChangeOrigin origin = ClassifyChange(&window->pendingMoves, sdl.data1, sdl.data2);
      if (origin == ChangeOrigin::Known) return false;
      RememberFrame(window);
      event->kind = EventKind::Moved;
      event->x = sdl.data1;
      event->y = sdl.data2;
      event->interactive = origin == ChangeOrigin::Outside;
      return true;
    }
    case SDL_WINDOWEVENT_MINIMIZED:
      SetMinimized(window, true);
      event->kind = EventKind::Minimized;
      return true;
    case SDL_WINDOWEVENT_MAXIMIZED:
      // Window managers may mark a fullscreen window maximised too; Windows never does.
      if (window->modeFullscreen || window->desktopFullscreen) return false;
      SetMinimized(window, false);
      event->kind = EventKind::Maximized;
      return true;
    case SDL_WINDOWEVENT_RESTORED:
      SetMinimized(window, false);
      event->kind = EventKind::Restored;
      return true;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      // Every window is updated, not just the one gaining focus. A loss event that comes late or
      // not at all then leaves no second window for KeyWindow to find first.
      for (BackendWindow* other : AllWindows()) SetFocused(other, other == window);
      event->kind = EventKind::FocusGained;
      return true;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      SetFocused(window, false);
      event->kind = EventKind::FocusLost;
      return true;
    case SDL_WINDOWEVENT_EXPOSED:
      ShowSurface(window);
      event->kind = EventKind::Exposed;
      return true;
    case SDL_WINDOWEVENT_CLOSE:
      event->kind = EventKind::CloseButton;
      return true;
    default:
      return false;
  }
}

// Other buttons, such as SDL's X1 and X2, give 0, which Translate takes as a reason to drop the
// event.
int ButtonKey(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return VK_LBUTTON;
    case SDL_BUTTON_RIGHT: return VK_RBUTTON;
    case SDL_BUTTON_MIDDLE: return VK_MBUTTON;
    default: return 0;
  }
}

// SDL names the window with its keyboard focus, or none while its own focus change still lags
// behind the window system's; such a key belongs to the window that took the focus last.
BackendWindow* KeyWindow(Uint32 windowID) {
  // Only id 0 falls back to the focused window; an id the registry does not know is not redirected
  // to another window.
  if (windowID != 0) return FindWindowById(windowID);
  for (BackendWindow* window : AllWindows())
    if (window->focused) return window;
  return nullptr;
}

// On false the event may already be partly filled and must not be used. Window events return from
// their own case with the window set beforehand; the remaining kinds leave the switch and get
// their window at the shared end.
bool Translate(const SDL_Event& sdl, Event* event) {
  *event = Event{};
  BackendWindow* window = nullptr;
  switch (sdl.type) {
    case SDL_WINDOWEVENT:
      window = FindWindowById(sdl.window.windowID);
      if (!window) return false;
      event->window = window->handle;
      return TranslateWindowEvent(sdl.window, window, event);
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      window = KeyWindow(sdl.key.windowID);
      KeyCode key = KeyFromSdl(sdl.key.keysym);
      if (!window || key.vk == 0) return false;
      event->kind = EventKind::Key;
      event->vk = key.vk;
      event->scanCode = key.scanCode;
      event->extended = key.extended;
      event->down = sdl.type == SDL_KEYDOWN;
      event->repeat = sdl.key.repeat != 0;
      break;
    }
    case SDL_MOUSEMOTION: {
      window = FindWindowById(sdl.motion.windowID);
      if (!window) return false;
      // The event carries the point NotePointer returns, not SDL's own coordinates; button events
      // do the same.
      POINT at = NotePointer(window, sdl.motion.x, sdl.motion.y);
      event->kind = EventKind::MouseMove;
      event->x = at.x;
      event->y = at.y;
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      window = FindWindowById(sdl.button.windowID);
      int button = ButtonKey(sdl.button.button);
      if (!window || button == 0) return false;
      POINT at = NotePointer(window, sdl.button.x, sdl.button.y);
      event->kind = EventKind::MouseButton;
      event->button = button;
      event->down = sdl.type == SDL_MOUSEBUTTONDOWN;
      event->clicks = sdl.button.clicks;
      event->x = at.x;
      event->y = at.y;
      break;
    }
    case SDL_MOUSEWHEEL:
      window = FindWindowById(sdl.wheel.windowID);
      // Purely horizontal scrolling has a y of 0 and makes no event.
      if (!window || sdl.wheel.y == 0) return false;
      event->kind = EventKind::MouseWheel;
      // SDL gives a flipped wheel the opposite sign. Negating it keeps positive as away from the
      // user: a flipped -1 becomes 1.
      event->wheel = sdl.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -sdl.wheel.y : sdl.wheel.y;
      break;
    default:
      return false;
  }
  event->window = window->handle;
  return true;
}

bool TakeQueued(Event* event) {
  if (Queued().empty()) return false;
  *event = Queued().front();
  Queued().pop_front();
  return true;
}

// A signal's close request waits for a main window to close.
bool TakeCloseCommand(Event* event) {
  BackendWindow* main = MainWindow();
  // The window is tested first, so that without one TakeCloseRequest is not called and the request
  // stays pending.
  if (!main || !TakeCloseRequest()) return false;
  *event = Event{};
  event->kind = EventKind::CloseCommand;
  event->window = main->handle;
  return true;
}

// Waits are cut into slices so that a close request is seen even where nothing wakes the wait.
constexpr int kWaitSliceMs = 100;

// Returns when input may have come or a close request is pending.
void AwaitInput(int timeoutMs) {
  // Without a main window the request cannot be taken, so its descriptor is left out (-1).
  // Watching it then could end each wait at once and make WaitEvent spin.
  System().AwaitInput(MainWindow() ? CloseRequestDescriptor() : -1, timeoutMs);
}

}  // namespace

void QueueEvent(const Event& event) { Queued().push_back(event); }

// The backend's own events come first, then a close request, then the window system's. Events that
// translate to nothing are used up and the loop goes on, so false means that the window system had
// no more to give.
bool PollEvent(Event* event) {
  if (TakeQueued(event) || TakeCloseCommand(event)) return true;
  SDL_Event sdl;
  while (System().PollEvent(&sdl)) {
    if (Translate(sdl, event)) return true;
  }
  return false;
}

bool WaitEvent(Event* event, int timeoutMs) {
  // An event already queued returns before any frame is finished, as the program is not idle then.
  if (TakeQueued(event)) return true;
  // The program goes idle: the frames still in flight are what its windows show meanwhile.
  for (BackendWindow* window : AllWindows()) FinishFrameInFlight(window);
  const DWORD start = timeGetTime();
  for (;;) {
    // Polling comes before the deadline check, so a timeout of 0 still takes an event that is
    // already there.
    if (PollEvent(event)) return true;
    int slice = kWaitSliceMs;
    if (timeoutMs >= 0) {
      // Unsigned subtraction stays right when timeGetTime wraps: from 0xFFFFFFF0 to 0x10 gives 32
      // ms.
      const DWORD waited = timeGetTime() - start;
      if (waited >= static_cast<DWORD>(timeoutMs)) return false;
      // The check above keeps the remainder positive. With nothing arriving, a timeout of 250 ms
      // is waited in slices of about 100, 100 and 50.
      slice = std::min(slice, static_cast<int>(static_cast<DWORD>(timeoutMs) - waited));
    }
    AwaitInput(slice);
  }
}

}  // namespace platform::display
