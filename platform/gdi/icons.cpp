// GetIconInfo, DestroyIcon and DestroyCursor.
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

BOOL WINAPI DestroyIcon(HICON hIcon) {
  const Icon* icon = Resolve<Icon>(hIcon);
  if (icon == nullptr) return FALSE;
  if (icon->stock) return TRUE;  // shared icons and cursors stay
  return Objects().Remove(hIcon);
}

BOOL WINAPI DestroyCursor(HCURSOR hCursor) { return DestroyIcon(hCursor); }
