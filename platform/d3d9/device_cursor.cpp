// The device cursor: an A8R8G8B8 image handed to the display backend, shown over the window.
#include <cstring>
#include <vector>

#include "device.h"
#include "display/display.h"
#include "surface.h"

namespace platform::d3d9 {

HRESULT Device::SetCursorProperties(UINT hotX, UINT hotY, IDirect3DSurface9* bitmap) {
  Surface* surface = bitmap ? Surface::FromInterface(bitmap) : nullptr;
  if (!surface || surface->OwnerDevice() != this || !surface->Bits()) return D3DERR_INVALIDCALL;
  const D3DSURFACE_DESC& desc = surface->Desc();
  if (desc.Format != D3DFMT_A8R8G8B8 || hotX >= desc.Width || hotY >= desc.Height) return D3DERR_INVALIDCALL;
  std::vector<uint32_t> argb(static_cast<size_t>(desc.Width) * desc.Height);
  for (UINT y = 0; y < desc.Height; ++y)
    std::memcpy(&argb[static_cast<size_t>(y) * desc.Width], surface->Bits() + static_cast<size_t>(y) * surface->Pitch(),
                desc.Width * 4);
  if (!display::SetCursorImage(deviceWindow_, argb.data(), static_cast<int>(desc.Width), static_cast<int>(desc.Height),
                               static_cast<int>(hotX), static_cast<int>(hotY)))
    return D3DERR_INVALIDCALL;
  return D3D_OK;
}

// The backend's cursor follows the pointer; there is no separate position to move.
void Device::SetCursorPosition(int, int, DWORD) {}

BOOL Device::ShowCursor(BOOL show) {
  const BOOL previous = cursorShown_;
  cursorShown_ = show ? TRUE : FALSE;
  display::ShowCursorImage(deviceWindow_, cursorShown_ != FALSE);
  return previous;
}

}  // namespace platform::d3d9
