// Window surfaces: GDI's drawing, Direct3D's presented frames, and the frame-count knob.
#include <algorithm>
#include <cstring>

#include "display.h"
#include "events_internal.h"
#include "knobs.h"
#include "window_registry.h"

namespace platform::display {
namespace {

// The client area's rows of the window surface.
PixelSurface ClientRows(BackendWindow* window) {
  PixelSurface client;
  // Capped so that a window shorter than its top strip has no client rows instead of a negative
  // height: clientTop 30 with height 20 gives top 20 and client height 0.
  const int top = std::min(window->clientTop, window->height);
  client.pixels = window->pixels.data() + static_cast<size_t>(top) * window->width;
  client.width = window->width;
  client.height = window->height - top;
  client.pitch = window->width * 4;
  return client;
}

// Only the main window's frame is ever written to a screenshot, and only when one is asked for.
void KeepFrameIfAsked(BackendWindow* window) {
  if (window != MainWindow() || ScreenshotPath().empty()) return;
  const PixelSurface client = ClientRows(window);
  window->lastFrameWidth = client.width;
  window->lastFrameHeight = client.height;
  // A copy, because later drawing goes over the same surface. One contiguous range is enough since
  // the rows have no padding.
  window->lastFrame.assign(client.pixels, client.pixels + static_cast<size_t>(client.width) * client.height);
}

// Frames count when they are accepted, which can be before their pixels are written.
void CountFrame(BackendWindow* window) {
  ++window->presentedFrames;
  long limit = ExitAfterFrames();
  // Testing for equality queues the close once, at the Nth frame, even if more frames follow.
  if (limit > 0 && window->presentedFrames == limit && window == MainWindow()) {
    Event close;
    close.kind = EventKind::CloseCommand;
    close.window = window->handle;
    QueueEvent(close);
  }
}

}  // namespace

void FinishFrameInFlight(BackendWindow* window) {
  if (!window->frameInFlight) return;
  const FrameWriter write = std::move(window->frameInFlight);
  // Both fields are cleared before the writer runs, so a nested call finds nothing in flight and
  // returns at once.
  window->frameInFlight = nullptr;
  window->frameInFlightReplaceable = false;
  write(ClientRows(window));
  KeepFrameIfAsked(window);
  ShowSurface(window);
}

// Hands out the window's own pixels, including the rows above the client area; clientTop tells the
// caller where those end. An unknown window leaves the surface zeroed.
bool LockWindowSurface(HWND window, PixelSurface* surface, int* clientTop) {
  BackendWindow* found = FindWindow(window);
  if (!surface) return false;
  *surface = PixelSurface{};
  if (!found) return false;
  FinishFrameInFlight(found);  // drawing goes over the latest frame
  surface->pixels = found->pixels.data();
  surface->width = found->width;
  surface->height = found->height;
  surface->pitch = found->width * 4;
  if (clientTop) *clientTop = found->clientTop;
  return true;
}

void UnlockWindowSurface(HWND window) {
  if (BackendWindow* found = FindWindow(window)) ShowSurface(found);
}

bool WindowClientSize(HWND window, int* width, int* height) {
  BackendWindow* found = FindWindow(window);
  if (!found || !width || !height) return false;
  *width = found->width;
  *height = std::max(found->height - found->clientTop, 0);
  return true;
}

// At most one frame waits per window: an earlier one is written and shown before the new writer
// takes its place. The writer may run well after this returns, so what it refers to must live
// until then.
bool PresentFrameLater(HWND window, FrameWriter write) {
  BackendWindow* found = FindWindow(window);
  if (!found || !write) return false;
  FinishFrameInFlight(found);
  found->frameInFlight = std::move(write);
  CountFrame(found);
  return true;
}

bool PresentFrameInTwoSteps(HWND window, const FrameWriter& read, FrameWriter finish) {
  BackendWindow* found = FindWindow(window);
  if (!found || !read || !finish) return false;
  // A waiting two-step frame is dropped unwritten, as this one replaces it. A frame from
  // PresentFrameLater is not marked replaceable, so the next call still finishes it.
  if (found->frameInFlightReplaceable) found->frameInFlight = nullptr;  // only ever so when headless
  FinishFrameInFlight(found);
  // Runs at once, unlike finish, which can wait until the surface is next needed.
  read(ClientRows(found));
  found->frameInFlight = std::move(finish);
  found->frameInFlightReplaceable = true;
  CountFrame(found);
  if (!IsHeadless()) FinishFrameInFlight(found);  // shown now, as PresentFrame's frames are
  return true;
}

void FinishFrame(HWND window) {
  if (BackendWindow* found = FindWindow(window)) FinishFrameInFlight(found);
}

bool PresentFrame(HWND window, const void* pixels, int width, int height, int pitch) {
  // A width or height of 0 passes: nothing is copied, yet the frame counts.
  if (!FindWindow(window) || !pixels || width < 0 || height < 0 || pitch < width * 4) return false;
  const auto* source = static_cast<const unsigned char*>(pixels);
  // Holds the caller's raw pointer, which is enough because FinishFrame below runs the writer
  // before this function returns.
  auto copy = [source, width, height, pitch](const PixelSurface& client) {
    const int rows = std::min(height, client.height);
    // Clips to the smaller side: a frame 800 wide in a client area 640 wide copies 2560 bytes per
    // row.
    const size_t rowBytes = static_cast<size_t>(std::min(width, client.width)) * 4;
    auto* target = reinterpret_cast<unsigned char*>(client.pixels);
    for (int y = 0; y < rows; ++y)
      std::memcpy(target + static_cast<ptrdiff_t>(y) * client.pitch, source + static_cast<ptrdiff_t>(y) * pitch, rowBytes);
  };
  PresentFrameLater(window, copy);
  FinishFrame(window);
  return true;
}

}  // namespace platform::display
