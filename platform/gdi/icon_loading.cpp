// Icons from .ico data.
#include "ico_decoder.h"
#include "icon.h"

namespace platform::gdi {

namespace {
constexpr int kIconSize = 32;  // SM_CXICON
}

// The wanted size only steers which image is chosen; the icon keeps the decoded size. A 48 x 48
// image gets its hot spot at 24, 24.
HICON CreateIconFromIcoFile(const uint8_t* data, size_t size) {
  std::optional<DecodedIcon> decoded = DecodeIco(data, size, kIconSize);
  if (!decoded) return nullptr;
  auto icon = std::make_unique<Icon>();
  icon->width = decoded->width;
  icon->height = decoded->height;
  icon->hotX = decoded->width / 2;
  icon->hotY = decoded->height / 2;
  icon->color = std::move(decoded->color);
  icon->mask = std::move(decoded->mask);
  return AddObject<HICON>(std::move(icon));
}

}  // namespace platform::gdi
