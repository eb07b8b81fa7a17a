// Device methods this runtime does not implement (README.md lists them). Each refuses with
// D3DERR_INVALIDCALL and touches nothing, so a caller gets the documented failure value.
#include "device.h"

namespace platform::d3d9 {

HRESULT Device::CreateAdditionalSwapChain(D3DPRESENT_PARAMETERS*, IDirect3DSwapChain9**) { return D3DERR_INVALIDCALL; }
// Refused for index 0 too, so the device's own swap chain cannot be reached this way.
HRESULT Device::GetSwapChain(UINT, IDirect3DSwapChain9**) { return D3DERR_INVALIDCALL; }
HRESULT Device::GetRasterStatus(UINT, D3DRASTER_STATUS*) { return D3DERR_INVALIDCALL; }
HRESULT Device::SetDialogBoxMode(BOOL) { return D3DERR_INVALIDCALL; }
// The gamma methods return void and so cannot report a refusal. The getter leaves the caller's
// ramp as it was, so a caller should fill it beforehand if it means to read it.
void Device::SetGammaRamp(UINT, DWORD, const D3DGAMMARAMP*) {}
void Device::GetGammaRamp(UINT, D3DGAMMARAMP*) {}
// Volume and cube textures are also turned down by Direct3D9::CheckDeviceFormat, whose switch has
// no case for them, so a caller that asks first learns it there.
HRESULT Device::CreateVolumeTexture(UINT, UINT, UINT, UINT, DWORD, D3DFORMAT, D3DPOOL, IDirect3DVolumeTexture9**,
                                    HANDLE*) {
  return D3DERR_INVALIDCALL;
}
HRESULT Device::CreateCubeTexture(UINT, UINT, DWORD, D3DFORMAT, D3DPOOL, IDirect3DCubeTexture9**, HANDLE*) {
  return D3DERR_INVALIDCALL;
}
// The output pointer is not written here, nor in the other refusing methods that have one. A
// caller that ignores the result is left with whatever its variable held, not with null.
HRESULT Device::CreateRenderTarget(UINT, UINT, D3DFORMAT, D3DMULTISAMPLE_TYPE, DWORD, BOOL, IDirect3DSurface9**,
                                   HANDLE*) {
  return D3DERR_INVALIDCALL;
}
HRESULT Device::CreateDepthStencilSurface(UINT, UINT, D3DFORMAT, D3DMULTISAMPLE_TYPE, DWORD, BOOL, IDirect3DSurface9**,
                                          HANDLE*) {
  return D3DERR_INVALIDCALL;
}
HRESULT Device::UpdateSurface(IDirect3DSurface9*, const RECT*, IDirect3DSurface9*, const POINT*) {
  return D3DERR_INVALIDCALL;
}
// The usual way to bring a system memory texture to the device. As it is refused and
// Device::SetTexture takes no system memory textures, an application has to fill a texture in a
// pool that can be bound.
HRESULT Device::UpdateTexture(IDirect3DBaseTexture9*, IDirect3DBaseTexture9*) { return D3DERR_INVALIDCALL; }
HRESULT Device::GetRenderTargetData(IDirect3DSurface9*, IDirect3DSurface9*) { return D3DERR_INVALIDCALL; }
HRESULT Device::GetFrontBufferData(UINT, IDirect3DSurface9*) { return D3DERR_INVALIDCALL; }
HRESULT Device::StretchRect(IDirect3DSurface9*, const RECT*, IDirect3DSurface9*, const RECT*, D3DTEXTUREFILTERTYPE) {
  return D3DERR_INVALIDCALL;
}
HRESULT Device::ColorFill(IDirect3DSurface9*, const RECT*, D3DCOLOR) { return D3DERR_INVALIDCALL; }
// Refused for each index, including 0, so drawing cannot be redirected to another surface with
// this method.
HRESULT Device::SetRenderTarget(DWORD, IDirect3DSurface9*) { return D3DERR_INVALIDCALL; }
HRESULT Device::SetDepthStencilSurface(IDirect3DSurface9*) { return D3DERR_INVALIDCALL; }
HRESULT Device::GetDepthStencilSurface(IDirect3DSurface9**) { return D3DERR_INVALIDCALL; }
// No light is stored, so GetLight has nothing to return and leaves the caller's structure alone.
HRESULT Device::SetLight(DWORD, const D3DLIGHT9*) { return D3DERR_INVALIDCALL; }
HRESULT Device::GetLight(DWORD, D3DLIGHT9*) { return D3DERR_INVALIDCALL; }
HRESULT Device::LightEnable(DWORD, BOOL) { return D3DERR_INVALIDCALL; }
HRESULT Device::GetLightEnable(DWORD, BOOL*) { return D3DERR_INVALIDCALL; }
HRESULT Device::SetClipPlane(DWORD, const float*) { return D3DERR_INVALIDCALL; }
HRESULT Device::GetClipPlane(DWORD, float*) { return D3DERR_INVALIDCALL; }
HRESULT Device::SetClipStatus(const D3DCLIPSTATUS9*) { return D3DERR_INVALIDCALL; }
HRESULT Device::GetClipStatus(D3DCLIPSTATUS9*) { return D3DERR_INVALIDCALL; }
HRESULT Device::SetPaletteEntries(UINT, const PALETTEENTRY*) { return D3DERR_INVALIDCALL; }
HRESULT Device::GetPaletteEntries(UINT, PALETTEENTRY*) { return D3DERR_INVALIDCALL; }
HRESULT Device::SetCurrentTexturePalette(UINT) { return D3DERR_INVALIDCALL; }
HRESULT Device::GetCurrentTexturePalette(UINT*) { return D3DERR_INVALIDCALL; }
HRESULT Device::SetSoftwareVertexProcessing(BOOL) { return D3DERR_INVALIDCALL; }
// The return type has no room for an error. FALSE is consistent with the setter above, which never
// turns the mode on.
BOOL Device::GetSoftwareVertexProcessing() { return FALSE; }
HRESULT Device::SetNPatchMode(float) { return D3DERR_INVALIDCALL; }
// Zero is Direct3D's value for N-patches being off, and SetNPatchMode refuses to change it.
float Device::GetNPatchMode() { return 0.0f; }
// Returns before any binding is touched, so stream 0 and the indices stay as the application set
// them.
HRESULT Device::DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE, UINT, UINT, UINT, const void*, D3DFORMAT, const void*, UINT) {
  return D3DERR_INVALIDCALL;
}
HRESULT Device::ProcessVertices(UINT, UINT, UINT, IDirect3DVertexBuffer9*, IDirect3DVertexDeclaration9*, DWORD) {
  return D3DERR_INVALIDCALL;
}
// Without shader objects there is nothing but null to hand to SetVertexShader, and the constants
// below have no program to go to.
HRESULT Device::CreateVertexShader(const DWORD*, IDirect3DVertexShader9**) { return D3DERR_INVALIDCALL; }
HRESULT Device::SetVertexShaderConstantF(UINT, const float*, UINT) { return D3DERR_INVALIDCALL; }
HRESULT Device::GetVertexShaderConstantF(UINT, float*, UINT) { return D3DERR_INVALIDCALL; }
HRESULT Device::SetVertexShaderConstantI(UINT, const int*, UINT) { return D3DERR_INVALIDCALL; }
HRESULT Device::GetVertexShaderConstantI(UINT, int*, UINT) { return D3DERR_INVALIDCALL; }
HRESULT Device::SetVertexShaderConstantB(UINT, const BOOL*, UINT) { return D3DERR_INVALIDCALL; }
HRESULT Device::GetVertexShaderConstantB(UINT, BOOL*, UINT) { return D3DERR_INVALIDCALL; }
// No divisor is kept, so even setting the default of 1 is refused.
HRESULT Device::SetStreamSourceFreq(UINT, UINT) { return D3DERR_INVALIDCALL; }
HRESULT Device::GetStreamSourceFreq(UINT, UINT*) { return D3DERR_INVALIDCALL; }
HRESULT Device::CreatePixelShader(const DWORD*, IDirect3DPixelShader9**) { return D3DERR_INVALIDCALL; }
HRESULT Device::SetPixelShaderConstantF(UINT, const float*, UINT) { return D3DERR_INVALIDCALL; }
HRESULT Device::GetPixelShaderConstantF(UINT, float*, UINT) { return D3DERR_INVALIDCALL; }
HRESULT Device::SetPixelShaderConstantI(UINT, const int*, UINT) { return D3DERR_INVALIDCALL; }
HRESULT Device::GetPixelShaderConstantI(UINT, int*, UINT) { return D3DERR_INVALIDCALL; }
HRESULT Device::SetPixelShaderConstantB(UINT, const BOOL*, UINT) { return D3DERR_INVALIDCALL; }
HRESULT Device::GetPixelShaderConstantB(UINT, BOOL*, UINT) { return D3DERR_INVALIDCALL; }
HRESULT Device::DrawRectPatch(UINT, const float*, const D3DRECTPATCH_INFO*) { return D3DERR_INVALIDCALL; }
HRESULT Device::DrawTriPatch(UINT, const float*, const D3DTRIPATCH_INFO*) { return D3DERR_INVALIDCALL; }
HRESULT Device::DeletePatch(UINT) { return D3DERR_INVALIDCALL; }
// Differs from the other refusals because D3DERR_NOTAVAILABLE is Direct3D's answer for an
// unsupported query type. Callers probe for support with a null output pointer and look for this
// value.
HRESULT Device::CreateQuery(D3DQUERYTYPE, IDirect3DQuery9**) { return D3DERR_NOTAVAILABLE; }

}  // namespace platform::d3d9
