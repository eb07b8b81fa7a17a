/*
 * Formats the item texts into buffers supplied by the caller and packs a resolution into one item
 * value.
 */
#include "item_texts.h"

#include <cstdio>

void ResolutionText(UINT width, UINT height, char (&text)[kModeTextSize]) {
  std::snprintf(text, sizeof text, "%d by %d", static_cast<int>(width), static_cast<int>(height));
}

void RefreshRateText(UINT refreshRate, char (&text)[kModeTextSize]) {
  if (refreshRate == 0) {
    std::snprintf(text, sizeof text, "Default Rate");
  } else {
    std::snprintf(text, sizeof text, "%d Hz", static_cast<int>(refreshRate));
  }
}

void QualityText(DWORD level, char (&text)[kQualityTextSize]) {
  std::snprintf(text, sizeof text, "%d", static_cast<int>(level));
}

// 1024 by 768 becomes 0x03000400. Bits above the low 16 of either side are dropped, so sizes up to
// 65535 survive the round trip.
ULONG_PTR PackResolution(UINT width, UINT height) { return (width & 0xFFFFu) | (height & 0xFFFFu) << 16; }

UINT ResolutionWidth(ULONG_PTR packed) { return LOWORD(packed); }

UINT ResolutionHeight(ULONG_PTR packed) { return HIWORD(packed); }
