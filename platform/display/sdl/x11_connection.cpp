#include "x11_connection.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>

namespace platform::display {
namespace {

int ReportError(Display* display, XErrorEvent* error) {
  char text[160] = "";
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "error: window system: %s (request %u, resource 0x%lx); ignored\n", text,
               unsigned(error->request_code), error->resourceid);
  return 0;
}

// The X connection SDL's x11 driver uses for the window; null when it is not on X.
Display* ConnectionOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) return info.info.x11.display;
  return nullptr;
}

struct MapWatch {
  Window window;
  bool seen = false;
};

// Looks at every queued event and takes none: the MapNotify stays in its place for SDL.
Bool NoteMapNotify(Display*, XEvent* event, XPointer watch) {
  auto* watched = reinterpret_cast<MapWatch*>(watch);
  watched->seen |= event->type == MapNotify && event->xmap.window == watched->window;
  return False;
}

// Waits, a second at most, until the window's MapNotify has come (a window manager started
// meanwhile could hold the map back for good).
void AwaitMapNotify(Display* display, Window window) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + seconds(1);
  MapWatch watch{window};
  XEvent unused;
  for (;;) {
    XCheckIfEvent(display, &unused, NoteMapNotify, reinterpret_cast<XPointer>(&watch));  // reads what came
    if (watch.seen) return;
    const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
    if (left <= 0) return;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(left));
  }
}

bool WindowManagerRuns(Display* display) {
  XWindowAttributes root{};
  return XGetWindowAttributes(display, DefaultRootWindow(display), &root) &&
         (root.all_event_masks & SubstructureRedirectMask) != 0;
}

}  // namespace

void InstallWindowSystemErrorHandler() { XSetErrorHandler(ReportError); }

bool ShowWithoutFocus(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) return true;
  Display* display = info.info.x11.display;
  Window xwindow = info.info.x11.window;
  // A user time of 0: the window manager does not focus the window when it maps it.
  long never = 0;
  XChangeProperty(display, xwindow, XInternAtom(display, "_NET_WM_USER_TIME", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<unsigned char*>(&never), 1);
  if (WindowManagerRuns(display)) {
    SDL_ShowWindow(window);
    return true;
  }
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, xwindow, &attributes) && attributes.map_state == IsUnmapped) {
    XMapRaised(display, xwindow);
    AwaitMapNotify(display, xwindow);
  }
  SDL_PumpEvents();  // SDL takes the window for shown from the MapNotify
  return true;
}

bool AwaitX11Input(SDL_Window* window, int alsoWatch, int timeoutMs) {
  Display* display = ConnectionOf(window);
  if (!display) return false;
  XFlush(display);                        // requests SDL left unsent would never be answered
  if (QLength(display) > 0) return true;  // read from the socket already, not yet taken by SDL
  pollfd watched[2] = {{ConnectionNumber(display), POLLIN, 0}, {alsoWatch, POLLIN, 0}};
  poll(watched, alsoWatch >= 0 ? 2 : 1, timeoutMs);
  return true;
}

bool SendEventToDestroyedX11Window(SDL_Window* window) {
  Display* display = ConnectionOf(window);
  if (!display) return false;
  Window gone = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XDestroyWindow(display, gone);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = gone;
  event.xclient.format = 32;
  XSendEvent(display, gone, False, NoEventMask, &event);
  XSync(display, False);
  return true;
}

}  // namespace platform::display
