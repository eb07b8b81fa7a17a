// An HFONT: the logical font the program asked for and the face that realises it.
#pragma once

#include "object_table.h"
#include "realized_font.h"

namespace platform::gdi {

struct Font final : GdiObject {
  static constexpr ObjectKind kKind = ObjectKind::Font;
  ObjectKind Kind() const override { return kKind; }
  LOGFONTA logFont{};
  std::shared_ptr<RealizedFont> realized;
};

// Null when no face at all can be loaded.
HFONT MakeFont(const LOGFONTA& logFont);

// The font selected into the DC, or the default font when that one is gone; null only when
// no font can be loaded.
RealizedFont* SelectedFont(HDC dc);

}  // namespace platform::gdi
