// Window surfaces: GDI's drawing, Direct3D's presented frames, and the frame-count knob.
#include <algorithm>
#include <cstring>

#include "display.h"
#include "events_internal.h"
#include "knobs.h"
#include "window_registry.h"

namespace platform::display {
namespace {

void KeepFrame(BackendWindow* window, int clientTop) {
  int height = window->height - clientTop;
  window->lastFrameWidth = window->width;
  window->lastFrameHeight = height;
  window->lastFrame.assign(window->pixels.begin() + static_cast<ptrdiff_t>(clientTop) * window->width,
                           window->pixels.end());
}

void CountFrame(BackendWindow* window) {
  ++window->presentedFrames;
  long limit = ExitAfterFrames();
  if (limit > 0 && window->presentedFrames == limit && window == MainWindow()) {
    Event close;
    close.kind = EventKind::CloseCommand;
    close.window = window->handle;
    QueueEvent(close);
  }
}

}  // namespace

bool LockWindowSurface(HWND window, PixelSurface* surface, int* clientTop) {
  BackendWindow* found = FindWindow(window);
  if (!surface) return false;
  *surface = PixelSurface{};
  if (!found) return false;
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

bool PresentFrame(HWND window, const void* pixels, int width, int height, int pitch) {
  BackendWindow* found = FindWindow(window);
  if (!found || !pixels || width < 0 || height < 0 || pitch < width * 4) return false;
  int top = found->clientTop;
  int rows = std::min(height, found->height - top);
  int columns = std::min(width, found->width);
  const auto* source = static_cast<const unsigned char*>(pixels);
  for (int y = 0; y < rows; ++y) {
    std::memcpy(&found->pixels[static_cast<size_t>(top + y) * found->width],
                source + static_cast<ptrdiff_t>(y) * pitch, static_cast<size_t>(columns) * 4);
  }
  ShowSurface(found);
  KeepFrame(found, top);
  CountFrame(found);
  return true;
}

}  // namespace platform::display
