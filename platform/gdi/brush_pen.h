// Solid and null brushes and pens.
#pragma once

#include "object_table.h"

namespace platform::gdi {

// Defaults to solid black. The colour is a COLORREF and needs PixelFromColor before it is stored
// as a pixel.
struct Brush final : GdiObject {
  static constexpr ObjectKind kKind = ObjectKind::Brush;
  ObjectKind Kind() const override { return kKind; }
  UINT style = BS_SOLID;
  COLORREF color = 0;
};

// Defaults to a solid black line one unit wide.
struct Pen final : GdiObject {
  static constexpr ObjectKind kKind = ObjectKind::Pen;
  ObjectKind Kind() const override { return kKind; }
  int style = PS_SOLID;
  int width = 1;
  COLORREF color = 0;
};

}  // namespace platform::gdi
