// A ForwardingDevice that records, in order, the calls that set up and make draws, with their
// arguments in decimal ("Clear(0, null, 3, 67125376, 1, 0)"), into a shared log. Objects are
// named by the test (Name), null pointers "null", anything else "other". BeginScene and
// CreateVertexDeclaration answer a scripted failure when one is set; everything else is the real
// device's work.
//
//   std::vector<std::string> log;
//   test_doubles::DrawingCallLog device(realDevice, &log);
//   device.Name(texture, "depth0");
//   ... log == {"BeginScene()", "Clear(...)", "SetTexture(0, depth0)", ...}
#pragma once

#include <windows.h>
#include <d3d9.h>

#include <map>
#include <string>
#include <vector>

#include "forwarding_device.h"

namespace test_doubles {

class DrawingCallLog : public ForwardingDevice {
 public:
  DrawingCallLog(IDirect3DDevice9* real, std::vector<std::string>* log) : ForwardingDevice(real), log(log) {}

  void Name(const void* object, std::string name) { names[object] = std::move(name); }
  std::string NameOf(const void* object) const;
  // The vertices of each DrawPrimitiveUP, as floats.
  const std::vector<std::vector<float>>& UserVertices() const { return userVertices; }

  HRESULT beginScene = S_OK;               // a failure is returned without asking the real device
  HRESULT createVertexDeclaration = S_OK;  // the same

  HRESULT STDMETHODCALLTYPE BeginScene() override;
  HRESULT STDMETHODCALLTYPE EndScene() override;
  HRESULT STDMETHODCALLTYPE Clear(DWORD Count, const D3DRECT* pRects, DWORD Flags, D3DCOLOR Color, float Z, DWORD Stencil) override;
  HRESULT STDMETHODCALLTYPE SetRenderState(D3DRENDERSTATETYPE State, DWORD Value) override;
  HRESULT STDMETHODCALLTYPE SetTextureStageState(DWORD Stage, D3DTEXTURESTAGESTATETYPE Type, DWORD Value) override;
  HRESULT STDMETHODCALLTYPE SetTexture(DWORD Stage, IDirect3DBaseTexture9* pTexture) override;
  HRESULT STDMETHODCALLTYPE SetFVF(DWORD FVF) override;
  HRESULT STDMETHODCALLTYPE CreateVertexDeclaration(const D3DVERTEXELEMENT9* pVertexElements, IDirect3DVertexDeclaration9** ppDecl) override;
  HRESULT STDMETHODCALLTYPE SetVertexDeclaration(IDirect3DVertexDeclaration9* pDecl) override;
  HRESULT STDMETHODCALLTYPE SetVertexShader(IDirect3DVertexShader9* pShader) override;
  HRESULT STDMETHODCALLTYPE SetPixelShader(IDirect3DPixelShader9* pShader) override;
  HRESULT STDMETHODCALLTYPE SetStreamSource(UINT StreamNumber, IDirect3DVertexBuffer9* pStreamData, UINT OffsetInBytes, UINT Stride) override;
  HRESULT STDMETHODCALLTYPE SetIndices(IDirect3DIndexBuffer9* pIndexData) override;
  HRESULT STDMETHODCALLTYPE DrawPrimitive(D3DPRIMITIVETYPE PrimitiveType, UINT StartVertex, UINT PrimitiveCount) override;
  HRESULT STDMETHODCALLTYPE DrawIndexedPrimitive(D3DPRIMITIVETYPE PrimitiveType, INT BaseVertexIndex, UINT MinVertexIndex, UINT NumVertices, UINT startIndex, UINT primCount) override;
  HRESULT STDMETHODCALLTYPE DrawPrimitiveUP(D3DPRIMITIVETYPE PrimitiveType, UINT PrimitiveCount, const void* pVertexStreamZeroData, UINT VertexStreamZeroStride) override;

 private:
  void Record(const char* method, std::initializer_list<std::string> arguments);

  std::vector<std::string>* log;
  std::map<const void*, std::string> names;
  std::vector<std::vector<float>> userVertices;
};

}  // namespace test_doubles
