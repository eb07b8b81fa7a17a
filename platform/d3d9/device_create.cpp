// Resource creation: every argument checked before anything is made; running out of memory while
// making an object is E_OUTOFMEMORY, never an exception out of the device.
#include <new>

#include "buffers.h"
#include "device.h"
#include "gl_profile.h"
#include "surface.h"
#include "texture.h"
#include "vertex_declaration.h"

namespace platform::d3d9 {
namespace {

// Checks the arguments of the device's five creation calls and passes good ones to the factory of
// the object wanted. Once the output pointer itself is known to be there it is cleared, so a
// refused or failed call leaves the caller with null. The arguments are tested next, and only then
// does the factory run, inside OutOfMemoryAsResult. Bad arguments give D3DERR_INVALIDCALL, while a
// result code from a factory is passed on unchanged.
bool ValidPool(D3DPOOL pool) {
  return pool == D3DPOOL_DEFAULT || pool == D3DPOOL_MANAGED || pool == D3DPOOL_SYSTEMMEM || pool == D3DPOOL_SCRATCH;
}

constexpr DWORD kBufferUsages = D3DUSAGE_WRITEONLY | D3DUSAGE_DYNAMIC | D3DUSAGE_SOFTWAREPROCESSING |
                                D3DUSAGE_DONOTCLIP | D3DUSAGE_POINTS | D3DUSAGE_RTPATCHES | D3DUSAGE_NPATCHES;

// Dynamic resources are for the DEFAULT pool (and SYSTEMMEM); managed ones cannot be dynamic.
bool ValidBufferUsage(DWORD usage, D3DPOOL pool) {
  return !(usage & ~kBufferUsages) && !((usage & D3DUSAGE_DYNAMIC) && pool == D3DPOOL_MANAGED);
}

// Turns only std::bad_alloc into a result; an exception of another type would still leave the
// device. Make takes no arguments and returns the HRESULT to be passed on.
template <class Make>
HRESULT OutOfMemoryAsResult(Make make) {
  try {
    return make();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

}  // namespace

HRESULT Device::CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                              IDirect3DTexture9** texture, HANDLE* sharedHandle) {
  if (!texture) return D3DERR_INVALIDCALL;
  *texture = nullptr;
  const ColorFormatInfo* info = FindColorFormat(format);
  // A level count of 0 passes the test below, since only counts above the full chain are refused,
  // and Texture::Create receives it as 0.
  const UINT maxSize = static_cast<UINT>(Profile().maxTextureSize);
  // Render-target, depth and auto-generated mipmap textures are not made by this runtime.
  if (sharedHandle || !info || !ValidPool(pool) || (usage & ~static_cast<DWORD>(D3DUSAGE_DYNAMIC)) || width == 0 ||
      height == 0 || width > maxSize || height > maxSize || levels > FullLevelCount(width, height) ||
      ((usage & D3DUSAGE_DYNAMIC) && (pool == D3DPOOL_MANAGED || pool == D3DPOOL_SCRATCH)))
    return D3DERR_INVALIDCALL;
  Texture* created = nullptr;
  const HRESULT hr = OutOfMemoryAsResult([&] { return Texture::Create(this, width, height, levels, usage, *info, pool, &created); });
  if (hr == D3D_OK) *texture = created;
  return hr;
}

HRESULT Device::CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool,
                                   IDirect3DVertexBuffer9** buffer, HANDLE* sharedHandle) {
  if (!buffer) return D3DERR_INVALIDCALL;
  *buffer = nullptr;
  VertexLayout layout;
  // An fvf of 0 skips the layout test. Any other code must parse, and the buffer must hold at
  // least one vertex: with a 24-byte vertex, length 20 is refused and 24 passes. The layout is
  // filled only for this test and then dropped.
  if (sharedHandle || length == 0 || !ValidPool(pool) || !ValidBufferUsage(usage, pool) ||
      (fvf != 0 && (!LayoutFromFvf(fvf, &layout) || length < FvfVertexSize(fvf))))
    return D3DERR_INVALIDCALL;
  VertexBuffer* created = nullptr;
  const HRESULT hr = OutOfMemoryAsResult([&] { return VertexBuffer::Create(this, length, usage, fvf, pool, &created); });
  if (hr == D3D_OK) *buffer = created;
  return hr;
}

HRESULT Device::CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                                  IDirect3DIndexBuffer9** buffer, HANDLE* sharedHandle) {
  if (!buffer) return D3DERR_INVALIDCALL;
  *buffer = nullptr;
  // An IndexSize of zero marks a format that cannot hold indices.
  if (sharedHandle || length == 0 || !IndexSize(format) || !ValidPool(pool) || !ValidBufferUsage(usage, pool))
    return D3DERR_INVALIDCALL;
  IndexBuffer* created = nullptr;
  const HRESULT hr = OutOfMemoryAsResult([&] { return IndexBuffer::Create(this, length, usage, format, pool, &created); });
  if (hr == D3D_OK) *buffer = created;
  return hr;
}

HRESULT Device::CreateOffscreenPlainSurface(UINT width, UINT height, D3DFORMAT format, D3DPOOL pool,
                                            IDirect3DSurface9** surface, HANDLE* sharedHandle) {
  if (!surface) return D3DERR_INVALIDCALL;
  *surface = nullptr;
  const ColorFormatInfo* info = FindColorFormat(format);
  const UINT maxSize = static_cast<UINT>(Profile().maxTextureSize);
  if (sharedHandle || !info || pool == D3DPOOL_MANAGED || !ValidPool(pool) || width == 0 || height == 0 ||
      width > maxSize || height > maxSize)
    return D3DERR_INVALIDCALL;
  // CreatePlain returns the surface and no result code, so the assignment happens only if nothing
  // was thrown; on bad_alloc *surface keeps its null.
  return OutOfMemoryAsResult([&] {
    *surface = Surface::CreatePlain(this, width, height, *info, pool);
    return D3D_OK;
  });
}

HRESULT Device::CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements, IDirect3DVertexDeclaration9** declaration) {
  if (!elements || !declaration) return D3DERR_INVALIDCALL;
  *declaration = nullptr;
  VertexDeclaration* created = nullptr;
  const HRESULT hr = OutOfMemoryAsResult([&] { return VertexDeclaration::Create(this, elements, &created); });
  if (hr == D3D_OK) *declaration = created;
  return hr;
}

}  // namespace platform::d3d9
