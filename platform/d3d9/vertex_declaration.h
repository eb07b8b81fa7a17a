// A vertex declaration: its elements as given and the layout the device draws from.
#pragma once

#include <d3d9.h>

#include <vector>

#include "device_object.h"
#include "vertex_layout.h"

namespace platform::d3d9 {

class VertexDeclaration final : public IDirect3DVertexDeclaration9, public DeviceObject {
 public:
  // D3DERR_INVALIDCALL for a declaration the runtime cannot draw from.
  static HRESULT Create(Device* device, const D3DVERTEXELEMENT9* elements, VertexDeclaration** result);
  static VertexDeclaration* FromInterface(const IDirect3DVertexDeclaration9* declaration);
  const VertexLayout& Layout() const { return layout_; }

  STDMETHOD(QueryInterface)(REFIID riid, void** object) override;
  STDMETHOD_(ULONG, AddRef)() override { return AddPublicReference(); }
  STDMETHOD_(ULONG, Release)() override { return ReleasePublicReference(); }
  STDMETHOD(GetDevice)(IDirect3DDevice9** device) override { return GetOwnerDevice(device); }
  STDMETHOD(GetDeclaration)(D3DVERTEXELEMENT9* elements, UINT* count) override;

 private:
  VertexDeclaration(Device* device, VertexLayout layout, std::vector<D3DVERTEXELEMENT9> elements);
  ~VertexDeclaration() override;
  VertexLayout layout_;
  std::vector<D3DVERTEXELEMENT9> elements_;  // with the end marker
};

}  // namespace platform::d3d9
