/*
 * Keeps windows, one fixed display and an event queue in memory, so the backend can run with
 * nothing on screen. Calls that change a window look it up by id and edit its record; a changed
 * size or fullscreen state then queues a size event, which comes back through PollEvent like any
 * injected one. Unknown ids are tolerated: setters do nothing and getters answer with zeros or
 * false. Requests that have no effect without a screen, such as titles, cursors and stacking, are
 * accepted and dropped.
 */
#include "headless_window_system.h"

#include <poll.h>

#include <algorithm>
#include <deque>
#include <map>

namespace platform::display {
namespace {

constexpr SDL_Rect kDisplay = {0, 0, 1024, 768};

// The refresh rate stays 0, which in SDL means unspecified; HeadlessModes puts its own rate on the
// modes it builds.
SDL_DisplayMode DisplayMode() {
  SDL_DisplayMode mode{};
  mode.format = SDL_PIXELFORMAT_RGB888;
  mode.w = kDisplay.w;
  mode.h = kDisplay.h;
  return mode;
}

// The minimum starts at 1 × 1, so until SetMinimumSize is called it holds back no size that
// SetSize accepts.
struct Window {
  SDL_Rect bounds{};
  SDL_Rect windowed{};  // where a fullscreen window goes back to
  uint32_t flags = 0;   // shown or hidden, and the kind of fullscreen
  int minimumWidth = 1;
  int minimumHeight = 1;
};

class HeadlessSystem final : public WindowSystem {
 public:
  bool Headless() const override { return true; }

  uint32_t OpenWindow(const std::string&, int x, int y, int width, int height, uint32_t flags) override {
    // Ids start at 1, which leaves 0 free to mean no window, as KeyWindow in events.cpp reads it.
    const uint32_t id = nextId_++;
    Window& window = windows_[id];
    window.bounds = {x, y, width, height};
    // Only the visibility bits are kept, so a window begins windowed even if fullscreen was among
    // the flags. No size event is queued for the opening size.
    window.flags = flags & (SDL_WINDOW_SHOWN | SDL_WINDOW_HIDDEN);
    return id;
  }
  void CloseWindow(uint32_t window) override { windows_.erase(window); }
  void SetTitle(uint32_t, const std::string&) override {}

  void GetPosition(uint32_t id, int* x, int* y) override {
    const Window* window = Find(id);
    *x = window ? window->bounds.x : 0;
    *y = window ? window->bounds.y : 0;
  }
  void SetPosition(uint32_t id, int x, int y) override {
    // Unlike a new size, a new position queues no event; InjectMove pushes its own for that
    // reason.
    if (Window* window = Find(id)) window->bounds.x = x, window->bounds.y = y;
  }
  void GetSize(uint32_t id, int* width, int* height) override {
    const Window* window = Find(id);
    *width = window ? window->bounds.w : 0;
    *height = window ? window->bounds.h : 0;
  }
  // Held at the minimum size.
  void SetSize(uint32_t id, int width, int height) override {
    Window* window = Find(id);
    // Sizes below 1 are refused outright rather than raised to the minimum.
    if (!window || width < 1 || height < 1) return;
    width = std::max(width, window->minimumWidth);
    height = std::max(height, window->minimumHeight);
    // This compares the size after the minimum is applied. A window at its minimum of 200 × 100
    // that is asked for 50 × 50 stays as it is and reports nothing.
    if (window->bounds.w == width && window->bounds.h == height) return;
    window->bounds.w = width;
    window->bounds.h = height;
    ReportSize(id, *window);
  }
  uint32_t Flags(uint32_t id) override {
    const Window* window = Find(id);
    return window ? window->flags : 0;
  }
  void Show(uint32_t id, bool) override {
    // Shown and hidden are switched together, so the flags never claim both.
    if (Window* window = Find(id)) window->flags = (window->flags & ~SDL_WINDOW_HIDDEN) | SDL_WINDOW_SHOWN;
  }
  void Hide(uint32_t id) override {
    if (Window* window = Find(id)) window->flags = (window->flags & ~SDL_WINDOW_SHOWN) | SDL_WINDOW_HIDDEN;
  }
  // Without a window manager nothing minimises, maximises or focuses a window.
  void Minimize(uint32_t) override {}
  void Maximize(uint32_t) override {}
  void Restore(uint32_t) override {}
  void Raise(uint32_t) override {}
  void TakeInputFocus(uint32_t) override {}

  // Fullscreen covers the display; leaving it puts the window back where it was. Either way the
  // window's size is reported.
  bool SetFullscreen(uint32_t id, uint32_t fullscreen) override {
    Window* window = Find(id);
    if (!window) return false;
    const uint32_t kinds = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP;
    // In SDL the desktop kind includes the plain fullscreen bit, so the masked bits are compared
    // as a whole; testing that bit alone would not tell the two kinds apart.
    if ((window->flags & kinds) == fullscreen) return true;
    if (fullscreen == 0) {
      window->bounds = window->windowed;
    } else {
      // The bounds are saved only when coming from windowed. On a change from one kind of
      // fullscreen to the other, they would be the display's, and the window's own place would be
      // lost.
      if ((window->flags & kinds) == 0) window->windowed = window->bounds;
      window->bounds = kDisplay;
    }
    window->flags = (window->flags & ~kinds) | fullscreen;
    // The report goes out even if the size is the same, as for a windowed 1024 × 768 window.
    ReportSize(id, *window);
    return true;
  }
  // Accepts the display's own size and changes nothing; refresh rate and format are not looked at.
  bool SetDisplayMode(uint32_t id, const SDL_DisplayMode& mode) override {
    return Find(id) && mode.w == kDisplay.w && mode.h == kDisplay.h;
  }
  // No frame is drawn and nothing stacks: decoration, sizing frame and stacking go unrecorded
  // (the backend keeps what it asked for).
  void SetBordered(uint32_t, bool) override {}
  void SetResizable(uint32_t, bool) override {}
  void SetAlwaysOnTop(uint32_t, bool) override {}
  void SetMinimumSize(uint32_t id, int width, int height) override {
    Window* window = Find(id);
    if (!window) return;
    window->minimumWidth = std::max(width, 1);
    window->minimumHeight = std::max(height, 1);
    // The new minimum applies at once: a smaller window grows and reports its size, while for any
    // other SetSize returns without an event.
    SetSize(id, window->bounds.w, window->bounds.h);
  }
  bool SetIcon(uint32_t id, const uint32_t*, int, int) override { return Find(id) != nullptr; }
  void ConfinePointer(uint32_t, const SDL_Rect*) override {}
  // There is no frame to measure, so the outputs are left untouched.
  bool FrameSize(uint32_t, int*, int*, int*, int*) override { return false; }
  int DisplayOf(uint32_t) override { return 0; }
  void ShowPixels(uint32_t, const uint32_t*, int, int) override {}

  // No pointer is drawn.
  SDL_Cursor* CreateCursor(const uint32_t*, int, int, int, int) override { return nullptr; }
  void FreeCursor(SDL_Cursor*) override {}
  void UseCursor(SDL_Cursor*, bool) override {}
  void WarpPointer(int, int) override {}

  int DisplayCount() override { return 1; }
  std::string DisplayName(int display) override { return display == 0 ? "headless display" : ""; }
  std::vector<SDL_DisplayMode> DisplayModes(int display) override {
    if (display != 0) return {};
    return {DisplayMode()};
  }
  bool DesktopMode(int display, SDL_DisplayMode* mode) override {
    if (display != 0) return false;
    *mode = DisplayMode();
    return true;
  }
  bool DisplayBounds(int display, SDL_Rect* bounds) override {
    if (display != 0) return false;
    *bounds = kDisplay;
    return true;
  }
  // The display's one mode, when it is at least as large as the one asked for.
  bool ClosestMode(int display, const SDL_DisplayMode& wanted, SDL_DisplayMode* chosen) override {
    // Only the size is compared: 800 × 600 is answered with 1024 × 768, while 1280 × 720 fails for
    // its width.
    if (display != 0 || wanted.w > kDisplay.w || wanted.h > kDisplay.h) return false;
    *chosen = DisplayMode();
    return true;
  }

  bool PollEvent(SDL_Event* event) override {
    if (queue_.empty()) return false;
    *event = queue_.front();
    queue_.pop_front();
    return true;
  }
  bool PushEvent(const SDL_Event& event) override {
    queue_.push_back(event);
    return true;
  }
  void PumpEvents() override {}
  void AwaitInput(int alsoWatch, int timeoutMs) override {
    // The poll below sees only the descriptor, so events already queued must end the wait here.
    if (!queue_.empty()) return;
    pollfd watched{alsoWatch, POLLIN, 0};
    // Without a descriptor this is a plain sleep, which a negative timeout would make endless;
    // WaitEvent passes only short slices. The result is not needed, because the caller polls again
    // however the wait ended.
    poll(&watched, alsoWatch >= 0 ? 1 : 0, timeoutMs);
  }

  bool SendEventToDestroyedX11Window() override { return false; }

 private:
  // A map keeps its elements in place, so the pointer stays valid while other windows open and
  // close, until this one is closed.
  Window* Find(uint32_t id) {
    const auto found = windows_.find(id);
    return found == windows_.end() ? nullptr : &found->second;
  }
  // A size not yet taken from the queue is only a step on the way to this one: it goes.
  void ReportSize(uint32_t id, const Window& window) {
    // Only this window's size events are removed. The new one goes to the back of the queue, so it
    // may now follow events that came after the old size: resize, key, resize leaves key, resize.
    std::erase_if(queue_, [id](const SDL_Event& queued) {
      return queued.type == SDL_WINDOWEVENT && queued.window.windowID == id &&
             queued.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    });
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = id;
    event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    event.window.data1 = window.bounds.w;
    event.window.data2 = window.bounds.h;
    queue_.push_back(event);
  }

  std::map<uint32_t, Window> windows_;
  uint32_t nextId_ = 1;
  std::deque<SDL_Event> queue_;
};

}  // namespace

// One instance, built on the first call, serves the whole process, so its windows and queue are
// shared by all callers.
WindowSystem& HeadlessWindowSystem() {
  static HeadlessSystem system;
  return system;
}

}  // namespace platform::display
