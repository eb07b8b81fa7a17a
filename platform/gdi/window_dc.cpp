// GetDC, GetWindowDC and ReleaseDC.
#include "window_dc.h"

#include "device_context.h"
#include "window_surface.h"

namespace platform::gdi {

HDC OpenWindowDC(HWND window) {
  if (window == nullptr) return MakeDeviceContext(DeviceContext::Target::Screen, nullptr);
  PixelTarget probe;
  if (!LockWindowPixels(window, &probe)) return nullptr;
  UnlockWindowPixels(window);
  return MakeDeviceContext(DeviceContext::Target::Window, window);
}

bool CloseWindowDC(HWND window, HDC hdc) {
  const DeviceContext* dc = Resolve<DeviceContext>(hdc);
  if (dc == nullptr || dc->target == DeviceContext::Target::Memory || dc->window != window) return false;
  return Objects().Remove(hdc);
}

}  // namespace platform::gdi

HDC WINAPI GetDC(HWND hWnd) { return platform::gdi::OpenWindowDC(hWnd); }

// The whole surface of a top-level window, menu strip included; a child has no frame of its own.
HDC WINAPI GetWindowDC(HWND hWnd) {
  HDC hdc = platform::gdi::OpenWindowDC(hWnd);
  if (hWnd != nullptr) {
    if (auto* dc = platform::gdi::Resolve<platform::gdi::DeviceContext>(hdc)) dc->wholeWindow = true;
  }
  return hdc;
}

int WINAPI ReleaseDC(HWND hWnd, HDC hDC) { return platform::gdi::CloseWindowDC(hWnd, hDC) ? 1 : 0; }
