/*
 * Implements the COM side of vertex and index buffers, while BufferStorage does the work on their
 * contents. Create constructs the object, then Finish sets up its GL storage and either hands the
 * object out or releases it. Constructors and destructors keep the LiveObjects register in step
 * with the objects that exist, and FromInterface looks interface pointers up there. The two
 * classes run in parallel, so a change to one usually belongs in the other.
 */
#include "buffers.h"

#include <new>

#include "live_objects.h"

namespace platform::d3d9 {
namespace {

// Runs the buffer's storage initialisation; running out of memory there releases the buffer too.
template <class Buffer, class Initialise>
HRESULT Finish(Buffer* buffer, Initialise initialise, Buffer** result) {
  // Stands as the result when initialise throws, since the empty handler below leaves it
  // unchanged.
  HRESULT initialised = E_OUTOFMEMORY;
  try {
    initialised = initialise();
  } catch (const std::bad_alloc&) {
  }
  // Any code other than D3D_OK counts as failure, even a success code. *result is then left
  // unwritten.
  if (initialised != D3D_OK) {
    buffer->Release();
    return initialised;
  }
  *result = buffer;
  return D3D_OK;
}

}  // namespace

// The base class is told whether the buffer lives in the default pool. The description is filled
// by position, so its values must keep the order of the D3DVERTEXBUFFER_DESC fields.
VertexBuffer::VertexBuffer(Device* device, UINT length, DWORD usage, DWORD fvf, D3DPOOL pool)
    : DeviceObject(device, pool == D3DPOOL_DEFAULT),
      storage_(device, length),
      desc_{D3DFMT_VERTEXDATA, D3DRTYPE_VERTEXBUFFER, usage, pool, length, fvf} {
  LiveObjects<VertexBuffer>::Add(this);
}

// The body runs before the members are destroyed, so the object leaves the register while its
// storage is still intact.
VertexBuffer::~VertexBuffer() { LiveObjects<VertexBuffer>::Remove(this); }

HRESULT VertexBuffer::Create(Device* device, UINT length, DWORD usage, DWORD fvf, D3DPOOL pool,
                             VertexBuffer** result) {
  auto* buffer = new VertexBuffer(device, length, usage, fvf, pool);
  return Finish(buffer, [buffer] { return buffer->storage_.Initialise(); }, result);
}

VertexBuffer* VertexBuffer::FromInterface(const IDirect3DVertexBuffer9* buffer) {
  return LiveObjects<VertexBuffer>::Find(buffer);
}

HRESULT VertexBuffer::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  // The vertex buffer interface derives singly from the other two, so one pointer answers for all
  // three. Each success adds a reference that the caller must release.
  if (riid == IID_IUnknown || riid == IID_IDirect3DResource9 || riid == IID_IDirect3DVertexBuffer9) {
    *object = static_cast<IDirect3DVertexBuffer9*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

HRESULT VertexBuffer::GetDesc(D3DVERTEXBUFFER_DESC* desc) {
  if (!desc) return D3DERR_INVALIDCALL;
  *desc = desc_;
  return D3D_OK;
}

// Same pattern as the vertex buffer, but the description carries the index format and has no
// vertex format code at its end.
IndexBuffer::IndexBuffer(Device* device, UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool)
    : DeviceObject(device, pool == D3DPOOL_DEFAULT),
      storage_(device, length),
      desc_{format, D3DRTYPE_INDEXBUFFER, usage, pool, length} {
  LiveObjects<IndexBuffer>::Add(this);
}

IndexBuffer::~IndexBuffer() { LiveObjects<IndexBuffer>::Remove(this); }

HRESULT IndexBuffer::Create(Device* device, UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                            IndexBuffer** result) {
  auto* buffer = new IndexBuffer(device, length, usage, format, pool);
  // The lambda holds a plain pointer, which is enough because Finish calls it before it can
  // release the buffer.
  return Finish(buffer, [buffer] { return buffer->storage_.Initialise(); }, result);
}

IndexBuffer* IndexBuffer::FromInterface(const IDirect3DIndexBuffer9* buffer) {
  return LiveObjects<IndexBuffer>::Find(buffer);
}

// On an unknown interface the caller's pointer is cleared, so no stale value is left in it.
HRESULT IndexBuffer::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IDirect3DResource9 || riid == IID_IDirect3DIndexBuffer9) {
    *object = static_cast<IDirect3DIndexBuffer9*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

HRESULT IndexBuffer::GetDesc(D3DINDEXBUFFER_DESC* desc) {
  if (!desc) return D3DERR_INVALIDCALL;
  *desc = desc_;
  return D3D_OK;
}

}  // namespace platform::d3d9
