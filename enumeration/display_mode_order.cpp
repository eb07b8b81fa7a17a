/*
 * Orders display modes by comparing tuples of their fields, so the comparison and the sort rest on
 * one key.
 */
#include "display_mode_order.h"

#include <algorithm>
#include <tuple>

int CompareDisplayModes(const D3DDISPLAYMODE& a, const D3DDISPLAYMODE& b) {
  auto key = [](const D3DDISPLAYMODE& m) {
    return std::tuple(m.Width, m.Height, static_cast<UINT>(m.Format), m.RefreshRate);
  };
  // 800x600 against 800x1024 gives -1: the equal widths leave the heights to decide.
  if (key(a) < key(b)) return -1;
  return key(b) < key(a) ? 1 : 0;
}

void SortDisplayModes(GrowArray& displayModes) {
  D3DDISPLAYMODE* first = displayModes.GetAs<D3DDISPLAYMODE>(0);
  std::sort(first, first + displayModes.Count(), [](const D3DDISPLAYMODE& a, const D3DDISPLAYMODE& b) {
    return CompareDisplayModes(a, b) < 0;
  });
}
