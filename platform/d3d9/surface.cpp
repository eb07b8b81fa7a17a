/*
 * Puts one lock interface over three kinds of storage. A texture level forwards locks to its
 * texture and keeps no pixels of its own, and a plain surface hands out pointers into bits_. The
 * back buffer is read into bits_ by LockRect and written back by UnlockRect unless the lock was
 * read-only. A level holds its texture through container_, while the texture has only a plain
 * pointer back.
 */
#include "surface.h"

#include "back_buffer.h"
#include "device.h"
#include "live_objects.h"
#include "texture.h"

namespace platform::d3d9 {

// bits_ is sized from pitch_, so pitch_ must stay declared before it. A plain 5 × 4 surface at 4
// bytes per pixel gets a pitch of 20 and 80 bytes.
Surface::Surface(Device* device, bool isBackBuffer, const D3DSURFACE_DESC& desc, UINT bytesPerPixel,
                 Texture* container, UINT level)
    : DeviceObject(device, isBackBuffer || desc.Pool == D3DPOOL_DEFAULT),
      isBackBuffer_(isBackBuffer),
      level_(level),
      desc_(desc),
      bytesPerPixel_(bytesPerPixel),
      pitch_(container ? container->LevelPitch(level) : desc.Width * bytesPerPixel),
      bits_(container || isBackBuffer ? 0 : static_cast<size_t>(pitch_) * desc.Height) {  // a back buffer's when first locked
  container_.Reset(container);
  LiveObjects<Surface>::Add(this);
}

Surface::~Surface() {
  LiveObjects<Surface>::Remove(this);
  // Without this, the texture's GetSurfaceLevel would hand out a destroyed surface. container_
  // still holds the texture here, as members go only after this body.
  if (container_) container_->ForgetLevelSurface(level_);
}

Surface* Surface::CreateBackBuffer(Device* device) {
  BackBuffer* buffer = device->CurrentBackBuffer();
  D3DSURFACE_DESC desc = {};
  desc.Format = buffer->Format();
  desc.Type = D3DRTYPE_SURFACE;
  desc.Usage = D3DUSAGE_RENDERTARGET;
  desc.Pool = D3DPOOL_DEFAULT;
  desc.Width = buffer->Width();
  desc.Height = buffer->Height();
  return new Surface(device, true, desc, FindColorFormat(desc.Format)->bytesPerPixel);
}

Surface* Surface::CreatePlain(Device* device, UINT width, UINT height, const ColorFormatInfo& format, D3DPOOL pool) {
  D3DSURFACE_DESC desc = {};
  desc.Format = format.format;
  desc.Type = D3DRTYPE_SURFACE;
  desc.Pool = pool;
  desc.Width = width;
  desc.Height = height;
  return new Surface(device, false, desc, format.bytesPerPixel);
}

Surface* Surface::CreateLevel(Texture* texture, UINT level, const D3DSURFACE_DESC& desc, UINT bytesPerPixel) {
  return new Surface(texture->OwnerDevice(), false, desc, bytesPerPixel, texture, level);
}

const BYTE* Surface::Bits() const {
  if (isBackBuffer_) return nullptr;
  return container_ ? container_->LevelBits(level_) : bits_.data();
}

Surface* Surface::FromInterface(const IDirect3DSurface9* surface) { return LiveObjects<Surface>::Find(surface); }

HRESULT Surface::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IDirect3DResource9 || riid == IID_IDirect3DSurface9) {
    *object = static_cast<IDirect3DSurface9*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

// A texture level's container is its texture; every other surface's is the device.
HRESULT Surface::GetContainer(REFIID riid, void** container) {
  if (!container) return D3DERR_INVALIDCALL;
  *container = nullptr;
  if (container_) return container_->QueryInterface(riid, container);
  return OwnerDevice()->QueryInterface(riid, container);
}

HRESULT Surface::GetDesc(D3DSURFACE_DESC* desc) {
  if (!desc) return D3DERR_INVALIDCALL;
  *desc = desc_;
  return D3D_OK;
}

HRESULT Surface::LockRect(D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) {
  // The texture keeps the lock state, so a level locked through its surface is also locked for
  // calls on the texture.
  if (container_) return container_->LockRect(level_, locked, rect, flags);
  if (!locked || locked_) return D3DERR_INVALIDCALL;
  if (isBackBuffer_ && !OwnerDevice()->BackBufferLockable()) return D3DERR_INVALIDCALL;
  LONG left = 0, top = 0;
  if (rect) {
    // right and bottom are exclusive and may equal the surface's size. Both are positive by the
    // time they are cast, since they exceed a non-negative left and top.
    if (rect->left < 0 || rect->top < 0 || rect->left >= rect->right || rect->top >= rect->bottom ||
        static_cast<UINT>(rect->right) > desc_.Width || static_cast<UINT>(rect->bottom) > desc_.Height)
      return D3DERR_INVALIDCALL;
    left = rect->left;
    top = rect->top;
  }
  if (isBackBuffer_) {
    Device* device = OwnerDevice();
    device->MakeCurrent();
    // The whole buffer is read even for a small rectangle, because UnlockRect writes every row
    // back and the pixels outside must keep their values.
    bits_.resize(static_cast<size_t>(pitch_) * desc_.Height);
    device->CurrentBackBuffer()->Read(bits_.data(), pitch_);
    device->BackBufferTouched();
  }
  locked_ = true;
  readOnly_ = (flags & D3DLOCK_READONLY) != 0;
  locked->Pitch = static_cast<INT>(pitch_);
  // With a pitch of 400 and 4 bytes per pixel, left 10 and top 2 give byte 2 × 400 + 10 × 4 = 840.
  locked->pBits = bits_.data() + static_cast<size_t>(top) * pitch_ + static_cast<size_t>(left) * bytesPerPixel_;
  return D3D_OK;
}

HRESULT Surface::UnlockRect() {
  if (container_) return container_->UnlockRect(level_);
  if (!locked_) return D3DERR_INVALIDCALL;
  locked_ = false;
  if (isBackBuffer_ && !readOnly_) {
    Device* device = OwnerDevice();
    device->MakeCurrent();
    device->CurrentBackBuffer()->Write(bits_.data(), pitch_);
    device->BackBufferTouched();
  }
  return D3D_OK;
}

}  // namespace platform::d3d9
