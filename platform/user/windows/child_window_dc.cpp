// The area of a child window in its top-level window's surface, for GDI's window DCs.
#include "windows/child_window_dc.h"

#include <algorithm>

#include "window_dc.h"
#include "windows/window_geometry.h"
#include "windows/window_table.h"

namespace platform::user {
namespace {

RECT Intersect(const RECT& a, const RECT& b) {
  RECT cut{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  if (cut.right < cut.left) cut.right = cut.left;
  if (cut.bottom < cut.top) cut.bottom = cut.top;
  return cut;
}

// Walks up to the top-level window, carrying the area into each parent's client coordinates
// and cutting it to that client area. A hidden window anywhere on the way shows nothing.
bool ChildArea(HWND child, HWND* topLevel, RECT* area) {
  Window* window = LookUpWindow(child);
  if (!window || IsTopLevel(*window) || (window->style & WS_VISIBLE) == 0) return false;
  RECT rect = window->rect;
  for (Window* parent = LookUpWindow(window->parent); parent; parent = LookUpWindow(parent->parent)) {
    if ((parent->style & WS_VISIBLE) == 0) return false;
    SIZE client = ClientSize(*parent);
    RECT visible = Intersect(rect, RECT{0, 0, client.cx, client.cy});
    int dx = IsTopLevel(*parent) ? 0 : parent->rect.left;
    int dy = IsTopLevel(*parent) ? ClientTop(*parent) : parent->rect.top;
    rect = RECT{visible.left + dx, visible.top + dy, visible.right + dx, visible.bottom + dy};
    if (IsTopLevel(*parent)) {
      *topLevel = parent->handle;
      *area = rect;
      return true;
    }
  }
  return false;
}

}  // namespace

void EnableChildWindowDCs() {
  static bool enabled = false;
  if (enabled) return;
  enabled = true;
  platform::gdi::SetChildAreaResolver(ChildArea);
}

}  // namespace platform::user
