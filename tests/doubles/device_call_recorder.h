// A ForwardingDevice that records, in order, the calls that set up and draw with device objects,
// as "Method(arg, ...)" with numbers in decimal. Textures and
// state blocks made through it are named in creation order ("texture1", "block1", ...), null
// pointers "null", anything else "other". The vertex buffers and state blocks it hands out are
// thin wrappers that record Lock/Unlock and Capture/Apply into the same list.
//
//   test_doubles::DeviceCallRecorder recorder(realDevice);
//   recorder.Script().maxTextureWidth = 512;
//   font.CreateDeviceObjects(&recorder);
//   ... recorder.CallsTo("CreateTexture") == {"CreateTexture(512, 512, 1, 0, 26, 1)"}
#pragma once

#include <windows.h>
#include <d3d9.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forwarding_device.h"

namespace test_doubles {

struct DeviceScript {
  std::optional<DWORD> maxTextureWidth;  // reported by GetDeviceCaps instead of the real one
  HRESULT getDeviceCaps = S_OK;          // a failure is returned without asking the real device
  HRESULT createTexture = S_OK;
  HRESULT createVertexBuffer = S_OK;
  int failingVertexBufferLock = 0;  // the n-th Lock of any recorded vertex buffer fails (1-based)
};

class DeviceCallRecorder : public ForwardingDevice {
 public:
  explicit DeviceCallRecorder(IDirect3DDevice9* real);  // borrowed; must outlive the recorder's objects
  virtual ~DeviceCallRecorder() = default;

  DeviceScript& Script() { return script; }
  const std::vector<std::string>& Calls() const { return calls; }
  // The calls whose text starts with `prefix` ("SetRenderState", "Apply(block2)", ...).
  std::vector<std::string> CallsTo(std::string_view prefix) const;
  void ClearCalls() { calls.clear(); }
  void Record(std::string call) { calls.push_back(std::move(call)); }
  std::string NameOf(const void* object) const;
  bool NextLockFails() { return ++vertexBufferLocks == script.failingVertexBufferLock; }

  // The real device's count is left alone: AddRef and Release answer 1.
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE GetDeviceCaps(D3DCAPS9* pCaps) override;
  HRESULT STDMETHODCALLTYPE CreateTexture(UINT Width, UINT Height, UINT Levels, DWORD Usage, D3DFORMAT Format, D3DPOOL Pool, IDirect3DTexture9** ppTexture, HANDLE* pSharedHandle) override;
  HRESULT STDMETHODCALLTYPE CreateVertexBuffer(UINT Length, DWORD Usage, DWORD FVF, D3DPOOL Pool, IDirect3DVertexBuffer9** ppVertexBuffer, HANDLE* pSharedHandle) override;
  HRESULT STDMETHODCALLTYPE BeginStateBlock() override;
  HRESULT STDMETHODCALLTYPE EndStateBlock(IDirect3DStateBlock9** ppSB) override;
  HRESULT STDMETHODCALLTYPE SetTexture(DWORD Stage, IDirect3DBaseTexture9* pTexture) override;
  HRESULT STDMETHODCALLTYPE SetRenderState(D3DRENDERSTATETYPE State, DWORD Value) override;
  HRESULT STDMETHODCALLTYPE SetTextureStageState(DWORD Stage, D3DTEXTURESTAGESTATETYPE Type, DWORD Value) override;
  HRESULT STDMETHODCALLTYPE SetSamplerState(DWORD Sampler, D3DSAMPLERSTATETYPE Type, DWORD Value) override;
  HRESULT STDMETHODCALLTYPE SetFVF(DWORD FVF) override;
  HRESULT STDMETHODCALLTYPE SetPixelShader(IDirect3DPixelShader9* pShader) override;
  HRESULT STDMETHODCALLTYPE SetStreamSource(UINT StreamNumber, IDirect3DVertexBuffer9* pStreamData, UINT OffsetInBytes, UINT Stride) override;
  HRESULT STDMETHODCALLTYPE GetViewport(D3DVIEWPORT9* pViewport) override;
  HRESULT STDMETHODCALLTYPE DrawPrimitive(D3DPRIMITIVETYPE PrimitiveType, UINT StartVertex, UINT PrimitiveCount) override;

 private:
  std::string Name(const char* kind, const void* object);

  DeviceScript script;
  std::vector<std::string> calls;
  std::map<const void*, std::string> names;
  std::map<std::string, int> namesMade;
  int vertexBufferLocks = 0;
};

}  // namespace test_doubles
