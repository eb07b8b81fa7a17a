// GetIconInfo, CreateIconIndirect, DestroyIcon and DestroyCursor.
#include "bitmap.h"
#include "icon.h"

#include <cstring>

using namespace platform::gdi;

namespace {

HBITMAP BitmapFrom(const std::vector<uint32_t>& pixels, int width, int height, int bitsPerPixel) {
  std::unique_ptr<Bitmap> bitmap = Bitmap::Make(width, height, bitsPerPixel, true);
  if (bitmap == nullptr) return nullptr;
  for (int y = 0; y < height; ++y) memcpy(bitmap->Row(y), &pixels[static_cast<size_t>(y) * width], static_cast<size_t>(width) * 4);
  return AddObject<HBITMAP>(std::move(bitmap));
}

// The bitmap's pixels, rows top-down.
std::vector<uint32_t> PixelsOf(const Bitmap& bitmap) {
  std::vector<uint32_t> pixels(static_cast<size_t>(bitmap.Width()) * bitmap.Height());
  for (int y = 0; y < bitmap.Height(); ++y)
    memcpy(&pixels[static_cast<size_t>(y) * bitmap.Width()], bitmap.Row(y), static_cast<size_t>(bitmap.Width()) * 4);
  return pixels;
}

}  // namespace

// New bitmaps every call; the caller deletes them.
BOOL WINAPI GetIconInfo(HICON hIcon, PICONINFO piconinfo) {
  const Icon* icon = Resolve<Icon>(hIcon);
  if (icon == nullptr || piconinfo == nullptr) return FALSE;
  const bool monochrome = icon->color.empty();
  HBITMAP mask = BitmapFrom(icon->mask, icon->width, monochrome ? 2 * icon->height : icon->height, 1);
  HBITMAP color = monochrome ? nullptr : BitmapFrom(icon->color, icon->width, icon->height, 32);
  if (mask == nullptr || (!monochrome && color == nullptr)) {
    DeleteObject(mask);
    DeleteObject(color);
    return FALSE;
  }
  piconinfo->fIcon = icon->isIcon;
  piconinfo->xHotspot = static_cast<DWORD>(icon->hotX);
  piconinfo->yHotspot = static_cast<DWORD>(icon->hotY);
  piconinfo->hbmMask = mask;
  piconinfo->hbmColor = color;
  return TRUE;
}

// Copies the bitmaps, which stay the caller's. Without a colour bitmap the mask holds the AND
// rows over the XOR rows, so its height must be even; a colour bitmap must match the mask's size.
HICON WINAPI CreateIconIndirect(PICONINFO piconinfo) {
  if (piconinfo == nullptr) return nullptr;
  const Bitmap* mask = Resolve<Bitmap>(piconinfo->hbmMask);
  const Bitmap* color = piconinfo->hbmColor != nullptr ? Resolve<Bitmap>(piconinfo->hbmColor) : nullptr;
  if (mask == nullptr || (piconinfo->hbmColor != nullptr && color == nullptr)) return nullptr;
  if (color == nullptr ? mask->Height() % 2 != 0
                       : color->Width() != mask->Width() || color->Height() != mask->Height())
    return nullptr;
  auto icon = std::make_unique<Icon>();
  icon->isIcon = piconinfo->fIcon != FALSE;
  icon->width = mask->Width();
  icon->height = color == nullptr ? mask->Height() / 2 : mask->Height();
  icon->hotX = icon->isIcon ? icon->width / 2 : static_cast<int>(piconinfo->xHotspot);
  icon->hotY = icon->isIcon ? icon->height / 2 : static_cast<int>(piconinfo->yHotspot);
  icon->mask = PixelsOf(*mask);
  if (color != nullptr) icon->color = PixelsOf(*color);
  return AddObject<HICON>(std::move(icon));
}

BOOL WINAPI DestroyIcon(HICON hIcon) {
  const Icon* icon = Resolve<Icon>(hIcon);
  if (icon == nullptr) return FALSE;
  if (icon->stock) return TRUE;  // shared icons and cursors stay
  return Objects().Remove(hIcon);
}

BOOL WINAPI DestroyCursor(HCURSOR hCursor) { return DestroyIcon(hCursor); }
