// SDL events to backend events.
#include <SDL.h>

#include <deque>

#include "events.h"
#include "events_internal.h"
#include "keymap.h"
#include "pointer_internal.h"
#include "video.h"
#include "window_registry.h"

namespace platform::display {
namespace {

std::deque<Event>& Queued() {
  static std::deque<Event> queued;
  return queued;
}

// A window manager puts its frame where the window itself was asked to be when SDL does not
// know the frame's size yet (just after fullscreen, for one): the window lands off by the
// frame. Asked once more, less what SDL did not make up for, it lands where it was asked to,
// and *x, *y become that place.
void PlaceAgainIfOff(BackendWindow* window, int* x, int* y) {
  if (window->pendingMoves.empty() || !window->decorated || window->modeFullscreen || window->desktopFullscreen)
    return;
  const PendingChange asked = window->pendingMoves.back();
  if (asked.retried || (asked.a == *x && asked.b == *y)) return;
  int top = 0, left = 0, bottom = 0, right = 0;
  SDL_GetWindowBordersSize(window->sdl, &top, &left, &bottom, &right);
  ExpectChange(&window->pendingMoves, asked.a, asked.b, false);
  window->pendingMoves.back().retried = true;
  SDL_SetWindowPosition(window->sdl, asked.a + left - (*x - asked.a), asked.b + top - (*y - asked.b));
  *x = asked.a;
  *y = asked.b;
}

bool TranslateWindowEvent(const SDL_WindowEvent& sdl, BackendWindow* window, Event* event) {
  switch (sdl.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      const ChangeOrigin origin = ClassifyChange(&window->pendingSizes, sdl.data1, sdl.data2);
      if (origin == ChangeOrigin::Known) return false;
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
      int x = sdl.data1, y = sdl.data2;
      if (origin == ChangeOrigin::Own) PlaceAgainIfOff(window, &x, &y);
      event->kind = EventKind::Moved;
      event->x = x;
      event->y = y;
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

int ButtonKey(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return VK_LBUTTON;
    case SDL_BUTTON_RIGHT: return VK_RBUTTON;
    case SDL_BUTTON_MIDDLE: return VK_MBUTTON;
    default: return 0;
  }
}

bool Translate(const SDL_Event& sdl, Event* event) {
  *event = Event{};
  BackendWindow* window = nullptr;
  switch (sdl.type) {
    case SDL_WINDOWEVENT:
      window = FindWindowBySdlId(sdl.window.windowID);
      if (!window) return false;
      event->window = window->handle;
      return TranslateWindowEvent(sdl.window, window, event);
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      window = FindWindowBySdlId(sdl.key.windowID);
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
      window = FindWindowBySdlId(sdl.motion.windowID);
      if (!window) return false;
      POINT at = NotePointer(window, sdl.motion.x, sdl.motion.y);
      event->kind = EventKind::MouseMove;
      event->x = at.x;
      event->y = at.y;
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      window = FindWindowBySdlId(sdl.button.windowID);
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
      window = FindWindowBySdlId(sdl.wheel.windowID);
      if (!window || sdl.wheel.y == 0) return false;
      event->kind = EventKind::MouseWheel;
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

}  // namespace

void QueueEvent(const Event& event) { Queued().push_back(event); }

bool PollEvent(Event* event) {
  if (TakeQueued(event)) return true;
  if (!EnsureVideo()) return false;
  SDL_Event sdl;
  while (SDL_PollEvent(&sdl)) {
    if (Translate(sdl, event)) return true;
  }
  return false;
}

bool WaitEvent(Event* event, int timeoutMs) {
  if (TakeQueued(event)) return true;
  if (!EnsureVideo()) return false;
  Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(timeoutMs < 0 ? 0 : timeoutMs);
  SDL_Event sdl;
  for (;;) {
    int waited = 0;
    if (timeoutMs < 0) {
      waited = SDL_WaitEvent(&sdl);
    } else {
      Uint64 now = SDL_GetTicks64();
      if (now >= deadline) return PollEvent(event);
      waited = SDL_WaitEventTimeout(&sdl, static_cast<int>(deadline - now));
    }
    if (!waited) return false;
    if (Translate(sdl, event)) return true;
  }
}

}  // namespace platform::display
