#include "texture.h"

#include <algorithm>
#include <new>

#include "device.h"
#include "gl_errors.h"
#include "live_objects.h"

namespace platform::d3d9 {

UINT FullLevelCount(UINT width, UINT height) {
  UINT levels = 1;
  for (UINT size = std::max(width, height); size > 1; size >>= 1) ++levels;
  return levels;
}

Texture::Texture(Device* device, DWORD usage, const ColorFormatInfo& format, D3DPOOL pool)
    : DeviceObject(device, pool == D3DPOOL_DEFAULT), usage_(usage), format_(format), pool_(pool) {
  LiveObjects<Texture>::Add(this);
}

Texture::~Texture() {
  LiveObjects<Texture>::Remove(this);
  if (glTexture_) {
    OwnerDevice()->MakeCurrent();
    OwnerDevice()->ForgetTexture(glTexture_);
    glDeleteTextures(1, &glTexture_);
  }
}

HRESULT Texture::Create(Device* device, UINT width, UINT height, UINT levels, DWORD usage,
                        const ColorFormatInfo& format, D3DPOOL pool, Texture** result) {
  // The levels first: running out of memory for them leaves no texture holding the device.
  const UINT count = levels == 0 ? FullLevelCount(width, height) : levels;
  std::vector<Level> made;
  for (UINT i = 0; i < count; ++i) {
    const UINT w = std::max(width >> i, 1u), h = std::max(height >> i, 1u);
    const UINT pitch = w * format.bytesPerPixel;
    made.push_back({w, h, pitch, std::vector<BYTE>(static_cast<size_t>(pitch) * h), false, false});
  }
  Texture* texture = new Texture(device, usage, format, pool);
  texture->levels_ = std::move(made);
  HRESULT hr = D3D_OK;
  if (pool != D3DPOOL_SYSTEMMEM && pool != D3DPOOL_SCRATCH) {
    try {
      device->MakeCurrent();
      DiscardGlErrors();
      glGenTextures(1, &texture->glTexture_);
      device->BindForUpload(texture->glTexture_);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(count - 1));
      if (format.alphaIsOne) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
      for (UINT i = 0; i < count && hr == D3D_OK; ++i) {
        const Level& level = texture->levels_[i];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), format.internalFormat, static_cast<GLsizei>(level.width),
                     static_cast<GLsizei>(level.height), 0, format.uploadFormat, format.uploadType, level.bits.data());
        hr = GlAllocationResult();
      }
    } catch (const std::bad_alloc&) {
      hr = E_OUTOFMEMORY;
    }
  }
  if (hr != D3D_OK) {
    texture->Release();
    return hr;
  }
  *result = texture;
  return D3D_OK;
}

Texture* Texture::FromInterface(const IDirect3DBaseTexture9* texture) {
  return LiveObjects<Texture>::Find(texture);
}

HRESULT Texture::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IDirect3DResource9 || riid == IID_IDirect3DBaseTexture9 ||
      riid == IID_IDirect3DTexture9) {
    *object = static_cast<IDirect3DTexture9*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

HRESULT Texture::GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) {
  if (!desc || level >= levels_.size()) return D3DERR_INVALIDCALL;
  *desc = {};
  desc->Format = format_.format;
  desc->Type = D3DRTYPE_SURFACE;
  desc->Usage = usage_;
  desc->Pool = pool_;
  desc->MultiSampleType = D3DMULTISAMPLE_NONE;
  desc->Width = levels_[level].width;
  desc->Height = levels_[level].height;
  return D3D_OK;
}

HRESULT Texture::LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) {
  if (!locked || level >= levels_.size()) return D3DERR_INVALIDCALL;
  Level& l = levels_[level];
  // A DEFAULT-pool texture lives in video memory; only dynamic ones can be locked.
  if (l.locked || (pool_ == D3DPOOL_DEFAULT && !(usage_ & D3DUSAGE_DYNAMIC))) return D3DERR_INVALIDCALL;
  LONG left = 0, top = 0;
  if (rect) {
    if (rect->left < 0 || rect->top < 0 || rect->left >= rect->right || rect->top >= rect->bottom ||
        static_cast<UINT>(rect->right) > l.width || static_cast<UINT>(rect->bottom) > l.height)
      return D3DERR_INVALIDCALL;
    left = rect->left;
    top = rect->top;
  }
  l.locked = true;
  l.readOnly = (flags & D3DLOCK_READONLY) != 0;
  locked->Pitch = static_cast<INT>(l.pitch);
  locked->pBits = l.bits.data() + static_cast<size_t>(top) * l.pitch + static_cast<size_t>(left) * format_.bytesPerPixel;
  return D3D_OK;
}

HRESULT Texture::UnlockRect(UINT level) {
  if (level >= levels_.size() || !levels_[level].locked) return D3DERR_INVALIDCALL;
  levels_[level].locked = false;
  if (!glTexture_ || levels_[level].readOnly) return D3D_OK;
  return Upload(level);
}

HRESULT Texture::Upload(UINT level) {
  const Level& l = levels_[level];
  Device* device = OwnerDevice();
  device->BindForUpload(glTexture_);
  glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), 0, 0, static_cast<GLsizei>(l.width),
                  static_cast<GLsizei>(l.height), format_.uploadFormat, format_.uploadType, l.bits.data());
  return GlErrorResult();
}

}  // namespace platform::d3d9
