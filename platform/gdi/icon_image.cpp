// An icon's pixels for the window system, which takes an icon as one ARGB image.
#include "icon.h"

namespace platform::gdi {
namespace {

constexpr uint32_t kMaskTransparent = 0x00FFFFFF;

// A colour image without any alpha is opaque wherever its mask is.
bool HasAlpha(const std::vector<uint32_t>& color) {
  for (uint32_t pixel : color)
    if (pixel >> 24 != 0) return true;
  return false;
}

}  // namespace

bool IconImageArgb(HICON handle, std::vector<uint32_t>* argb, int* width, int* height) {
  const Icon* icon = Resolve<Icon>(handle);
  if (icon == nullptr || argb == nullptr || width == nullptr || height == nullptr) return false;
  const size_t count = static_cast<size_t>(icon->width) * static_cast<size_t>(icon->height);
  argb->assign(count, 0);
  const bool monochrome = icon->color.empty();
  const bool alpha = !monochrome && HasAlpha(icon->color);
  for (size_t i = 0; i < count; ++i) {
    if (icon->mask[i] == kMaskTransparent) continue;
    if (monochrome) (*argb)[i] = icon->mask[count + i] == kMaskTransparent ? 0xFFFFFFFFu : 0xFF000000u;
    else (*argb)[i] = alpha ? icon->color[i] : icon->color[i] | 0xFF000000u;
  }
  *width = icon->width;
  *height = icon->height;
  return true;
}

}  // namespace platform::gdi
