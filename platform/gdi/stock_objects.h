// The stock objects: brushes, pens, fonts and the 1 x 1 monochrome bitmap a memory DC starts with.
#pragma once

#include <windows.h>

namespace platform::gdi {

HBITMAP DefaultBitmap();
HFONT DefaultFont();  // SYSTEM_FONT, what a new DC draws text with
HBRUSH DefaultBrush();
HPEN DefaultPen();

// GetStockObject: null for an index with no stock object.
void* StockObject(int index);

}  // namespace platform::gdi
