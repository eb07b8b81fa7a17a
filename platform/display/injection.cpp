// Test-only injection of events into the window system's own event queue.
#include "keymap.h"
#include "video.h"
#include "window_events.h"
#include "window_registry.h"

namespace platform::testing {
namespace {

using platform::display::BackendWindow;
using platform::display::FindWindow;
using platform::display::System;

// Pushed events come back through the backend's PollEvent and are translated there like real ones,
// so tests cover that path too.
bool Push(const SDL_Event& event) { return System().PushEvent(event); }

// The event's two data fields stay 0, so this suits only kinds whose translation does not read
// them; sizes and moves have their own functions below.
bool PushWindowEvent(HWND window, SDL_WindowEventID id) {
  BackendWindow* found = FindWindow(window);
  if (!found) return false;
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = found->id;
  event.window.event = static_cast<Uint8>(id);
  return Push(event);
}

// The reverse of ButtonKey in events.cpp; 0 stands for a button that cannot be sent.
Uint8 SdlButton(int button) {
  switch (button) {
    case VK_LBUTTON: return SDL_BUTTON_LEFT;
    case VK_RBUTTON: return SDL_BUTTON_RIGHT;
    case VK_MBUTTON: return SDL_BUTTON_MIDDLE;
    default: return 0;
  }
}

}  // namespace

// Fails for an unknown window or a virtual key with no SDL counterpart. The repeat field stays 0,
// so pressing a key twice without releasing it does not look like auto-repeat.
bool InjectKey(HWND window, int vk, bool down) {
  BackendWindow* found = FindWindow(window);
  SDL_Keysym keysym{};
  if (!found || !platform::display::SdlFromVirtualKey(vk, &keysym)) return false;
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.windowID = found->id;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym = keysym;
  return Push(event);
}

bool InjectMouseMove(HWND window, int x, int y) {
  BackendWindow* found = FindWindow(window);
  if (!found) return false;
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.windowID = found->id;
  event.motion.x = x;
  // Callers give client coordinates, but SDL events count from the top of the window surface. With
  // a clientTop of 20, client y 5 is sent as 25; x needs no shift.
  event.motion.y = y + found->clientTop;
  return Push(event);
}

bool InjectMouseButton(HWND window, int button, bool down, int x, int y) {
  BackendWindow* found = FindWindow(window);
  Uint8 sdlButton = SdlButton(button);
  if (!found || sdlButton == 0) return false;
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.windowID = found->id;
  event.button.button = sdlButton;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  // Each press counts as a single click, so two in a row do not arrive as SDL's double click.
  event.button.clicks = 1;
  event.button.x = x;
  event.button.y = y + found->clientTop;
  return Push(event);
}

// Changes the real size and leaves the event to the window system, so no event is pushed here.
// True means only that the size was asked for: a headless window already at that size reports
// nothing.
bool InjectResize(HWND window, int clientWidth, int clientHeight) {
  BackendWindow* found = FindWindow(window);
  if (!found || clientWidth < 1 || clientHeight < 1) return false;
  // Not recorded as the platform's own request, so its size event counts as the user's.
  System().SetSize(found->id, clientWidth, clientHeight + found->clientTop);
  return true;
}

// The headless window system queues nothing for a new position, so the event is pushed here. The
// position is set as well, so that a later GetPosition agrees with what the event says.
bool InjectMove(HWND window, int x, int y) {
  BackendWindow* found = FindWindow(window);
  if (!found) return false;
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = found->id;
  event.window.event = SDL_WINDOWEVENT_MOVED;
  event.window.data1 = x;
  event.window.data2 = y;
  System().SetPosition(found->id, x, y);
  return Push(event);
}

// These push only the notification; the window system is not asked to change the window, and what
// follows comes from translating the event.
bool InjectMinimize(HWND window) { return PushWindowEvent(window, SDL_WINDOWEVENT_MINIMIZED); }
bool InjectMaximize(HWND window) { return PushWindowEvent(window, SDL_WINDOWEVENT_MAXIMIZED); }
bool InjectRestore(HWND window) { return PushWindowEvent(window, SDL_WINDOWEVENT_RESTORED); }
bool InjectExpose(HWND window) { return PushWindowEvent(window, SDL_WINDOWEVENT_EXPOSED); }
bool InjectClose(HWND window) { return PushWindowEvent(window, SDL_WINDOWEVENT_CLOSE); }

// A gain also clears the focus of the other windows when it is translated, but no loss event is
// made for them.
bool InjectFocus(HWND window, bool gained) {
  return PushWindowEvent(window, gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}

bool ReadWindowPixels(HWND window, WindowPixels* out) {
  BackendWindow* found = FindWindow(window);
  if (!found || !out) return false;
  // The frame in flight is finished first, so that the pixels read include it.
  FinishFrameInFlight(found);
  out->pixels = found->pixels;
  // The size is that of the whole surface; the client area begins at row clientTop.
  out->width = found->width;
  out->height = found->height;
  out->clientTop = found->clientTop;
  return true;
}

bool ReadBackendWindowState(HWND window, BackendWindowState* out) {
  BackendWindow* found = FindWindow(window);
  if (!found || !out) return false;
  // Visibility, position and size are asked of the window system. Decoration and icon size come
  // from the backend's own record, because the headless window system does not keep them.
  const uint32_t flags = System().Flags(found->id);
  out->visible = (flags & SDL_WINDOW_SHOWN) != 0;
  out->decorated = found->decorated;
  out->fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0 || found->modeFullscreen;  // headless: in name only
  System().GetPosition(found->id, &out->x, &out->y);
  System().GetSize(found->id, &out->width, &out->height);
  out->iconWidth = found->iconWidth;
  out->iconHeight = found->iconHeight;
  return true;
}

bool SendEventToDestroyedX11Window() { return System().SendEventToDestroyedX11Window(); }

}  // namespace platform::testing
