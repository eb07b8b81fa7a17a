#include "texture.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <new>

#include "device.h"
#include "gl_errors.h"
#include "live_objects.h"
#include "surface.h"

namespace platform::d3d9 {
namespace {

// The textures whose fill is still pending.
std::vector<Texture*>& PendingFills() {
  static std::vector<Texture*> textures;
  return textures;
}

void ForgetPendingFill(Texture* texture) {
  auto& pending = PendingFills();
  pending.erase(std::remove(pending.begin(), pending.end(), texture), pending.end());
}

// A forked child has only the thread that forked. A fill thread inside the allocator at that
// moment would leave the child's allocator locked for good (AddressSanitizer's is not made safe
// for fork), and the effect compiler's child would never answer. So a fork waits until every
// fill thread in flight has ended; the levels stay pending. Forks come from the thread that
// uses the device, as every other use of the pending fills does.
void EndFillThreadsBeforeFork() {
  for (const Texture* texture : PendingFills()) texture->AwaitFillThread();
}

void EndFillThreadsBeforeEveryFork() {
  static const bool registered = pthread_atfork(EndFillThreadsBeforeFork, nullptr, nullptr) == 0;
  (void)registered;
}

}  // namespace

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
  ForgetPendingFill(this);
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
  const bool onGl = pool != D3DPOOL_SYSTEMMEM && pool != D3DPOOL_SCRATCH;
  std::vector<Level> made;
  for (UINT i = 0; i < count; ++i) {
    const UINT w = std::max(width >> i, 1u), h = std::max(height >> i, 1u);
    const UINT pitch = w * format.bytesPerPixel;
    // Levels in GL get their system-memory copy when first locked.
    made.push_back({w, h, pitch, std::vector<BYTE>(onGl ? 0 : static_cast<size_t>(pitch) * h)});
  }
  std::vector<Surface*> surfaces(count, nullptr);
  Texture* texture = new Texture(device, usage, format, pool);
  texture->levels_ = std::move(made);
  texture->levelSurfaces_ = std::move(surfaces);
  HRESULT hr = D3D_OK;
  if (onGl) {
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
                     static_cast<GLsizei>(level.height), 0, format.uploadFormat, format.uploadType, nullptr);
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

bool Texture::FillLater(std::future<LevelTexels>& texels) {
  if (!glTexture_ || pendingFill_.valid()) return false;
  for (const Level& level : levels_)
    if (level.locked || level.onGl) return false;
  EndFillThreadsBeforeEveryFork();
  pendingFill_ = std::move(texels);
  PendingFills().push_back(this);
  return true;
}

bool Texture::FillArrived() const {
  return pendingFill_.valid() && pendingFill_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// A wait on the future of std::async returns once its thread has completed, as if joined.
void Texture::AwaitFillThread() const {
  if (pendingFill_.valid()) pendingFill_.wait();
}

void Texture::FinishFill() {
  if (!pendingFill_.valid()) return;
  ForgetPendingFill(this);
  LevelTexels texels;
  try {
    texels = pendingFill_.get();
  } catch (const std::exception&) {
    return;  // the levels were not computed: the texture keeps its cleared ones
  }
  for (UINT level = 0; level < levels_.size() && level < texels.size(); ++level) {
    if (texels[level].size() < static_cast<size_t>(levels_[level].pitch) * levels_[level].height) continue;
    Upload(level, texels[level].data());
    levels_[level].onGl = true;
  }
}

bool FillTextureLater(IDirect3DTexture9* texture, std::future<LevelTexels>& texels) {
  Texture* ours = texture ? Texture::FromInterface(texture) : nullptr;
  return ours && ours->FillLater(texels);
}

void UploadArrivedFills() {
  const std::vector<Texture*> pending = PendingFills();
  for (Texture* texture : pending)
    if (texture->FillArrived()) texture->FinishFill();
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

// One surface per level, the same one as long as the program holds it.
HRESULT Texture::GetSurfaceLevel(UINT level, IDirect3DSurface9** surface) {
  if (!surface) return D3DERR_INVALIDCALL;
  *surface = nullptr;
  D3DSURFACE_DESC desc;
  if (GetLevelDesc(level, &desc) != D3D_OK) return D3DERR_INVALIDCALL;
  if (levelSurfaces_[level]) {
    levelSurfaces_[level]->AddRef();
  } else {
    levelSurfaces_[level] = Surface::CreateLevel(this, level, desc, format_.bytesPerPixel);
  }
  *surface = levelSurfaces_[level];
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
  FinishFill();
  if (l.bits.empty()) {
    try {
      l.bits.resize(static_cast<size_t>(l.pitch) * l.height);
    } catch (const std::bad_alloc&) {
      return E_OUTOFMEMORY;
    }
    if (l.onGl && !(flags & D3DLOCK_DISCARD)) ReadBack(level);
  }
  l.locked = true;
  l.readOnly = (flags & D3DLOCK_READONLY) != 0;
  locked->Pitch = static_cast<INT>(l.pitch);
  locked->pBits = l.bits.data() + static_cast<size_t>(top) * l.pitch + static_cast<size_t>(left) * format_.bytesPerPixel;
  return D3D_OK;
}

const BYTE* Texture::LevelBits(UINT level) {
  Level& l = levels_[level];
  FinishFill();
  if (l.bits.empty()) {
    l.bits.resize(static_cast<size_t>(l.pitch) * l.height);
    if (l.onGl) ReadBack(level);
  }
  return l.bits.data();
}

HRESULT Texture::UnlockRect(UINT level) {
  if (level >= levels_.size() || !levels_[level].locked) return D3DERR_INVALIDCALL;
  Level& l = levels_[level];
  l.locked = false;
  if (!glTexture_) return D3D_OK;
  HRESULT hr = D3D_OK;
  if (!l.readOnly) {
    hr = Upload(level, l.bits.data());
    l.onGl = true;
  }
  if (!(usage_ & D3DUSAGE_DYNAMIC)) std::vector<BYTE>().swap(l.bits);  // GL holds it now
  return hr;
}

HRESULT Texture::Upload(UINT level, const void* texels) const {
  const Level& l = levels_[level];
  Device* device = OwnerDevice();
  device->BindForUpload(glTexture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // rows are packed: a 16-bit level of odd width has rows of 2n + 2 bytes
  glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), 0, 0, static_cast<GLsizei>(l.width),
                  static_cast<GLsizei>(l.height), format_.uploadFormat, format_.uploadType, texels);
  return GlErrorResult();
}

void Texture::ReadBack(UINT level) {
  OwnerDevice()->BindForUpload(glTexture_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, static_cast<GLint>(level), format_.uploadFormat, format_.uploadType,
                levels_[level].bits.data());
}

}  // namespace platform::d3d9
