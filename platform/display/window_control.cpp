// Creating, placing, decorating, showing and focusing backend windows.
#include <algorithm>
#include <cstdio>

#include "backend.h"
#include "display.h"
#include "headless_modes.h"
#include "knobs.h"
#include "pointer_internal.h"
#include "screenshot.h"
#include "video.h"
#include "window_registry.h"

namespace platform::display {
namespace {

// The display whose whole area the geometry covers, or -1.
int CoveredDisplay(const WindowGeometry& geometry) {
  for (int display = 0; display < DisplayCount(); ++display) {
    RECT bounds{};
    // The match is exact in origin and size: for a display spanning 1920 to 3840 across and 0 to
    // 1080 down, a geometry at (1920, 0) of 1920 x 1080 matches, and one a pixel wider does not.
    // The first matching display wins.
    if (DisplayBounds(display, &bounds) && bounds.left == geometry.x && bounds.top == geometry.y &&
        bounds.right - bounds.left == geometry.width && bounds.bottom - bounds.top == geometry.height) {
      return display;
    }
  }
  return -1;
}

// A window being reframed (decorations on or off) may be moved or sized by the window manager
// even where its geometry stays: what it reports then is still the platform's own change.
void RequestSize(BackendWindow* window, int width, int height, bool reframed = false) {
  if (width < 1 || height < 1) return;  // windows are at least one pixel; the surface may be empty
  int current = 0, currentHeight = 0;
  System().GetSize(window->id, &current, &currentHeight);
  const bool unchanged = current == width && currentHeight == height;
  // A size that stays as it is gets no record, since no event need come to use it up; a reframed
  // window is the exception.
  if (unchanged && !reframed) return;
  // Recorded before the request, so the entry is already there whenever the resulting event is
  // read.
  ExpectChange(&window->pendingSizes, width, height, false);
  if (!unchanged) System().SetSize(window->id, width, height);
}

void RequestPosition(BackendWindow* window, int x, int y, bool reframed = false) {
  int currentX = 0, currentY = 0;
  System().GetPosition(window->id, &currentX, &currentY);
  const bool unchanged = currentX == x && currentY == y;
  if (unchanged && !reframed) return;
  ExpectChange(&window->pendingMoves, x, y, false);
  // While the window manager is putting the window back at this place, the move is still expected
  // but not requested.
  if (!unchanged && !ManagerRestoresPlace(*window, x, y)) System().SetPosition(window->id, x, y);
}

void WriteScreenshotIfAsked(const BackendWindow& window) {
  std::string path = ScreenshotPath();
  if (path.empty() || window.lastFrame.empty()) return;
  if (!WritePng(path, window.lastFrame, window.lastFrameWidth, window.lastFrameHeight)) {
    std::fprintf(stderr, "platform: cannot write the screenshot %s\n", path.c_str());
  }
}

}  // namespace

bool CreateBackendWindow(HWND window, const std::string& title, const WindowGeometry& geometry,
                         bool visible) {
  // A null handle, or one that already has a window, is refused: AddWindow would replace the
  // existing entry and its window-system id would be lost.
  if (!window || FindWindow(window)) return false;
  uint32_t flags = visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  if (!geometry.decorated) flags |= SDL_WINDOW_BORDERLESS;
  if (geometry.resizable) flags |= SDL_WINDOW_RESIZABLE;
  // A 0 x 0 geometry opens a 1 x 1 window, while ResizeSurface below gets the unclamped size and
  // leaves the surface empty.
  const uint32_t id = System().OpenWindow(title, geometry.x, geometry.y, std::max(geometry.width, 1),
                                            std::max(geometry.height, 1), flags);
  // The table gets its entry only once the window is open, so a failure here leaves nothing to
  // undo.
  if (id == 0) return false;
  BackendWindow* added = AddWindow(window);
  added->id = id;
  added->decorated = geometry.decorated;
  ResizeSurface(added, geometry.width, geometry.height);
  // A frameless window covering a display turns desktop fullscreen through the ordinary configure
  // path, which finds it by handle and needs its id in place.
  if (!geometry.decorated && CoveredDisplay(geometry) >= 0) ConfigureBackendWindow(window, geometry);
  return true;
}

void DestroyBackendWindow(HWND window) {
  BackendWindow* found = FindWindow(window);
  if (!found) return;
  // Done first, so that the last presented frame is kept in time for the screenshot below.
  FinishFrameInFlight(found);
  if (found == MainWindow()) WriteScreenshotIfAsked(*found);
  if (found->deviceCursor) {
    // The cursor is marked as not shown and the choice applied again before the image is freed, so
    // the window system is not left using a freed cursor.
    found->deviceCursorShown = false;
    ApplyCursor();
    System().FreeCursor(found->deviceCursor);
  }
  if (found->headlessModeDisplay >= 0) SetHeadlessMode(found->headlessModeDisplay, nullptr);  // as SDL gives a mode back
  System().CloseWindow(found->id);
  // Must come last: it destroys the BackendWindow that found points to, whose id the calls above
  // still need.
  RemoveWindow(window);
}

void SetBackendWindowTitle(HWND window, const std::string& title) {
  if (BackendWindow* found = FindWindow(window)) System().SetTitle(found->id, title);
}

void ConfigureBackendWindow(HWND window, const WindowGeometry& geometry) {
  BackendWindow* found = FindWindow(window);
  if (!found) return;
  // Ahead of the fullscreen checks, so the surface follows the requested size even while the
  // window itself is held in place.
  ResizeSurface(found, geometry.width, geometry.height);
  if (found->modeFullscreen) return;  // the display mode holds the window until it is released
  if (!geometry.decorated && CoveredDisplay(geometry) >= 0) {
    if (found->desktopFullscreen) return;
    found->desktopFullscreen = true;
    found->decorated = false;
    // Placed and sized while still windowed: without a window manager nobody else does it.
    RequestPosition(found, geometry.x, geometry.y);
    RequestSize(found, geometry.width, geometry.height);
    System().SetFullscreen(found->id, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  if (found->desktopFullscreen) {
    found->desktopFullscreen = false;
    System().SetFullscreen(found->id, 0);
    // Leaving fullscreen can itself change the size, so the size read back is noted as expected
    // before the wanted one is requested below.
    int width = 0, height = 0;
    System().GetSize(found->id, &width, &height);
    ExpectChange(&found->pendingSizes, width, height, false);
  }
  // Compared before decorated is overwritten. RememberFrame also relies on the old value, as it
  // ignores a window without decorations.
  const bool reframed = found->decorated != geometry.decorated;
  if (reframed && found->decorated) {
    System().PumpEvents();  // the frame's size may be still to read, and after this it goes
    RememberFrame(found);
  }
  found->decorated = geometry.decorated;
  System().SetBordered(found->id, geometry.decorated);
  System().SetResizable(found->id, geometry.resizable);
  RequestSize(found, geometry.width, geometry.height, reframed);
  RequestPosition(found, geometry.x, geometry.y, reframed);
}

void ShowBackendWindow(HWND window, bool show, bool activate) {
  BackendWindow* found = FindWindow(window);
  if (!found) return;
  if (show) {
    System().Show(found->id, activate);
    ShowSurface(found);
  } else {
    System().Hide(found->id);
    // The focus is given up here without waiting for an event, and counts as a deactivation if the
    // window had it.
    SetFocused(found, false);
  }
}

void MinimizeBackendWindow(HWND window) {
  BackendWindow* found = FindWindow(window);
  if (!found) return;
  // Minimising twice counts one deactivation, because SetMinimized counts only the change.
  SetMinimized(found, true);
  System().Minimize(found->id);
}

void MaximizeBackendWindow(HWND window) {
  BackendWindow* found = FindWindow(window);
  if (!found) return;
  SetMinimized(found, false);
  System().Maximize(found->id);
}

void RestoreBackendWindow(HWND window) {
  BackendWindow* found = FindWindow(window);
  if (!found) return;
  SetMinimized(found, false);
  System().Restore(found->id);
}

void FocusBackendWindow(HWND window) {
  BackendWindow* found = FindWindow(window);
  if (!found) return;
  // At most one window keeps the focus in the table: the others lose it, each loss counting as a
  // deactivation. An unknown handle has returned already and disturbs nobody.
  for (BackendWindow* other : AllWindows()) SetFocused(other, other == found);
  System().Raise(found->id);
}

void TakeKeyboardFocus(HWND window) {
  if (BackendWindow* found = FindWindow(window)) System().TakeInputFocus(found->id);
}

void SetBackendAlwaysOnTop(HWND window, bool onTop) {
  if (BackendWindow* found = FindWindow(window)) System().SetAlwaysOnTop(found->id, onTop);
}

void SetBackendClientTop(HWND window, int rows) {
  BackendWindow* found = FindWindow(window);
  // Negative rows count as 0, and an unchanged value returns early without forcing out the frame
  // in flight.
  if (!found || found->clientTop == std::max(rows, 0)) return;
  FinishFrameInFlight(found);  // the frame was made for the old rows
  found->clientTop = std::max(rows, 0);
}

void SetBackendMinimumSize(HWND window, int width, int height) {
  if (BackendWindow* found = FindWindow(window)) {
    System().SetMinimumSize(found->id, std::max(width, 1), std::max(height, 1));
  }
}

bool SetBackendWindowIcon(HWND window, const uint32_t* argb, int width, int height) {
  BackendWindow* found = FindWindow(window);
  // Each side is limited to 1 to 1024 pixels. The recorded icon size changes only after the window
  // system accepts the image.
  if (!found || !argb || width <= 0 || height <= 0 || width > 1024 || height > 1024) return false;
  if (!System().SetIcon(found->id, argb, width, height)) return false;
  found->iconWidth = width;
  found->iconHeight = height;
  return true;
}

bool IsWindowMinimized(HWND window) {
  BackendWindow* found = FindWindow(window);
  return found && found->minimized;
}

bool WindowHasFocus(HWND window) {
  BackendWindow* found = FindWindow(window);
  return found && found->focused;
}

long WindowDeactivations(HWND window) {
  BackendWindow* found = FindWindow(window);
  // Callers compare two readings: a focus lost and regained in between leaves WindowHasFocus true
  // both times, but raises this count by one.
  return found ? found->deactivations : 0;
}

}  // namespace platform::display
