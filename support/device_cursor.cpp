/*
 * Copies a Windows cursor's bitmaps into a scratch A8R8G8B8 surface and hands that to the device
 * as its cursor. The mask, and the colour bitmap if there is one, are read as 32-bit rows, merged
 * pixel by pixel into colour plus alpha, and optionally stamped with a mark. SetDeviceCursor owns
 * every resource: a failing step breaks out of its single-pass loop to the shared clean-up at the
 * end.
 */
#include "device_cursor.h"

#include <cstddef>
#include <memory>
#include <new>

namespace {

// Rows of the mark, the most significant bit leftmost; the top 12 bits are used.
constexpr WORD kMarkRows[] = {0xCCC0, 0xA2A0, 0xA4A0, 0xA2A0, 0xCCC0};
constexpr int kMarkWidth = 12;
constexpr int kMarkHeight = 5;
constexpr DWORD kMarkColor = 0xFF808080;

// The bounds are tested first, so the row index and the shift stay in range. Column x maps to bit
// 15 - x: in row 0, 0xCCC0, columns 0 and 1 are set and columns 2 and 3 are clear.
bool MarkCovers(int x, int y) {
  return x < kMarkWidth && y < kMarkHeight && (kMarkRows[y] & (1u << (15 - x))) != 0;
}

// A mask value of 0 is opaque; anything else is fully transparent, including the pixels a
// Windows cursor shows by inverting the screen.
DWORD CursorPixel(DWORD color, DWORD mask) { return mask == 0 ? (color | 0xFF000000) : 0x00000000; }

// Gives null instead of throwing when memory runs out, so the caller can take its ordinary failure
// path.
std::unique_ptr<DWORD[]> AllocatePixels(int width, int height) {
  return std::unique_ptr<DWORD[]>(new (std::nothrow) DWORD[static_cast<size_t>(width) * static_cast<size_t>(height)]);
}

// Reads every row of `bitmap` through a memory DC compatible with `screen`, bottom row first.
bool ReadRows(HDC screen, HBITMAP bitmap, BITMAPINFO* info, UINT rows, DWORD* pixels, HDC* memoryDc) {
  *memoryDc = CreateCompatibleDC(screen);
  if (*memoryDc == nullptr) return false;
  const HGDIOBJ previous = SelectObject(*memoryDc, bitmap);
  const int read = GetDIBits(*memoryDc, bitmap, 0, rows, pixels, info, DIB_RGB_COLORS);
  // The bitmap must be out of the DC before the clean-up, which deletes the bitmaps ahead of the
  // DCs; a bitmap still selected could not be deleted.
  SelectObject(*memoryDc, previous);
  return read == static_cast<int>(rows);
}

}  // namespace

HRESULT SetDeviceCursor(IDirect3DDevice9* device, HCURSOR cursor, BOOL addMark) {
  HRESULT hr = E_FAIL;
  ICONINFO iconInfo = {};
  BITMAP maskBitmap = {};
  IDirect3DSurface9* surface = nullptr;
  HDC screenDc = nullptr;
  HDC maskDc = nullptr;
  HDC colorDc = nullptr;
  std::unique_ptr<DWORD[]> maskPixels;
  std::unique_ptr<DWORD[]> colorPixels;
  do {
    if (device == nullptr || !GetIconInfo(cursor, &iconInfo)) break;
    if (GetObjectA(iconInfo.hbmMask, sizeof(BITMAP), &maskBitmap) == 0) break;
    const bool monochrome = iconInfo.hbmColor == nullptr;
    const int width = maskBitmap.bmWidth;
    const int sourceHeight = maskBitmap.bmHeight;
    // A monochrome cursor stacks its AND mask above its XOR image in one bitmap, so a 32 by 64
    // mask describes a 32 by 32 cursor.
    const int imageHeight = monochrome ? sourceHeight / 2 : sourceHeight;
    hr = device->CreateOffscreenPlainSurface(static_cast<UINT>(width), static_cast<UINT>(imageHeight),
                                             D3DFMT_A8R8G8B8, D3DPOOL_SCRATCH, &surface, nullptr);
    if (FAILED(hr)) break;
    // The steps up to SetCursorProperties report no HRESULT that is kept, so the failure value is
    // set again in advance.
    hr = E_FAIL;
    maskPixels = AllocatePixels(width, sourceHeight);
    if (maskPixels == nullptr) break;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = sourceHeight;  // positive: rows bottom-up
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    screenDc = GetDC(nullptr);
    if (!ReadRows(screenDc, iconInfo.hbmMask, &info, static_cast<UINT>(sourceHeight), maskPixels.get(), &maskDc)) break;
    if (!monochrome) {
      colorPixels = AllocatePixels(width, imageHeight);
      if (colorPixels == nullptr) break;
      // The header still carries sourceHeight, which equals imageHeight for a colour cursor, so it
      // serves both reads.
      if (!ReadRows(screenDc, iconInfo.hbmColor, &info, static_cast<UINT>(imageHeight), colorPixels.get(), &colorDc)) break;
    }
    D3DLOCKED_RECT locked = {};
    if (FAILED(surface->LockRect(&locked, nullptr, 0))) break;
    for (int y = 0; y < imageHeight; ++y) {
      // Array rows run bottom-up: image row y from the top is array row (height - 1 - y).
      const size_t imageRow = static_cast<size_t>(imageHeight - 1 - y) * width;
      // For a 32 by 64 monochrome mask and y = 0, the mask row starts at 63 * 32 = 2016 and the
      // image row at 31 * 32 = 992, because bottom-up order puts the XOR half first.
      const size_t maskRow = static_cast<size_t>((monochrome ? sourceHeight : imageHeight) - 1 - y) * width;
      const DWORD* colorSource = monochrome ? &maskPixels[imageRow] : &colorPixels[imageRow];
      // Pitch is in bytes and may exceed width * 4, so each row is addressed from it.
      auto* target = reinterpret_cast<DWORD*>(static_cast<BYTE*>(locked.pBits) + static_cast<ptrdiff_t>(y) * locked.Pitch);
      for (int x = 0; x < width; ++x) {
        DWORD pixel = CursorPixel(colorSource[x], maskPixels[maskRow + x]);
        // OR makes the pixel opaque and raises each channel to at least 0x80: a transparent pixel
        // turns grey, while white stays white.
        if (addMark && MarkCovers(x, y)) pixel |= kMarkColor;
        target[x] = pixel;
      }
    }
    surface->UnlockRect();
    hr = device->SetCursorProperties(iconInfo.xHotspot, iconInfo.yHotspot, surface);
    if (SUCCEEDED(hr)) hr = S_OK;
  } while (false);
  // GetIconInfo creates both bitmaps for the caller, who has to delete them.
  if (iconInfo.hbmMask != nullptr) DeleteObject(iconInfo.hbmMask);
  if (iconInfo.hbmColor != nullptr) DeleteObject(iconInfo.hbmColor);
  if (screenDc != nullptr) ReleaseDC(nullptr, screenDc);
  if (colorDc != nullptr) DeleteDC(colorDc);
  if (maskDc != nullptr) DeleteDC(maskDc);
  colorPixels.reset();
  maskPixels.reset();
  if (surface != nullptr) surface->Release();
  return hr;
}
