// Per-DC drawing state: colours, background mode, text alignment, mapping mode, device caps.
#include "device_context.h"

using namespace platform::gdi;

namespace {

constexpr int kPixelsPerInch = 96;

// Sets a DC field and returns the old value, or the failure value for a stale DC.
template <class T, class V>
T Exchange(HDC hdc, T DeviceContext::*field, V value, T failure) {
  DeviceContext* dc = Resolve<DeviceContext>(hdc);
  if (dc == nullptr) return failure;
  T previous = dc->*field;
  dc->*field = static_cast<T>(value);
  return previous;
}

template <class T>
T Read(HDC hdc, T DeviceContext::*field, T failure) {
  const DeviceContext* dc = Resolve<DeviceContext>(hdc);
  return dc != nullptr ? dc->*field : failure;
}

}  // namespace

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color) {
  return Exchange(hdc, &DeviceContext::textColor, color & 0x00FFFFFFu, static_cast<COLORREF>(CLR_INVALID));
}
COLORREF WINAPI GetTextColor(HDC hdc) { return Read(hdc, &DeviceContext::textColor, static_cast<COLORREF>(CLR_INVALID)); }
COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color) {
  return Exchange(hdc, &DeviceContext::bkColor, color & 0x00FFFFFFu, static_cast<COLORREF>(CLR_INVALID));
}
COLORREF WINAPI GetBkColor(HDC hdc) { return Read(hdc, &DeviceContext::bkColor, static_cast<COLORREF>(CLR_INVALID)); }

int WINAPI SetBkMode(HDC hdc, int mode) {
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return Exchange(hdc, &DeviceContext::bkMode, mode, 0);
}
int WINAPI GetBkMode(HDC hdc) { return Read(hdc, &DeviceContext::bkMode, 0); }

UINT WINAPI SetTextAlign(HDC hdc, UINT align) {
  return Exchange(hdc, &DeviceContext::textAlign, align, static_cast<UINT>(GDI_ERROR));
}
UINT WINAPI GetTextAlign(HDC hdc) { return Read(hdc, &DeviceContext::textAlign, static_cast<UINT>(GDI_ERROR)); }

// Only MM_TEXT maps one logical unit to one pixel here; other modes are refused.
int WINAPI SetMapMode(HDC hdc, int iMode) {
  if (iMode != MM_TEXT) return 0;
  return Exchange(hdc, &DeviceContext::mapMode, iMode, 0);
}
int WINAPI GetMapMode(HDC hdc) { return Read(hdc, &DeviceContext::mapMode, 0); }

int WINAPI GetDeviceCaps(HDC hdc, int index) {
  if (Resolve<DeviceContext>(hdc) == nullptr) return 0;
  switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY: return kPixelsPerInch;
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    default: return 0;
  }
}
