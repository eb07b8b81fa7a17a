// The table of backend windows and their surfaces.
#include "window_registry.h"

#include <algorithm>
#include <map>
#include <memory>
#include <new>

#include <mmsystem.h>

#include "video.h"

namespace platform::display {
namespace {

// Created on first use. The map owns each window through a unique_ptr, so a BackendWindow pointer
// stays valid while other windows come and go, until its own entry is removed or replaced.
std::map<HWND, std::unique_ptr<BackendWindow>>& Windows() {
  static std::map<HWND, std::unique_ptr<BackendWindow>> windows;
  return windows;
}

uint64_t nextCreationOrder = 1;

}  // namespace

BackendWindow* FindWindow(HWND window) {
  auto found = Windows().find(window);
  return found == Windows().end() ? nullptr : found->second.get();
}

BackendWindow* FindWindowById(uint32_t id) {
  for (auto& [handle, window] : Windows()) {
    if (window->id == id) return window.get();
  }
  return nullptr;
}

BackendWindow* AddWindow(HWND window) {
  auto entry = std::make_unique<BackendWindow>();
  entry->handle = window;
  entry->creationOrder = nextCreationOrder++;
  BackendWindow* added = entry.get();
  // An entry already under this handle is destroyed here, so callers check with FindWindow first.
  Windows()[window] = std::move(entry);
  return added;
}

void RemoveWindow(HWND window) { Windows().erase(window); }

// The map is ordered by handle, not by age, so each window is looked at. With creation orders 1, 2
// and 3, removing 1 makes 2 the main window; an empty table gives null.
BackendWindow* MainWindow() {
  BackendWindow* earliest = nullptr;
  for (auto& [handle, window] : Windows()) {
    if (!earliest || window->creationOrder < earliest->creationOrder) earliest = window.get();
  }
  return earliest;
}

// A snapshot: windows may be added or removed while it is walked, but a removed window's pointer
// dangles.
std::vector<BackendWindow*> AllWindows() {
  std::vector<BackendWindow*> all;
  for (auto& [handle, window] : Windows()) all.push_back(window.get());
  return all;
}

void SetMinimized(BackendWindow* window, bool minimized) {
  // Minimising a focused window can add two: one here and one when SetFocused records the loss.
  if (minimized && !window->minimized) ++window->deactivations;
  window->minimized = minimized;
}

void SetFocused(BackendWindow* window, bool focused) {
  if (!focused && window->focused) ++window->deactivations;
  window->focused = focused;
}

void ResizeSurface(BackendWindow* window, int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == window->width && height == window->height) return;
  FinishFrameInFlight(window);  // the frame was made for the old size
  std::vector<uint32_t> pixels;
  try {
    // Widened before multiplying, because 50000 x 50000 pixels would overflow an int.
    pixels.assign(static_cast<size_t>(width) * height, 0x00FFFFFFu);
  } catch (const std::bad_alloc&) {
    width = height = 0;  // out of memory: an empty surface, shown as nothing until the next size
  }
  int keepWidth = std::min(width, window->width);
  int keepHeight = std::min(height, window->height);
  // Rows move one at a time because the pitch changes: from 4 x 3 to 6 x 2, row 1 goes from index
  // 4 to index 6, and the last two pixels of each row stay white.
  for (int y = 0; y < keepHeight; ++y) {
    std::copy_n(window->pixels.begin() + static_cast<ptrdiff_t>(y) * window->width, keepWidth,
                pixels.begin() + static_cast<ptrdiff_t>(y) * width);
  }
  window->pixels = std::move(pixels);
  window->width = width;
  window->height = height;
}

void ShowSurface(BackendWindow* window) {
  FinishFrameInFlight(window);
  if (window->width == 0 || window->height == 0 || IsHeadless()) return;
  System().ShowPixels(window->id, window->pixels.data(), window->width, window->height);
}

void RememberFrame(BackendWindow* window) {
  if (!window->decorated || window->modeFullscreen || window->desktopFullscreen) return;
  int top = 0, left = 0, bottom = 0, right = 0;
  // Without a usable answer the last known frame is kept, so FramedByManager stays true after the
  // decorations go.
  if (!System().FrameSize(window->id, &top, &left, &bottom, &right) || (top == 0 && left == 0)) return;
  window->frameTop = top;
  window->frameLeft = left;
}

bool FramedByManager(const BackendWindow& window) { return window.frameTop != 0 || window.frameLeft != 0; }

bool ManagerRestoresPlace(const BackendWindow& window, int x, int y) {
  // Zero means no restore is under way. The unsigned subtraction survives the timer's wrap: from
  // 0xFFFFFFF0 to 0x10 is 32 ms.
  if (window.managerRestoresSince == 0 || timeGetTime() - window.managerRestoresSince > kChangeSettleMilliseconds)
    return false;
  return window.windowedBounds.x == x && window.windowedBounds.y == y;
}

}  // namespace platform::display
