#include "device_call_recorder.h"


namespace test_doubles {
namespace {

std::string Call(const char* method, std::initializer_list<std::string> args) {
  std::string text = std::string(method) + "(";
  for (const std::string& arg : args) text += (text.back() == '(' ? "" : ", ") + arg;
  return text + ")";
}
std::string N(unsigned long long value) { return std::to_string(value); }

// Reference counting for the wrappers: they delete themselves and release what they wrap.
template <typename Interface, typename Inner>
class Wrapper : public Interface {
 public:
  Wrapper(DeviceCallRecorder& recorder, Inner* inner) : recorder(recorder), inner(inner) {}
  virtual ~Wrapper() { inner->Release(); }
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
    if (object) *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references;
    if (left == 0) delete this;
    return left;
  }
  Inner* Wrapped() const { return inner; }

 protected:
  DeviceCallRecorder& recorder;
  Inner* inner;
  ULONG references = 1;
};

class RecordedStateBlock : public Wrapper<IDirect3DStateBlock9, IDirect3DStateBlock9> {
 public:
  using Wrapper::Wrapper;
  HRESULT STDMETHODCALLTYPE GetDevice(IDirect3DDevice9** device) override { return inner->GetDevice(device); }
  HRESULT STDMETHODCALLTYPE Capture() override {
    recorder.Record(Call("Capture", {recorder.NameOf(this)}));
    return inner->Capture();
  }
  HRESULT STDMETHODCALLTYPE Apply() override {
    recorder.Record(Call("Apply", {recorder.NameOf(this)}));
    return inner->Apply();
  }
};

class RecordedVertexBuffer : public Wrapper<IDirect3DVertexBuffer9, IDirect3DVertexBuffer9> {
 public:
  using Wrapper::Wrapper;
  HRESULT STDMETHODCALLTYPE GetDevice(IDirect3DDevice9** device) override { return inner->GetDevice(device); }
  HRESULT STDMETHODCALLTYPE SetPrivateData(REFGUID guid, const void* data, DWORD size, DWORD flags) override { return inner->SetPrivateData(guid, data, size, flags); }
  HRESULT STDMETHODCALLTYPE GetPrivateData(REFGUID guid, void* data, DWORD* size) override { return inner->GetPrivateData(guid, data, size); }
  HRESULT STDMETHODCALLTYPE FreePrivateData(REFGUID guid) override { return inner->FreePrivateData(guid); }
  DWORD STDMETHODCALLTYPE SetPriority(DWORD priority) override { return inner->SetPriority(priority); }
  DWORD STDMETHODCALLTYPE GetPriority() override { return inner->GetPriority(); }
  void STDMETHODCALLTYPE PreLoad() override { inner->PreLoad(); }
  D3DRESOURCETYPE STDMETHODCALLTYPE GetType() override { return inner->GetType(); }
  HRESULT STDMETHODCALLTYPE Lock(UINT offset, UINT size, void** data, DWORD flags) override {
    recorder.Record(Call("Lock", {N(offset), N(size), N(flags)}));
    if (recorder.NextLockFails()) {
      if (data) *data = nullptr;
      return D3DERR_INVALIDCALL;
    }
    return inner->Lock(offset, size, data, flags);
  }
  HRESULT STDMETHODCALLTYPE Unlock() override {
    recorder.Record("Unlock()");
    return inner->Unlock();
  }
  HRESULT STDMETHODCALLTYPE GetDesc(D3DVERTEXBUFFER_DESC* desc) override { return inner->GetDesc(desc); }
};

}  // namespace

DeviceCallRecorder::DeviceCallRecorder(IDirect3DDevice9* realDevice) : real(realDevice) {}

std::vector<std::string> DeviceCallRecorder::CallsTo(std::string_view prefix) const {
  std::vector<std::string> matching;
  for (const std::string& call : calls)
    if (std::string_view(call).starts_with(prefix)) matching.push_back(call);
  return matching;
}

std::string DeviceCallRecorder::NameOf(const void* object) const {
  if (!object) return "null";
  const auto found = names.find(object);
  return found == names.end() ? "other" : found->second;
}

std::string DeviceCallRecorder::Name(const char* kind, const void* object) {
  std::string name = kind + std::to_string(++namesMade[kind]);
  names[object] = name;
  return name;
}

HRESULT DeviceCallRecorder::QueryInterface(REFIID riid, void** object) { return real->QueryInterface(riid, object); }
ULONG DeviceCallRecorder::AddRef() { return 1; }
ULONG DeviceCallRecorder::Release() { return 1; }

HRESULT DeviceCallRecorder::GetDeviceCaps(D3DCAPS9* pCaps) {
  Record("GetDeviceCaps()");
  if (FAILED(script.getDeviceCaps)) return script.getDeviceCaps;
  const HRESULT hr = real->GetDeviceCaps(pCaps);
  if (SUCCEEDED(hr) && script.maxTextureWidth) pCaps->MaxTextureWidth = *script.maxTextureWidth;
  return hr;
}

HRESULT DeviceCallRecorder::CreateTexture(UINT Width, UINT Height, UINT Levels, DWORD Usage, D3DFORMAT Format, D3DPOOL Pool, IDirect3DTexture9** ppTexture, HANDLE* pSharedHandle) {
  Record(Call("CreateTexture", {N(Width), N(Height), N(Levels), N(Usage), N(Format), N(Pool)}));
  if (FAILED(script.createTexture)) {
    if (ppTexture) *ppTexture = nullptr;
    return script.createTexture;
  }
  const HRESULT hr = real->CreateTexture(Width, Height, Levels, Usage, Format, Pool, ppTexture, pSharedHandle);
  if (SUCCEEDED(hr)) Name("texture", *ppTexture);
  return hr;
}

HRESULT DeviceCallRecorder::CreateVertexBuffer(UINT Length, DWORD Usage, DWORD FVF, D3DPOOL Pool, IDirect3DVertexBuffer9** ppVertexBuffer, HANDLE* pSharedHandle) {
  Record(Call("CreateVertexBuffer", {N(Length), N(Usage), N(FVF), N(Pool)}));
  if (ppVertexBuffer) *ppVertexBuffer = nullptr;
  if (FAILED(script.createVertexBuffer)) return script.createVertexBuffer;
  IDirect3DVertexBuffer9* buffer = nullptr;
  const HRESULT hr = real->CreateVertexBuffer(Length, Usage, FVF, Pool, &buffer, pSharedHandle);
  if (FAILED(hr)) return hr;
  *ppVertexBuffer = new RecordedVertexBuffer(*this, buffer);
  Name("buffer", *ppVertexBuffer);
  return hr;
}

HRESULT DeviceCallRecorder::BeginStateBlock() {
  Record("BeginStateBlock()");
  return real->BeginStateBlock();
}

HRESULT DeviceCallRecorder::EndStateBlock(IDirect3DStateBlock9** ppSB) {
  if (ppSB) *ppSB = nullptr;
  IDirect3DStateBlock9* block = nullptr;
  const HRESULT hr = real->EndStateBlock(&block);
  if (FAILED(hr)) {
    Record("EndStateBlock(failed)");
    return hr;
  }
  *ppSB = new RecordedStateBlock(*this, block);
  Record(Call("EndStateBlock", {Name("block", *ppSB)}));
  return hr;
}

HRESULT DeviceCallRecorder::SetTexture(DWORD Stage, IDirect3DBaseTexture9* pTexture) {
  Record(Call("SetTexture", {N(Stage), NameOf(pTexture)}));
  return real->SetTexture(Stage, pTexture);
}

HRESULT DeviceCallRecorder::SetRenderState(D3DRENDERSTATETYPE State, DWORD Value) {
  Record(Call("SetRenderState", {N(State), N(Value)}));
  return real->SetRenderState(State, Value);
}

HRESULT DeviceCallRecorder::SetTextureStageState(DWORD Stage, D3DTEXTURESTAGESTATETYPE Type, DWORD Value) {
  Record(Call("SetTextureStageState", {N(Stage), N(Type), N(Value)}));
  return real->SetTextureStageState(Stage, Type, Value);
}

HRESULT DeviceCallRecorder::SetSamplerState(DWORD Sampler, D3DSAMPLERSTATETYPE Type, DWORD Value) {
  Record(Call("SetSamplerState", {N(Sampler), N(Type), N(Value)}));
  return real->SetSamplerState(Sampler, Type, Value);
}

HRESULT DeviceCallRecorder::SetFVF(DWORD FVF) {
  Record(Call("SetFVF", {N(FVF)}));
  return real->SetFVF(FVF);
}

HRESULT DeviceCallRecorder::SetPixelShader(IDirect3DPixelShader9* pShader) {
  Record(Call("SetPixelShader", {NameOf(pShader)}));
  return real->SetPixelShader(pShader);
}

HRESULT DeviceCallRecorder::SetStreamSource(UINT StreamNumber, IDirect3DVertexBuffer9* pStreamData, UINT OffsetInBytes, UINT Stride) {
  Record(Call("SetStreamSource", {N(StreamNumber), NameOf(pStreamData), N(OffsetInBytes), N(Stride)}));
  IDirect3DVertexBuffer9* inner = pStreamData;
  if (NameOf(pStreamData).starts_with("buffer")) inner = static_cast<RecordedVertexBuffer*>(pStreamData)->Wrapped();
  return real->SetStreamSource(StreamNumber, inner, OffsetInBytes, Stride);
}

HRESULT DeviceCallRecorder::GetViewport(D3DVIEWPORT9* pViewport) {
  Record("GetViewport()");
  return real->GetViewport(pViewport);
}

HRESULT DeviceCallRecorder::DrawPrimitive(D3DPRIMITIVETYPE PrimitiveType, UINT StartVertex, UINT PrimitiveCount) {
  Record(Call("DrawPrimitive", {N(PrimitiveType), N(StartVertex), N(PrimitiveCount)}));
  return real->DrawPrimitive(PrimitiveType, StartVertex, PrimitiveCount);
}

HRESULT DeviceCallRecorder::TestCooperativeLevel() { return real->TestCooperativeLevel(); }
UINT DeviceCallRecorder::GetAvailableTextureMem() { return real->GetAvailableTextureMem(); }
HRESULT DeviceCallRecorder::EvictManagedResources() { return real->EvictManagedResources(); }
HRESULT DeviceCallRecorder::GetDirect3D(IDirect3D9** ppD3D9) { return real->GetDirect3D(ppD3D9); }
HRESULT DeviceCallRecorder::GetDisplayMode(UINT iSwapChain, D3DDISPLAYMODE* pMode) { return real->GetDisplayMode(iSwapChain, pMode); }
HRESULT DeviceCallRecorder::GetCreationParameters(D3DDEVICE_CREATION_PARAMETERS* pParameters) { return real->GetCreationParameters(pParameters); }
HRESULT DeviceCallRecorder::SetCursorProperties(UINT XHotSpot, UINT YHotSpot, IDirect3DSurface9* pCursorBitmap) { return real->SetCursorProperties(XHotSpot, YHotSpot, pCursorBitmap); }
void DeviceCallRecorder::SetCursorPosition(int X, int Y, DWORD Flags) { real->SetCursorPosition(X, Y, Flags); }
BOOL DeviceCallRecorder::ShowCursor(BOOL bShow) { return real->ShowCursor(bShow); }
HRESULT DeviceCallRecorder::CreateAdditionalSwapChain(D3DPRESENT_PARAMETERS* pPresentationParameters, IDirect3DSwapChain9** pSwapChain) { return real->CreateAdditionalSwapChain(pPresentationParameters, pSwapChain); }
HRESULT DeviceCallRecorder::GetSwapChain(UINT iSwapChain, IDirect3DSwapChain9** pSwapChain) { return real->GetSwapChain(iSwapChain, pSwapChain); }
UINT DeviceCallRecorder::GetNumberOfSwapChains() { return real->GetNumberOfSwapChains(); }
HRESULT DeviceCallRecorder::Reset(D3DPRESENT_PARAMETERS* pPresentationParameters) { return real->Reset(pPresentationParameters); }
HRESULT DeviceCallRecorder::Present(const RECT* pSourceRect, const RECT* pDestRect, HWND hDestWindowOverride, const RGNDATA* pDirtyRegion) { return real->Present(pSourceRect, pDestRect, hDestWindowOverride, pDirtyRegion); }
HRESULT DeviceCallRecorder::GetBackBuffer(UINT iSwapChain, UINT iBackBuffer, D3DBACKBUFFER_TYPE Type, IDirect3DSurface9** ppBackBuffer) { return real->GetBackBuffer(iSwapChain, iBackBuffer, Type, ppBackBuffer); }
HRESULT DeviceCallRecorder::GetRasterStatus(UINT iSwapChain, D3DRASTER_STATUS* pRasterStatus) { return real->GetRasterStatus(iSwapChain, pRasterStatus); }
HRESULT DeviceCallRecorder::SetDialogBoxMode(BOOL bEnableDialogs) { return real->SetDialogBoxMode(bEnableDialogs); }
void DeviceCallRecorder::SetGammaRamp(UINT iSwapChain, DWORD Flags, const D3DGAMMARAMP* pRamp) { real->SetGammaRamp(iSwapChain, Flags, pRamp); }
void DeviceCallRecorder::GetGammaRamp(UINT iSwapChain, D3DGAMMARAMP* pRamp) { real->GetGammaRamp(iSwapChain, pRamp); }
HRESULT DeviceCallRecorder::CreateVolumeTexture(UINT Width, UINT Height, UINT Depth, UINT Levels, DWORD Usage, D3DFORMAT Format, D3DPOOL Pool, IDirect3DVolumeTexture9** ppVolumeTexture, HANDLE* pSharedHandle) { return real->CreateVolumeTexture(Width, Height, Depth, Levels, Usage, Format, Pool, ppVolumeTexture, pSharedHandle); }
HRESULT DeviceCallRecorder::CreateCubeTexture(UINT EdgeLength, UINT Levels, DWORD Usage, D3DFORMAT Format, D3DPOOL Pool, IDirect3DCubeTexture9** ppCubeTexture, HANDLE* pSharedHandle) { return real->CreateCubeTexture(EdgeLength, Levels, Usage, Format, Pool, ppCubeTexture, pSharedHandle); }
HRESULT DeviceCallRecorder::CreateIndexBuffer(UINT Length, DWORD Usage, D3DFORMAT Format, D3DPOOL Pool, IDirect3DIndexBuffer9** ppIndexBuffer, HANDLE* pSharedHandle) { return real->CreateIndexBuffer(Length, Usage, Format, Pool, ppIndexBuffer, pSharedHandle); }
HRESULT DeviceCallRecorder::CreateRenderTarget(UINT Width, UINT Height, D3DFORMAT Format, D3DMULTISAMPLE_TYPE MultiSample, DWORD MultisampleQuality, BOOL Lockable, IDirect3DSurface9** ppSurface, HANDLE* pSharedHandle) { return real->CreateRenderTarget(Width, Height, Format, MultiSample, MultisampleQuality, Lockable, ppSurface, pSharedHandle); }
HRESULT DeviceCallRecorder::CreateDepthStencilSurface(UINT Width, UINT Height, D3DFORMAT Format, D3DMULTISAMPLE_TYPE MultiSample, DWORD MultisampleQuality, BOOL Discard, IDirect3DSurface9** ppSurface, HANDLE* pSharedHandle) { return real->CreateDepthStencilSurface(Width, Height, Format, MultiSample, MultisampleQuality, Discard, ppSurface, pSharedHandle); }
HRESULT DeviceCallRecorder::UpdateSurface(IDirect3DSurface9* pSourceSurface, const RECT* pSourceRect, IDirect3DSurface9* pDestinationSurface, const POINT* pDestPoint) { return real->UpdateSurface(pSourceSurface, pSourceRect, pDestinationSurface, pDestPoint); }
HRESULT DeviceCallRecorder::UpdateTexture(IDirect3DBaseTexture9* pSourceTexture, IDirect3DBaseTexture9* pDestinationTexture) { return real->UpdateTexture(pSourceTexture, pDestinationTexture); }
HRESULT DeviceCallRecorder::GetRenderTargetData(IDirect3DSurface9* pRenderTarget, IDirect3DSurface9* pDestSurface) { return real->GetRenderTargetData(pRenderTarget, pDestSurface); }
HRESULT DeviceCallRecorder::GetFrontBufferData(UINT iSwapChain, IDirect3DSurface9* pDestSurface) { return real->GetFrontBufferData(iSwapChain, pDestSurface); }
HRESULT DeviceCallRecorder::StretchRect(IDirect3DSurface9* pSourceSurface, const RECT* pSourceRect, IDirect3DSurface9* pDestSurface, const RECT* pDestRect, D3DTEXTUREFILTERTYPE Filter) { return real->StretchRect(pSourceSurface, pSourceRect, pDestSurface, pDestRect, Filter); }
HRESULT DeviceCallRecorder::ColorFill(IDirect3DSurface9* pSurface, const RECT* pRect, D3DCOLOR color) { return real->ColorFill(pSurface, pRect, color); }
HRESULT DeviceCallRecorder::CreateOffscreenPlainSurface(UINT Width, UINT Height, D3DFORMAT Format, D3DPOOL Pool, IDirect3DSurface9** ppSurface, HANDLE* pSharedHandle) { return real->CreateOffscreenPlainSurface(Width, Height, Format, Pool, ppSurface, pSharedHandle); }
HRESULT DeviceCallRecorder::SetRenderTarget(DWORD RenderTargetIndex, IDirect3DSurface9* pRenderTarget) { return real->SetRenderTarget(RenderTargetIndex, pRenderTarget); }
HRESULT DeviceCallRecorder::GetRenderTarget(DWORD RenderTargetIndex, IDirect3DSurface9** ppRenderTarget) { return real->GetRenderTarget(RenderTargetIndex, ppRenderTarget); }
HRESULT DeviceCallRecorder::SetDepthStencilSurface(IDirect3DSurface9* pNewZStencil) { return real->SetDepthStencilSurface(pNewZStencil); }
HRESULT DeviceCallRecorder::GetDepthStencilSurface(IDirect3DSurface9** ppZStencilSurface) { return real->GetDepthStencilSurface(ppZStencilSurface); }
HRESULT DeviceCallRecorder::BeginScene() { return real->BeginScene(); }
HRESULT DeviceCallRecorder::EndScene() { return real->EndScene(); }
HRESULT DeviceCallRecorder::Clear(DWORD Count, const D3DRECT* pRects, DWORD Flags, D3DCOLOR Color, float Z, DWORD Stencil) { return real->Clear(Count, pRects, Flags, Color, Z, Stencil); }
HRESULT DeviceCallRecorder::SetTransform(D3DTRANSFORMSTATETYPE State, const D3DMATRIX* pMatrix) { return real->SetTransform(State, pMatrix); }
HRESULT DeviceCallRecorder::GetTransform(D3DTRANSFORMSTATETYPE State, D3DMATRIX* pMatrix) { return real->GetTransform(State, pMatrix); }
HRESULT DeviceCallRecorder::MultiplyTransform(D3DTRANSFORMSTATETYPE State, const D3DMATRIX* pMatrix) { return real->MultiplyTransform(State, pMatrix); }
HRESULT DeviceCallRecorder::SetViewport(const D3DVIEWPORT9* pViewport) { return real->SetViewport(pViewport); }
HRESULT DeviceCallRecorder::SetMaterial(const D3DMATERIAL9* pMaterial) { return real->SetMaterial(pMaterial); }
HRESULT DeviceCallRecorder::GetMaterial(D3DMATERIAL9* pMaterial) { return real->GetMaterial(pMaterial); }
HRESULT DeviceCallRecorder::SetLight(DWORD Index, const D3DLIGHT9* pLight) { return real->SetLight(Index, pLight); }
HRESULT DeviceCallRecorder::GetLight(DWORD Index, D3DLIGHT9* pLight) { return real->GetLight(Index, pLight); }
HRESULT DeviceCallRecorder::LightEnable(DWORD Index, BOOL Enable) { return real->LightEnable(Index, Enable); }
HRESULT DeviceCallRecorder::GetLightEnable(DWORD Index, BOOL* pEnable) { return real->GetLightEnable(Index, pEnable); }
HRESULT DeviceCallRecorder::SetClipPlane(DWORD Index, const float* pPlane) { return real->SetClipPlane(Index, pPlane); }
HRESULT DeviceCallRecorder::GetClipPlane(DWORD Index, float* pPlane) { return real->GetClipPlane(Index, pPlane); }
HRESULT DeviceCallRecorder::GetRenderState(D3DRENDERSTATETYPE State, DWORD* pValue) { return real->GetRenderState(State, pValue); }
HRESULT DeviceCallRecorder::CreateStateBlock(D3DSTATEBLOCKTYPE Type, IDirect3DStateBlock9** ppSB) { return real->CreateStateBlock(Type, ppSB); }
HRESULT DeviceCallRecorder::SetClipStatus(const D3DCLIPSTATUS9* pClipStatus) { return real->SetClipStatus(pClipStatus); }
HRESULT DeviceCallRecorder::GetClipStatus(D3DCLIPSTATUS9* pClipStatus) { return real->GetClipStatus(pClipStatus); }
HRESULT DeviceCallRecorder::GetTexture(DWORD Stage, IDirect3DBaseTexture9** ppTexture) { return real->GetTexture(Stage, ppTexture); }
HRESULT DeviceCallRecorder::GetTextureStageState(DWORD Stage, D3DTEXTURESTAGESTATETYPE Type, DWORD* pValue) { return real->GetTextureStageState(Stage, Type, pValue); }
HRESULT DeviceCallRecorder::GetSamplerState(DWORD Sampler, D3DSAMPLERSTATETYPE Type, DWORD* pValue) { return real->GetSamplerState(Sampler, Type, pValue); }
HRESULT DeviceCallRecorder::ValidateDevice(DWORD* pNumPasses) { return real->ValidateDevice(pNumPasses); }
HRESULT DeviceCallRecorder::SetPaletteEntries(UINT PaletteNumber, const PALETTEENTRY* pEntries) { return real->SetPaletteEntries(PaletteNumber, pEntries); }
HRESULT DeviceCallRecorder::GetPaletteEntries(UINT PaletteNumber, PALETTEENTRY* pEntries) { return real->GetPaletteEntries(PaletteNumber, pEntries); }
HRESULT DeviceCallRecorder::SetCurrentTexturePalette(UINT PaletteNumber) { return real->SetCurrentTexturePalette(PaletteNumber); }
HRESULT DeviceCallRecorder::GetCurrentTexturePalette(UINT* PaletteNumber) { return real->GetCurrentTexturePalette(PaletteNumber); }
HRESULT DeviceCallRecorder::SetScissorRect(const RECT* pRect) { return real->SetScissorRect(pRect); }
HRESULT DeviceCallRecorder::GetScissorRect(RECT* pRect) { return real->GetScissorRect(pRect); }
HRESULT DeviceCallRecorder::SetSoftwareVertexProcessing(BOOL bSoftware) { return real->SetSoftwareVertexProcessing(bSoftware); }
BOOL DeviceCallRecorder::GetSoftwareVertexProcessing() { return real->GetSoftwareVertexProcessing(); }
HRESULT DeviceCallRecorder::SetNPatchMode(float nSegments) { return real->SetNPatchMode(nSegments); }
float DeviceCallRecorder::GetNPatchMode() { return real->GetNPatchMode(); }
HRESULT DeviceCallRecorder::DrawIndexedPrimitive(D3DPRIMITIVETYPE PrimitiveType, INT BaseVertexIndex, UINT MinVertexIndex, UINT NumVertices, UINT startIndex, UINT primCount) { return real->DrawIndexedPrimitive(PrimitiveType, BaseVertexIndex, MinVertexIndex, NumVertices, startIndex, primCount); }
HRESULT DeviceCallRecorder::DrawPrimitiveUP(D3DPRIMITIVETYPE PrimitiveType, UINT PrimitiveCount, const void* pVertexStreamZeroData, UINT VertexStreamZeroStride) { return real->DrawPrimitiveUP(PrimitiveType, PrimitiveCount, pVertexStreamZeroData, VertexStreamZeroStride); }
HRESULT DeviceCallRecorder::DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE PrimitiveType, UINT MinVertexIndex, UINT NumVertices, UINT PrimitiveCount, const void* pIndexData, D3DFORMAT IndexDataFormat, const void* pVertexStreamZeroData, UINT VertexStreamZeroStride) { return real->DrawIndexedPrimitiveUP(PrimitiveType, MinVertexIndex, NumVertices, PrimitiveCount, pIndexData, IndexDataFormat, pVertexStreamZeroData, VertexStreamZeroStride); }
HRESULT DeviceCallRecorder::ProcessVertices(UINT SrcStartIndex, UINT DestIndex, UINT VertexCount, IDirect3DVertexBuffer9* pDestBuffer, IDirect3DVertexDeclaration9* pVertexDecl, DWORD Flags) { return real->ProcessVertices(SrcStartIndex, DestIndex, VertexCount, pDestBuffer, pVertexDecl, Flags); }
HRESULT DeviceCallRecorder::CreateVertexDeclaration(const D3DVERTEXELEMENT9* pVertexElements, IDirect3DVertexDeclaration9** ppDecl) { return real->CreateVertexDeclaration(pVertexElements, ppDecl); }
HRESULT DeviceCallRecorder::SetVertexDeclaration(IDirect3DVertexDeclaration9* pDecl) { return real->SetVertexDeclaration(pDecl); }
HRESULT DeviceCallRecorder::GetVertexDeclaration(IDirect3DVertexDeclaration9** ppDecl) { return real->GetVertexDeclaration(ppDecl); }
HRESULT DeviceCallRecorder::GetFVF(DWORD* pFVF) { return real->GetFVF(pFVF); }
HRESULT DeviceCallRecorder::CreateVertexShader(const DWORD* pFunction, IDirect3DVertexShader9** ppShader) { return real->CreateVertexShader(pFunction, ppShader); }
HRESULT DeviceCallRecorder::SetVertexShader(IDirect3DVertexShader9* pShader) { return real->SetVertexShader(pShader); }
HRESULT DeviceCallRecorder::GetVertexShader(IDirect3DVertexShader9** ppShader) { return real->GetVertexShader(ppShader); }
HRESULT DeviceCallRecorder::SetVertexShaderConstantF(UINT StartRegister, const float* pConstantData, UINT Vector4fCount) { return real->SetVertexShaderConstantF(StartRegister, pConstantData, Vector4fCount); }
HRESULT DeviceCallRecorder::GetVertexShaderConstantF(UINT StartRegister, float* pConstantData, UINT Vector4fCount) { return real->GetVertexShaderConstantF(StartRegister, pConstantData, Vector4fCount); }
HRESULT DeviceCallRecorder::SetVertexShaderConstantI(UINT StartRegister, const int* pConstantData, UINT Vector4iCount) { return real->SetVertexShaderConstantI(StartRegister, pConstantData, Vector4iCount); }
HRESULT DeviceCallRecorder::GetVertexShaderConstantI(UINT StartRegister, int* pConstantData, UINT Vector4iCount) { return real->GetVertexShaderConstantI(StartRegister, pConstantData, Vector4iCount); }
HRESULT DeviceCallRecorder::SetVertexShaderConstantB(UINT StartRegister, const BOOL* pConstantData, UINT BoolCount) { return real->SetVertexShaderConstantB(StartRegister, pConstantData, BoolCount); }
HRESULT DeviceCallRecorder::GetVertexShaderConstantB(UINT StartRegister, BOOL* pConstantData, UINT BoolCount) { return real->GetVertexShaderConstantB(StartRegister, pConstantData, BoolCount); }
HRESULT DeviceCallRecorder::GetStreamSource(UINT StreamNumber, IDirect3DVertexBuffer9** ppStreamData, UINT* pOffsetInBytes, UINT* pStride) { return real->GetStreamSource(StreamNumber, ppStreamData, pOffsetInBytes, pStride); }
HRESULT DeviceCallRecorder::SetStreamSourceFreq(UINT StreamNumber, UINT Setting) { return real->SetStreamSourceFreq(StreamNumber, Setting); }
HRESULT DeviceCallRecorder::GetStreamSourceFreq(UINT StreamNumber, UINT* pSetting) { return real->GetStreamSourceFreq(StreamNumber, pSetting); }
HRESULT DeviceCallRecorder::SetIndices(IDirect3DIndexBuffer9* pIndexData) { return real->SetIndices(pIndexData); }
HRESULT DeviceCallRecorder::GetIndices(IDirect3DIndexBuffer9** ppIndexData) { return real->GetIndices(ppIndexData); }
HRESULT DeviceCallRecorder::CreatePixelShader(const DWORD* pFunction, IDirect3DPixelShader9** ppShader) { return real->CreatePixelShader(pFunction, ppShader); }
HRESULT DeviceCallRecorder::GetPixelShader(IDirect3DPixelShader9** ppShader) { return real->GetPixelShader(ppShader); }
HRESULT DeviceCallRecorder::SetPixelShaderConstantF(UINT StartRegister, const float* pConstantData, UINT Vector4fCount) { return real->SetPixelShaderConstantF(StartRegister, pConstantData, Vector4fCount); }
HRESULT DeviceCallRecorder::GetPixelShaderConstantF(UINT StartRegister, float* pConstantData, UINT Vector4fCount) { return real->GetPixelShaderConstantF(StartRegister, pConstantData, Vector4fCount); }
HRESULT DeviceCallRecorder::SetPixelShaderConstantI(UINT StartRegister, const int* pConstantData, UINT Vector4iCount) { return real->SetPixelShaderConstantI(StartRegister, pConstantData, Vector4iCount); }
HRESULT DeviceCallRecorder::GetPixelShaderConstantI(UINT StartRegister, int* pConstantData, UINT Vector4iCount) { return real->GetPixelShaderConstantI(StartRegister, pConstantData, Vector4iCount); }
HRESULT DeviceCallRecorder::SetPixelShaderConstantB(UINT StartRegister, const BOOL* pConstantData, UINT BoolCount) { return real->SetPixelShaderConstantB(StartRegister, pConstantData, BoolCount); }
HRESULT DeviceCallRecorder::GetPixelShaderConstantB(UINT StartRegister, BOOL* pConstantData, UINT BoolCount) { return real->GetPixelShaderConstantB(StartRegister, pConstantData, BoolCount); }
HRESULT DeviceCallRecorder::DrawRectPatch(UINT Handle, const float* pNumSegs, const D3DRECTPATCH_INFO* pRectPatchInfo) { return real->DrawRectPatch(Handle, pNumSegs, pRectPatchInfo); }
HRESULT DeviceCallRecorder::DrawTriPatch(UINT Handle, const float* pNumSegs, const D3DTRIPATCH_INFO* pTriPatchInfo) { return real->DrawTriPatch(Handle, pNumSegs, pTriPatchInfo); }
HRESULT DeviceCallRecorder::DeletePatch(UINT Handle) { return real->DeletePatch(Handle); }
HRESULT DeviceCallRecorder::CreateQuery(D3DQUERYTYPE Type, IDirect3DQuery9** ppQuery) { return real->CreateQuery(Type, ppQuery); }

}  // namespace test_doubles
