// Surfaces: the device's back buffer (lockable when the device was asked for it), off-screen
// plain surfaces, which live in system memory, and the levels of textures (GetSurfaceLevel),
// which lock their texture's level and keep the texture alive while they live.
#pragma once

#include <d3d9.h>

#include <vector>

#include "device_object.h"
#include "resource_methods.h"
#include "formats.h"

namespace platform::d3d9 {

class Texture;

class Surface final : public IDirect3DSurface9, public DeviceObject {
 public:
  static Surface* CreateBackBuffer(Device* device);
  static Surface* CreatePlain(Device* device, UINT width, UINT height, const ColorFormatInfo& format, D3DPOOL pool);
  static Surface* CreateLevel(Texture* texture, UINT level, const D3DSURFACE_DESC& desc, UINT bytesPerPixel);
  static Surface* FromInterface(const IDirect3DSurface9* surface);

  // The pixels of a plain surface or a texture level; null for the back buffer.
  const BYTE* Bits() const;
  const D3DSURFACE_DESC& Desc() const { return desc_; }
  UINT Pitch() const { return pitch_; }

  STDMETHOD(QueryInterface)(REFIID riid, void** object) override;
  PLATFORM_D3D9_RESOURCE_METHODS(D3DRTYPE_SURFACE)
  STDMETHOD(GetContainer)(REFIID, void** container) override;
  STDMETHOD(GetDesc)(D3DSURFACE_DESC* desc) override;
  STDMETHOD(LockRect)(D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) override;
  STDMETHOD(UnlockRect)() override;
  STDMETHOD(GetDC)(HDC*) override { return D3DERR_INVALIDCALL; }
  STDMETHOD(ReleaseDC)(HDC) override { return D3DERR_INVALIDCALL; }

 private:
  Surface(Device* device, bool isBackBuffer, const D3DSURFACE_DESC& desc, UINT bytesPerPixel,
          Texture* container = nullptr, UINT level = 0);
  ~Surface() override;

  bool isBackBuffer_;
  Binding<Texture> container_;  // set for a texture level
  UINT level_ = 0;
  D3DSURFACE_DESC desc_;
  UINT bytesPerPixel_;
  UINT pitch_;
  std::vector<BYTE> bits_;
  bool locked_ = false;
  bool readOnly_ = false;
};

}  // namespace platform::d3d9
