// Icons and cursors as GDI keeps them: a colour image with an AND mask, or a monochrome
// AND-over-XOR mask twice the height, and a hot spot. The program reads them as bitmaps
// through GetIconInfo.
#pragma once

#include "object_table.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::gdi {

struct Icon final : GdiObject {
  static constexpr ObjectKind kKind = ObjectKind::Icon;
  ObjectKind Kind() const override { return kKind; }

  bool isIcon = true;  // false for cursors
  int width = 0;
  int height = 0;  // of the image; a monochrome mask is twice this
  int hotX = 0;
  int hotY = 0;
  // Rows top-down. mask: 0 opaque, 0x00FFFFFF transparent (monochrome: AND rows, then XOR rows).
  std::vector<uint32_t> mask;
  std::vector<uint32_t> color;  // 0xAARRGGBB; empty for a monochrome icon
};

// A colour icon from the bytes of an .ico file (32-bit and PNG-compressed images; the image
// nearest 32 x 32 is taken); null for data that is not a usable icon.
HICON CreateIconFromIcoFile(const uint8_t* data, size_t size);

// An icon's image as straight 32-bit ARGB, rows top-down, transparent where its mask is; the
// AND-over-XOR masks of a monochrome icon become black and white. False for a stale handle.
bool IconImageArgb(HICON icon, std::vector<uint32_t>* argb, int* width, int* height);

// The built-in arrow: a monochrome 32 x 32 cursor (mask 32 x 64), hot spot at its tip.
HCURSOR ArrowCursor();

}  // namespace platform::gdi
