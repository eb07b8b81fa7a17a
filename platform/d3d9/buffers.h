// Vertex and index buffers.
#pragma once

#include <d3d9.h>

#include "buffer_storage.h"
#include "device_object.h"
#include "resource_methods.h"

namespace platform::d3d9 {

// Lock and Unlock pass straight to the storage, so its rules on ranges, flags and a single open
// lock apply to callers of the interface.
class VertexBuffer final : public IDirect3DVertexBuffer9, public DeviceObject {
 public:
  // The only way to make one, as the constructor is private. It writes *result only on success.
  static HRESULT Create(Device* device, UINT length, DWORD usage, DWORD fvf, D3DPOOL pool, VertexBuffer** result);
  static VertexBuffer* FromInterface(const IDirect3DVertexBuffer9* buffer);
  // Read access for code that needs the GL name or the system copy; changes have to go through
  // Lock and Unlock.
  const BufferStorage& Storage() const { return storage_; }

  STDMETHOD(QueryInterface)(REFIID riid, void** object) override;
  PLATFORM_D3D9_RESOURCE_METHODS(D3DRTYPE_VERTEXBUFFER)
  STDMETHOD(Lock)(UINT offset, UINT size, void** data, DWORD flags) override {
    return storage_.Lock(offset, size, data, flags);
  }
  STDMETHOD(Unlock)() override { return storage_.Unlock(); }
  STDMETHOD(GetDesc)(D3DVERTEXBUFFER_DESC* desc) override;

 private:
  VertexBuffer(Device* device, UINT length, DWORD usage, DWORD fvf, D3DPOOL pool);
  // Private, so holders of the class can't delete it directly and have to give up their reference
  // with Release.
  ~VertexBuffer() override;
  BufferStorage storage_;
  // Filled once by the constructor; GetDesc copies it out unchanged.
  D3DVERTEXBUFFER_DESC desc_;
};

// Built like VertexBuffer, with the index format in its description in place of the vertex format
// code.
class IndexBuffer final : public IDirect3DIndexBuffer9, public DeviceObject {
 public:
  static HRESULT Create(Device* device, UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                        IndexBuffer** result);
  static IndexBuffer* FromInterface(const IDirect3DIndexBuffer9* buffer);
  const BufferStorage& Storage() const { return storage_; }
  // Tells how wide the indices in the storage are: 2 bytes for D3DFMT_INDEX16, 4 for
  // D3DFMT_INDEX32.
  D3DFORMAT Format() const { return desc_.Format; }

  STDMETHOD(QueryInterface)(REFIID riid, void** object) override;
  PLATFORM_D3D9_RESOURCE_METHODS(D3DRTYPE_INDEXBUFFER)
  STDMETHOD(Lock)(UINT offset, UINT size, void** data, DWORD flags) override {
    return storage_.Lock(offset, size, data, flags);
  }
  STDMETHOD(Unlock)() override { return storage_.Unlock(); }
  STDMETHOD(GetDesc)(D3DINDEXBUFFER_DESC* desc) override;

 private:
  IndexBuffer(Device* device, UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool);
  ~IndexBuffer() override;
  BufferStorage storage_;
  D3DINDEXBUFFER_DESC desc_;
};

}  // namespace platform::d3d9
