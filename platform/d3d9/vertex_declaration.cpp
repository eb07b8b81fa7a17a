/*
 * Keeps a vertex declaration in two forms, the elements as they were given and the layout
 * converted from them, and registers the object while it lives so that an interface pointer can be
 * traced back to it.
 */
#include "vertex_declaration.h"

#include "live_objects.h"

namespace platform::d3d9 {

VertexDeclaration::VertexDeclaration(Device* device, VertexLayout layout, std::vector<D3DVERTEXELEMENT9> elements)
    : DeviceObject(device, false), layout_(std::move(layout)), elements_(std::move(elements)) {
  LiveObjects<VertexDeclaration>::Add(this);
}

VertexDeclaration::~VertexDeclaration() { LiveObjects<VertexDeclaration>::Remove(this); }

HRESULT VertexDeclaration::Create(Device* device, const D3DVERTEXELEMENT9* elements, VertexDeclaration** result) {
  VertexLayout layout;
  UINT count = 0;
  if (!LayoutFromDeclaration(elements, &layout, &count)) return D3DERR_INVALIDCALL;
  *result = new VertexDeclaration(device, std::move(layout), std::vector<D3DVERTEXELEMENT9>(elements, elements + count));
  return D3D_OK;
}

// Searches the registered objects instead of casting the interface pointer.
VertexDeclaration* VertexDeclaration::FromInterface(const IDirect3DVertexDeclaration9* declaration) {
  return LiveObjects<VertexDeclaration>::Find(declaration);
}

HRESULT VertexDeclaration::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IDirect3DVertexDeclaration9) {
    *object = static_cast<IDirect3DVertexDeclaration9*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

// With null elements only the count comes back, so a caller can size its array first; the count
// includes the end marker.
HRESULT VertexDeclaration::GetDeclaration(D3DVERTEXELEMENT9* elements, UINT* count) {
  if (!count) return D3DERR_INVALIDCALL;
  if (elements)
    for (size_t i = 0; i < elements_.size(); ++i) elements[i] = elements_[i];
  *count = static_cast<UINT>(elements_.size());
  return D3D_OK;
}

}  // namespace platform::d3d9
