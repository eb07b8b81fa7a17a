#include "recording_device.h"

#include <string>

namespace test_doubles {
namespace {

std::string Pointer(const void* pointer) { return pointer ? "ptr" : "null"; }

}  // namespace

RecordingDevice::RecordingDevice(std::vector<std::string>* sharedLog) : log(sharedLog ? sharedLog : &ownLog) {}

std::vector<std::string> RecordingDevice::CallsTo(std::string_view method) const {
  std::vector<std::string> matching;
  for (const std::string& entry : *log) {
    std::string_view name(entry);
    name = name.substr(0, name.find_first_of("( "));
    if (name == method) matching.push_back(entry);
  }
  return matching;
}

HRESULT RecordingDevice::Next(std::deque<HRESULT>& queue, HRESULT fallback) {
  if (queue.empty()) return fallback;
  const HRESULT result = queue.front();
  queue.pop_front();
  return result;
}

HRESULT RecordingDevice::QueryInterface(REFIID, void** object) {
  Record("QueryInterface");
  if (object) *object = nullptr;
  return E_NOINTERFACE;
}

ULONG RecordingDevice::AddRef() {
  Record("AddRef");
  return ++references;
}

ULONG RecordingDevice::Release() {
  if (references > 0) --references;
  Record("Release -> " + std::to_string(references));
  return references;
}

HRESULT RecordingDevice::TestCooperativeLevel() {
  Record("TestCooperativeLevel");
  return Next(cooperativeLevels, cooperativeLevel);
}

HRESULT RecordingDevice::Present(const RECT* source, const RECT* destination, HWND window, const RGNDATA* dirty) {
  Record("Present(" + Pointer(source) + ", " + Pointer(destination) + ", " + Pointer(window) + ", " +
         Pointer(dirty) + ")");
  return Next(presentResults, presentResult);
}

HRESULT RecordingDevice::Reset(D3DPRESENT_PARAMETERS* parameters) {
  Record(parameters ? "Reset(" + std::to_string(parameters->BackBufferWidth) + "x" +
                          std::to_string(parameters->BackBufferHeight) + ", format " +
                          std::to_string(parameters->BackBufferFormat) + ")"
                    : "Reset(null)");
  return Next(resetResults, resetResult);
}

HRESULT RecordingDevice::GetDeviceCaps(D3DCAPS9* out) {
  Record("GetDeviceCaps");
  if (!out) return D3DERR_INVALIDCALL;
  *out = caps;
  return D3D_OK;
}

void RecordingDevice::SetCursorPosition(int x, int y, DWORD flags) {
  Record("SetCursorPosition(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(flags) + ")");
}

BOOL RecordingDevice::ShowCursor(BOOL show) {
  Record("ShowCursor(" + std::to_string(show) + ")");
  return FALSE;
}

UINT RecordingDevice::GetAvailableTextureMem() {
  Record("GetAvailableTextureMem");
  return 0;
}

HRESULT RecordingDevice::EvictManagedResources() {
  Record("EvictManagedResources");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetDirect3D(IDirect3D9**) {
  Record("GetDirect3D");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetDisplayMode(UINT, D3DDISPLAYMODE*) {
  Record("GetDisplayMode");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetCreationParameters(D3DDEVICE_CREATION_PARAMETERS*) {
  Record("GetCreationParameters");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetCursorProperties(UINT, UINT, IDirect3DSurface9*) {
  Record("SetCursorProperties");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::CreateAdditionalSwapChain(D3DPRESENT_PARAMETERS*, IDirect3DSwapChain9**) {
  Record("CreateAdditionalSwapChain");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetSwapChain(UINT, IDirect3DSwapChain9**) {
  Record("GetSwapChain");
  return D3DERR_INVALIDCALL;
}

UINT RecordingDevice::GetNumberOfSwapChains() {
  Record("GetNumberOfSwapChains");
  return 0;
}

HRESULT RecordingDevice::GetBackBuffer(UINT, UINT, D3DBACKBUFFER_TYPE, IDirect3DSurface9**) {
  Record("GetBackBuffer");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetRasterStatus(UINT, D3DRASTER_STATUS*) {
  Record("GetRasterStatus");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetDialogBoxMode(BOOL) {
  Record("SetDialogBoxMode");
  return D3DERR_INVALIDCALL;
}

void RecordingDevice::SetGammaRamp(UINT, DWORD, const D3DGAMMARAMP*) {
  Record("SetGammaRamp");
}

void RecordingDevice::GetGammaRamp(UINT, D3DGAMMARAMP*) {
  Record("GetGammaRamp");
}

HRESULT RecordingDevice::CreateTexture(UINT, UINT, UINT, DWORD, D3DFORMAT, D3DPOOL, IDirect3DTexture9**, HANDLE*) {
  Record("CreateTexture");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::CreateVolumeTexture(UINT, UINT, UINT, UINT, DWORD, D3DFORMAT, D3DPOOL, IDirect3DVolumeTexture9**, HANDLE*) {
  Record("CreateVolumeTexture");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::CreateCubeTexture(UINT, UINT, DWORD, D3DFORMAT, D3DPOOL, IDirect3DCubeTexture9**, HANDLE*) {
  Record("CreateCubeTexture");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::CreateVertexBuffer(UINT, DWORD, DWORD, D3DPOOL, IDirect3DVertexBuffer9**, HANDLE*) {
  Record("CreateVertexBuffer");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::CreateIndexBuffer(UINT, DWORD, D3DFORMAT, D3DPOOL, IDirect3DIndexBuffer9**, HANDLE*) {
  Record("CreateIndexBuffer");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::CreateRenderTarget(UINT, UINT, D3DFORMAT, D3DMULTISAMPLE_TYPE, DWORD, BOOL, IDirect3DSurface9**, HANDLE*) {
  Record("CreateRenderTarget");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::CreateDepthStencilSurface(UINT, UINT, D3DFORMAT, D3DMULTISAMPLE_TYPE, DWORD, BOOL, IDirect3DSurface9**, HANDLE*) {
  Record("CreateDepthStencilSurface");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::UpdateSurface(IDirect3DSurface9*, const RECT*, IDirect3DSurface9*, const POINT*) {
  Record("UpdateSurface");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::UpdateTexture(IDirect3DBaseTexture9*, IDirect3DBaseTexture9*) {
  Record("UpdateTexture");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetRenderTargetData(IDirect3DSurface9*, IDirect3DSurface9*) {
  Record("GetRenderTargetData");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetFrontBufferData(UINT, IDirect3DSurface9*) {
  Record("GetFrontBufferData");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::StretchRect(IDirect3DSurface9*, const RECT*, IDirect3DSurface9*, const RECT*, D3DTEXTUREFILTERTYPE) {
  Record("StretchRect");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::ColorFill(IDirect3DSurface9*, const RECT*, D3DCOLOR) {
  Record("ColorFill");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::CreateOffscreenPlainSurface(UINT, UINT, D3DFORMAT, D3DPOOL, IDirect3DSurface9**, HANDLE*) {
  Record("CreateOffscreenPlainSurface");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetRenderTarget(DWORD, IDirect3DSurface9*) {
  Record("SetRenderTarget");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetRenderTarget(DWORD, IDirect3DSurface9**) {
  Record("GetRenderTarget");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetDepthStencilSurface(IDirect3DSurface9*) {
  Record("SetDepthStencilSurface");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetDepthStencilSurface(IDirect3DSurface9**) {
  Record("GetDepthStencilSurface");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::BeginScene() {
  Record("BeginScene");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::EndScene() {
  Record("EndScene");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::Clear(DWORD, const D3DRECT*, DWORD, D3DCOLOR, float, DWORD) {
  Record("Clear");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetTransform(D3DTRANSFORMSTATETYPE, const D3DMATRIX*) {
  Record("SetTransform");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetTransform(D3DTRANSFORMSTATETYPE, D3DMATRIX*) {
  Record("GetTransform");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::MultiplyTransform(D3DTRANSFORMSTATETYPE, const D3DMATRIX*) {
  Record("MultiplyTransform");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetViewport(const D3DVIEWPORT9*) {
  Record("SetViewport");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetViewport(D3DVIEWPORT9*) {
  Record("GetViewport");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetMaterial(const D3DMATERIAL9*) {
  Record("SetMaterial");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetMaterial(D3DMATERIAL9*) {
  Record("GetMaterial");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetLight(DWORD, const D3DLIGHT9*) {
  Record("SetLight");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetLight(DWORD, D3DLIGHT9*) {
  Record("GetLight");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::LightEnable(DWORD, BOOL) {
  Record("LightEnable");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetLightEnable(DWORD, BOOL*) {
  Record("GetLightEnable");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetClipPlane(DWORD, const float*) {
  Record("SetClipPlane");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetClipPlane(DWORD, float*) {
  Record("GetClipPlane");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetRenderState(D3DRENDERSTATETYPE, DWORD) {
  Record("SetRenderState");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetRenderState(D3DRENDERSTATETYPE, DWORD*) {
  Record("GetRenderState");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::CreateStateBlock(D3DSTATEBLOCKTYPE, IDirect3DStateBlock9**) {
  Record("CreateStateBlock");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::BeginStateBlock() {
  Record("BeginStateBlock");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::EndStateBlock(IDirect3DStateBlock9**) {
  Record("EndStateBlock");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetClipStatus(const D3DCLIPSTATUS9*) {
  Record("SetClipStatus");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetClipStatus(D3DCLIPSTATUS9*) {
  Record("GetClipStatus");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetTexture(DWORD, IDirect3DBaseTexture9**) {
  Record("GetTexture");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetTexture(DWORD, IDirect3DBaseTexture9*) {
  Record("SetTexture");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetTextureStageState(DWORD, D3DTEXTURESTAGESTATETYPE, DWORD*) {
  Record("GetTextureStageState");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetTextureStageState(DWORD, D3DTEXTURESTAGESTATETYPE, DWORD) {
  Record("SetTextureStageState");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetSamplerState(DWORD, D3DSAMPLERSTATETYPE, DWORD*) {
  Record("GetSamplerState");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetSamplerState(DWORD, D3DSAMPLERSTATETYPE, DWORD) {
  Record("SetSamplerState");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::ValidateDevice(DWORD*) {
  Record("ValidateDevice");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetPaletteEntries(UINT, const PALETTEENTRY*) {
  Record("SetPaletteEntries");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetPaletteEntries(UINT, PALETTEENTRY*) {
  Record("GetPaletteEntries");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetCurrentTexturePalette(UINT) {
  Record("SetCurrentTexturePalette");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetCurrentTexturePalette(UINT*) {
  Record("GetCurrentTexturePalette");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetScissorRect(const RECT*) {
  Record("SetScissorRect");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetScissorRect(RECT*) {
  Record("GetScissorRect");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetSoftwareVertexProcessing(BOOL) {
  Record("SetSoftwareVertexProcessing");
  return D3DERR_INVALIDCALL;
}

BOOL RecordingDevice::GetSoftwareVertexProcessing() {
  Record("GetSoftwareVertexProcessing");
  return 0;
}

HRESULT RecordingDevice::SetNPatchMode(float) {
  Record("SetNPatchMode");
  return D3DERR_INVALIDCALL;
}

float RecordingDevice::GetNPatchMode() {
  Record("GetNPatchMode");
  return 0;
}

HRESULT RecordingDevice::DrawPrimitive(D3DPRIMITIVETYPE, UINT, UINT) {
  Record("DrawPrimitive");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::DrawIndexedPrimitive(D3DPRIMITIVETYPE, INT, UINT, UINT, UINT, UINT) {
  Record("DrawIndexedPrimitive");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::DrawPrimitiveUP(D3DPRIMITIVETYPE, UINT, const void*, UINT) {
  Record("DrawPrimitiveUP");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE, UINT, UINT, UINT, const void*, D3DFORMAT, const void*, UINT) {
  Record("DrawIndexedPrimitiveUP");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::ProcessVertices(UINT, UINT, UINT, IDirect3DVertexBuffer9*, IDirect3DVertexDeclaration9*, DWORD) {
  Record("ProcessVertices");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::CreateVertexDeclaration(const D3DVERTEXELEMENT9*, IDirect3DVertexDeclaration9**) {
  Record("CreateVertexDeclaration");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetVertexDeclaration(IDirect3DVertexDeclaration9*) {
  Record("SetVertexDeclaration");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetVertexDeclaration(IDirect3DVertexDeclaration9**) {
  Record("GetVertexDeclaration");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetFVF(DWORD) {
  Record("SetFVF");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetFVF(DWORD*) {
  Record("GetFVF");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::CreateVertexShader(const DWORD*, IDirect3DVertexShader9**) {
  Record("CreateVertexShader");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetVertexShader(IDirect3DVertexShader9*) {
  Record("SetVertexShader");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetVertexShader(IDirect3DVertexShader9**) {
  Record("GetVertexShader");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetVertexShaderConstantF(UINT, const float*, UINT) {
  Record("SetVertexShaderConstantF");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetVertexShaderConstantF(UINT, float*, UINT) {
  Record("GetVertexShaderConstantF");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetVertexShaderConstantI(UINT, const int*, UINT) {
  Record("SetVertexShaderConstantI");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetVertexShaderConstantI(UINT, int*, UINT) {
  Record("GetVertexShaderConstantI");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetVertexShaderConstantB(UINT, const BOOL*, UINT) {
  Record("SetVertexShaderConstantB");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetVertexShaderConstantB(UINT, BOOL*, UINT) {
  Record("GetVertexShaderConstantB");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetStreamSource(UINT, IDirect3DVertexBuffer9*, UINT, UINT) {
  Record("SetStreamSource");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetStreamSource(UINT, IDirect3DVertexBuffer9**, UINT*, UINT*) {
  Record("GetStreamSource");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetStreamSourceFreq(UINT, UINT) {
  Record("SetStreamSourceFreq");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetStreamSourceFreq(UINT, UINT*) {
  Record("GetStreamSourceFreq");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetIndices(IDirect3DIndexBuffer9*) {
  Record("SetIndices");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetIndices(IDirect3DIndexBuffer9**) {
  Record("GetIndices");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::CreatePixelShader(const DWORD*, IDirect3DPixelShader9**) {
  Record("CreatePixelShader");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetPixelShader(IDirect3DPixelShader9*) {
  Record("SetPixelShader");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetPixelShader(IDirect3DPixelShader9**) {
  Record("GetPixelShader");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetPixelShaderConstantF(UINT, const float*, UINT) {
  Record("SetPixelShaderConstantF");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetPixelShaderConstantF(UINT, float*, UINT) {
  Record("GetPixelShaderConstantF");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetPixelShaderConstantI(UINT, const int*, UINT) {
  Record("SetPixelShaderConstantI");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetPixelShaderConstantI(UINT, int*, UINT) {
  Record("GetPixelShaderConstantI");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetPixelShaderConstantB(UINT, const BOOL*, UINT) {
  Record("SetPixelShaderConstantB");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::GetPixelShaderConstantB(UINT, BOOL*, UINT) {
  Record("GetPixelShaderConstantB");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::DrawRectPatch(UINT, const float*, const D3DRECTPATCH_INFO*) {
  Record("DrawRectPatch");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::DrawTriPatch(UINT, const float*, const D3DTRIPATCH_INFO*) {
  Record("DrawTriPatch");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::DeletePatch(UINT) {
  Record("DeletePatch");
  return D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::CreateQuery(D3DQUERYTYPE, IDirect3DQuery9**) {
  Record("CreateQuery");
  return D3DERR_INVALIDCALL;
}

}  // namespace test_doubles
