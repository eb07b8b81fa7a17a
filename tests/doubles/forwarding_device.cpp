// Every method forwards to the inner device.
#include "forwarding_device.h"

namespace test_doubles {

HRESULT ForwardingDevice::QueryInterface(REFIID riid, void** object) { return inner->QueryInterface(riid, object); }
ULONG ForwardingDevice::AddRef() { return inner->AddRef(); }
ULONG ForwardingDevice::Release() { return inner->Release(); }
HRESULT ForwardingDevice::TestCooperativeLevel() { return inner->TestCooperativeLevel(); }
UINT ForwardingDevice::GetAvailableTextureMem() { return inner->GetAvailableTextureMem(); }
HRESULT ForwardingDevice::EvictManagedResources() { return inner->EvictManagedResources(); }
HRESULT ForwardingDevice::GetDirect3D(IDirect3D9** ppD3D9) { return inner->GetDirect3D(ppD3D9); }
HRESULT ForwardingDevice::GetDeviceCaps(D3DCAPS9* pCaps) { return inner->GetDeviceCaps(pCaps); }
HRESULT ForwardingDevice::GetDisplayMode(UINT iSwapChain, D3DDISPLAYMODE* pMode) { return inner->GetDisplayMode(iSwapChain, pMode); }
HRESULT ForwardingDevice::GetCreationParameters(D3DDEVICE_CREATION_PARAMETERS* pParameters) { return inner->GetCreationParameters(pParameters); }
HRESULT ForwardingDevice::SetCursorProperties(UINT XHotSpot, UINT YHotSpot, IDirect3DSurface9* pCursorBitmap) { return inner->SetCursorProperties(XHotSpot, YHotSpot, pCursorBitmap); }
void ForwardingDevice::SetCursorPosition(int X, int Y, DWORD Flags) { inner->SetCursorPosition(X, Y, Flags); }
BOOL ForwardingDevice::ShowCursor(BOOL bShow) { return inner->ShowCursor(bShow); }
HRESULT ForwardingDevice::CreateAdditionalSwapChain(D3DPRESENT_PARAMETERS* pPresentationParameters, IDirect3DSwapChain9** pSwapChain) { return inner->CreateAdditionalSwapChain(pPresentationParameters, pSwapChain); }
HRESULT ForwardingDevice::GetSwapChain(UINT iSwapChain, IDirect3DSwapChain9** pSwapChain) { return inner->GetSwapChain(iSwapChain, pSwapChain); }
UINT ForwardingDevice::GetNumberOfSwapChains() { return inner->GetNumberOfSwapChains(); }
HRESULT ForwardingDevice::Reset(D3DPRESENT_PARAMETERS* pPresentationParameters) { return inner->Reset(pPresentationParameters); }
HRESULT ForwardingDevice::Present(const RECT* pSourceRect, const RECT* pDestRect, HWND hDestWindowOverride, const RGNDATA* pDirtyRegion) { return inner->Present(pSourceRect, pDestRect, hDestWindowOverride, pDirtyRegion); }
HRESULT ForwardingDevice::GetBackBuffer(UINT iSwapChain, UINT iBackBuffer, D3DBACKBUFFER_TYPE Type, IDirect3DSurface9** ppBackBuffer) { return inner->GetBackBuffer(iSwapChain, iBackBuffer, Type, ppBackBuffer); }
HRESULT ForwardingDevice::GetRasterStatus(UINT iSwapChain, D3DRASTER_STATUS* pRasterStatus) { return inner->GetRasterStatus(iSwapChain, pRasterStatus); }
HRESULT ForwardingDevice::SetDialogBoxMode(BOOL bEnableDialogs) { return inner->SetDialogBoxMode(bEnableDialogs); }
void ForwardingDevice::SetGammaRamp(UINT iSwapChain, DWORD Flags, const D3DGAMMARAMP* pRamp) { inner->SetGammaRamp(iSwapChain, Flags, pRamp); }
void ForwardingDevice::GetGammaRamp(UINT iSwapChain, D3DGAMMARAMP* pRamp) { inner->GetGammaRamp(iSwapChain, pRamp); }
HRESULT ForwardingDevice::CreateTexture(UINT Width, UINT Height, UINT Levels, DWORD Usage, D3DFORMAT Format, D3DPOOL Pool, IDirect3DTexture9** ppTexture, HANDLE* pSharedHandle) { return inner->CreateTexture(Width, Height, Levels, Usage, Format, Pool, ppTexture, pSharedHandle); }
HRESULT ForwardingDevice::CreateVolumeTexture(UINT Width, UINT Height, UINT Depth, UINT Levels, DWORD Usage, D3DFORMAT Format, D3DPOOL Pool, IDirect3DVolumeTexture9** ppVolumeTexture, HANDLE* pSharedHandle) { return inner->CreateVolumeTexture(Width, Height, Depth, Levels, Usage, Format, Pool, ppVolumeTexture, pSharedHandle); }
HRESULT ForwardingDevice::CreateCubeTexture(UINT EdgeLength, UINT Levels, DWORD Usage, D3DFORMAT Format, D3DPOOL Pool, IDirect3DCubeTexture9** ppCubeTexture, HANDLE* pSharedHandle) { return inner->CreateCubeTexture(EdgeLength, Levels, Usage, Format, Pool, ppCubeTexture, pSharedHandle); }
HRESULT ForwardingDevice::CreateVertexBuffer(UINT Length, DWORD Usage, DWORD FVF, D3DPOOL Pool, IDirect3DVertexBuffer9** ppVertexBuffer, HANDLE* pSharedHandle) { return inner->CreateVertexBuffer(Length, Usage, FVF, Pool, ppVertexBuffer, pSharedHandle); }
HRESULT ForwardingDevice::CreateIndexBuffer(UINT Length, DWORD Usage, D3DFORMAT Format, D3DPOOL Pool, IDirect3DIndexBuffer9** ppIndexBuffer, HANDLE* pSharedHandle) { return inner->CreateIndexBuffer(Length, Usage, Format, Pool, ppIndexBuffer, pSharedHandle); }
HRESULT ForwardingDevice::CreateRenderTarget(UINT Width, UINT Height, D3DFORMAT Format, D3DMULTISAMPLE_TYPE MultiSample, DWORD MultisampleQuality, BOOL Lockable, IDirect3DSurface9** ppSurface, HANDLE* pSharedHandle) { return inner->CreateRenderTarget(Width, Height, Format, MultiSample, MultisampleQuality, Lockable, ppSurface, pSharedHandle); }
HRESULT ForwardingDevice::CreateDepthStencilSurface(UINT Width, UINT Height, D3DFORMAT Format, D3DMULTISAMPLE_TYPE MultiSample, DWORD MultisampleQuality, BOOL Discard, IDirect3DSurface9** ppSurface, HANDLE* pSharedHandle) { return inner->CreateDepthStencilSurface(Width, Height, Format, MultiSample, MultisampleQuality, Discard, ppSurface, pSharedHandle); }
HRESULT ForwardingDevice::UpdateSurface(IDirect3DSurface9* pSourceSurface, const RECT* pSourceRect, IDirect3DSurface9* pDestinationSurface, const POINT* pDestPoint) { return inner->UpdateSurface(pSourceSurface, pSourceRect, pDestinationSurface, pDestPoint); }
HRESULT ForwardingDevice::UpdateTexture(IDirect3DBaseTexture9* pSourceTexture, IDirect3DBaseTexture9* pDestinationTexture) { return inner->UpdateTexture(pSourceTexture, pDestinationTexture); }
HRESULT ForwardingDevice::GetRenderTargetData(IDirect3DSurface9* pRenderTarget, IDirect3DSurface9* pDestSurface) { return inner->GetRenderTargetData(pRenderTarget, pDestSurface); }
HRESULT ForwardingDevice::GetFrontBufferData(UINT iSwapChain, IDirect3DSurface9* pDestSurface) { return inner->GetFrontBufferData(iSwapChain, pDestSurface); }
HRESULT ForwardingDevice::StretchRect(IDirect3DSurface9* pSourceSurface, const RECT* pSourceRect, IDirect3DSurface9* pDestSurface, const RECT* pDestRect, D3DTEXTUREFILTERTYPE Filter) { return inner->StretchRect(pSourceSurface, pSourceRect, pDestSurface, pDestRect, Filter); }
HRESULT ForwardingDevice::ColorFill(IDirect3DSurface9* pSurface, const RECT* pRect, D3DCOLOR color) { return inner->ColorFill(pSurface, pRect, color); }
HRESULT ForwardingDevice::CreateOffscreenPlainSurface(UINT Width, UINT Height, D3DFORMAT Format, D3DPOOL Pool, IDirect3DSurface9** ppSurface, HANDLE* pSharedHandle) { return inner->CreateOffscreenPlainSurface(Width, Height, Format, Pool, ppSurface, pSharedHandle); }
HRESULT ForwardingDevice::SetRenderTarget(DWORD RenderTargetIndex, IDirect3DSurface9* pRenderTarget) { return inner->SetRenderTarget(RenderTargetIndex, pRenderTarget); }
HRESULT ForwardingDevice::GetRenderTarget(DWORD RenderTargetIndex, IDirect3DSurface9** ppRenderTarget) { return inner->GetRenderTarget(RenderTargetIndex, ppRenderTarget); }
HRESULT ForwardingDevice::SetDepthStencilSurface(IDirect3DSurface9* pNewZStencil) { return inner->SetDepthStencilSurface(pNewZStencil); }
HRESULT ForwardingDevice::GetDepthStencilSurface(IDirect3DSurface9** ppZStencilSurface) { return inner->GetDepthStencilSurface(ppZStencilSurface); }
HRESULT ForwardingDevice::BeginScene() { return inner->BeginScene(); }
HRESULT ForwardingDevice::EndScene() { return inner->EndScene(); }
HRESULT ForwardingDevice::Clear(DWORD Count, const D3DRECT* pRects, DWORD Flags, D3DCOLOR Color, float Z, DWORD Stencil) { return inner->Clear(Count, pRects, Flags, Color, Z, Stencil); }
HRESULT ForwardingDevice::SetTransform(D3DTRANSFORMSTATETYPE State, const D3DMATRIX* pMatrix) { return inner->SetTransform(State, pMatrix); }
HRESULT ForwardingDevice::GetTransform(D3DTRANSFORMSTATETYPE State, D3DMATRIX* pMatrix) { return inner->GetTransform(State, pMatrix); }
HRESULT ForwardingDevice::MultiplyTransform(D3DTRANSFORMSTATETYPE State, const D3DMATRIX* pMatrix) { return inner->MultiplyTransform(State, pMatrix); }
HRESULT ForwardingDevice::SetViewport(const D3DVIEWPORT9* pViewport) { return inner->SetViewport(pViewport); }
HRESULT ForwardingDevice::GetViewport(D3DVIEWPORT9* pViewport) { return inner->GetViewport(pViewport); }
HRESULT ForwardingDevice::SetMaterial(const D3DMATERIAL9* pMaterial) { return inner->SetMaterial(pMaterial); }
HRESULT ForwardingDevice::GetMaterial(D3DMATERIAL9* pMaterial) { return inner->GetMaterial(pMaterial); }
HRESULT ForwardingDevice::SetLight(DWORD Index, const D3DLIGHT9* pLight) { return inner->SetLight(Index, pLight); }
HRESULT ForwardingDevice::GetLight(DWORD Index, D3DLIGHT9* pLight) { return inner->GetLight(Index, pLight); }
HRESULT ForwardingDevice::LightEnable(DWORD Index, BOOL Enable) { return inner->LightEnable(Index, Enable); }
HRESULT ForwardingDevice::GetLightEnable(DWORD Index, BOOL* pEnable) { return inner->GetLightEnable(Index, pEnable); }
HRESULT ForwardingDevice::SetClipPlane(DWORD Index, const float* pPlane) { return inner->SetClipPlane(Index, pPlane); }
HRESULT ForwardingDevice::GetClipPlane(DWORD Index, float* pPlane) { return inner->GetClipPlane(Index, pPlane); }
HRESULT ForwardingDevice::SetRenderState(D3DRENDERSTATETYPE State, DWORD Value) { return inner->SetRenderState(State, Value); }
HRESULT ForwardingDevice::GetRenderState(D3DRENDERSTATETYPE State, DWORD* pValue) { return inner->GetRenderState(State, pValue); }
HRESULT ForwardingDevice::CreateStateBlock(D3DSTATEBLOCKTYPE Type, IDirect3DStateBlock9** ppSB) { return inner->CreateStateBlock(Type, ppSB); }
HRESULT ForwardingDevice::BeginStateBlock() { return inner->BeginStateBlock(); }
HRESULT ForwardingDevice::EndStateBlock(IDirect3DStateBlock9** ppSB) { return inner->EndStateBlock(ppSB); }
HRESULT ForwardingDevice::SetClipStatus(const D3DCLIPSTATUS9* pClipStatus) { return inner->SetClipStatus(pClipStatus); }
HRESULT ForwardingDevice::GetClipStatus(D3DCLIPSTATUS9* pClipStatus) { return inner->GetClipStatus(pClipStatus); }
HRESULT ForwardingDevice::GetTexture(DWORD Stage, IDirect3DBaseTexture9** ppTexture) { return inner->GetTexture(Stage, ppTexture); }
HRESULT ForwardingDevice::SetTexture(DWORD Stage, IDirect3DBaseTexture9* pTexture) { return inner->SetTexture(Stage, pTexture); }
HRESULT ForwardingDevice::GetTextureStageState(DWORD Stage, D3DTEXTURESTAGESTATETYPE Type, DWORD* pValue) { return inner->GetTextureStageState(Stage, Type, pValue); }
HRESULT ForwardingDevice::SetTextureStageState(DWORD Stage, D3DTEXTURESTAGESTATETYPE Type, DWORD Value) { return inner->SetTextureStageState(Stage, Type, Value); }
HRESULT ForwardingDevice::GetSamplerState(DWORD Sampler, D3DSAMPLERSTATETYPE Type, DWORD* pValue) { return inner->GetSamplerState(Sampler, Type, pValue); }
HRESULT ForwardingDevice::SetSamplerState(DWORD Sampler, D3DSAMPLERSTATETYPE Type, DWORD Value) { return inner->SetSamplerState(Sampler, Type, Value); }
HRESULT ForwardingDevice::ValidateDevice(DWORD* pNumPasses) { return inner->ValidateDevice(pNumPasses); }
HRESULT ForwardingDevice::SetPaletteEntries(UINT PaletteNumber, const PALETTEENTRY* pEntries) { return inner->SetPaletteEntries(PaletteNumber, pEntries); }
HRESULT ForwardingDevice::GetPaletteEntries(UINT PaletteNumber, PALETTEENTRY* pEntries) { return inner->GetPaletteEntries(PaletteNumber, pEntries); }
HRESULT ForwardingDevice::SetCurrentTexturePalette(UINT PaletteNumber) { return inner->SetCurrentTexturePalette(PaletteNumber); }
HRESULT ForwardingDevice::GetCurrentTexturePalette(UINT* PaletteNumber) { return inner->GetCurrentTexturePalette(PaletteNumber); }
HRESULT ForwardingDevice::SetScissorRect(const RECT* pRect) { return inner->SetScissorRect(pRect); }
HRESULT ForwardingDevice::GetScissorRect(RECT* pRect) { return inner->GetScissorRect(pRect); }
HRESULT ForwardingDevice::SetSoftwareVertexProcessing(BOOL bSoftware) { return inner->SetSoftwareVertexProcessing(bSoftware); }
BOOL ForwardingDevice::GetSoftwareVertexProcessing() { return inner->GetSoftwareVertexProcessing(); }
HRESULT ForwardingDevice::SetNPatchMode(float nSegments) { return inner->SetNPatchMode(nSegments); }
float ForwardingDevice::GetNPatchMode() { return inner->GetNPatchMode(); }
HRESULT ForwardingDevice::DrawPrimitive(D3DPRIMITIVETYPE PrimitiveType, UINT StartVertex, UINT PrimitiveCount) { return inner->DrawPrimitive(PrimitiveType, StartVertex, PrimitiveCount); }
HRESULT ForwardingDevice::DrawIndexedPrimitive(D3DPRIMITIVETYPE PrimitiveType, INT BaseVertexIndex, UINT MinVertexIndex, UINT NumVertices, UINT startIndex, UINT primCount) { return inner->DrawIndexedPrimitive(PrimitiveType, BaseVertexIndex, MinVertexIndex, NumVertices, startIndex, primCount); }
HRESULT ForwardingDevice::DrawPrimitiveUP(D3DPRIMITIVETYPE PrimitiveType, UINT PrimitiveCount, const void* pVertexStreamZeroData, UINT VertexStreamZeroStride) { return inner->DrawPrimitiveUP(PrimitiveType, PrimitiveCount, pVertexStreamZeroData, VertexStreamZeroStride); }
HRESULT ForwardingDevice::DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE PrimitiveType, UINT MinVertexIndex, UINT NumVertices, UINT PrimitiveCount, const void* pIndexData, D3DFORMAT IndexDataFormat, const void* pVertexStreamZeroData, UINT VertexStreamZeroStride) { return inner->DrawIndexedPrimitiveUP(PrimitiveType, MinVertexIndex, NumVertices, PrimitiveCount, pIndexData, IndexDataFormat, pVertexStreamZeroData, VertexStreamZeroStride); }
HRESULT ForwardingDevice::ProcessVertices(UINT SrcStartIndex, UINT DestIndex, UINT VertexCount, IDirect3DVertexBuffer9* pDestBuffer, IDirect3DVertexDeclaration9* pVertexDecl, DWORD Flags) { return inner->ProcessVertices(SrcStartIndex, DestIndex, VertexCount, pDestBuffer, pVertexDecl, Flags); }
HRESULT ForwardingDevice::CreateVertexDeclaration(const D3DVERTEXELEMENT9* pVertexElements, IDirect3DVertexDeclaration9** ppDecl) { return inner->CreateVertexDeclaration(pVertexElements, ppDecl); }
HRESULT ForwardingDevice::SetVertexDeclaration(IDirect3DVertexDeclaration9* pDecl) { return inner->SetVertexDeclaration(pDecl); }
HRESULT ForwardingDevice::GetVertexDeclaration(IDirect3DVertexDeclaration9** ppDecl) { return inner->GetVertexDeclaration(ppDecl); }
HRESULT ForwardingDevice::SetFVF(DWORD FVF) { return inner->SetFVF(FVF); }
HRESULT ForwardingDevice::GetFVF(DWORD* pFVF) { return inner->GetFVF(pFVF); }
HRESULT ForwardingDevice::CreateVertexShader(const DWORD* pFunction, IDirect3DVertexShader9** ppShader) { return inner->CreateVertexShader(pFunction, ppShader); }
HRESULT ForwardingDevice::SetVertexShader(IDirect3DVertexShader9* pShader) { return inner->SetVertexShader(pShader); }
HRESULT ForwardingDevice::GetVertexShader(IDirect3DVertexShader9** ppShader) { return inner->GetVertexShader(ppShader); }
HRESULT ForwardingDevice::SetVertexShaderConstantF(UINT StartRegister, const float* pConstantData, UINT Vector4fCount) { return inner->SetVertexShaderConstantF(StartRegister, pConstantData, Vector4fCount); }
HRESULT ForwardingDevice::GetVertexShaderConstantF(UINT StartRegister, float* pConstantData, UINT Vector4fCount) { return inner->GetVertexShaderConstantF(StartRegister, pConstantData, Vector4fCount); }
HRESULT ForwardingDevice::SetVertexShaderConstantI(UINT StartRegister, const int* pConstantData, UINT Vector4iCount) { return inner->SetVertexShaderConstantI(StartRegister, pConstantData, Vector4iCount); }
HRESULT ForwardingDevice::GetVertexShaderConstantI(UINT StartRegister, int* pConstantData, UINT Vector4iCount) { return inner->GetVertexShaderConstantI(StartRegister, pConstantData, Vector4iCount); }
HRESULT ForwardingDevice::SetVertexShaderConstantB(UINT StartRegister, const BOOL* pConstantData, UINT BoolCount) { return inner->SetVertexShaderConstantB(StartRegister, pConstantData, BoolCount); }
HRESULT ForwardingDevice::GetVertexShaderConstantB(UINT StartRegister, BOOL* pConstantData, UINT BoolCount) { return inner->GetVertexShaderConstantB(StartRegister, pConstantData, BoolCount); }
HRESULT ForwardingDevice::SetStreamSource(UINT StreamNumber, IDirect3DVertexBuffer9* pStreamData, UINT OffsetInBytes, UINT Stride) { return inner->SetStreamSource(StreamNumber, pStreamData, OffsetInBytes, Stride); }
HRESULT ForwardingDevice::GetStreamSource(UINT StreamNumber, IDirect3DVertexBuffer9** ppStreamData, UINT* pOffsetInBytes, UINT* pStride) { return inner->GetStreamSource(StreamNumber, ppStreamData, pOffsetInBytes, pStride); }
HRESULT ForwardingDevice::SetStreamSourceFreq(UINT StreamNumber, UINT Setting) { return inner->SetStreamSourceFreq(StreamNumber, Setting); }
HRESULT ForwardingDevice::GetStreamSourceFreq(UINT StreamNumber, UINT* pSetting) { return inner->GetStreamSourceFreq(StreamNumber, pSetting); }
HRESULT ForwardingDevice::SetIndices(IDirect3DIndexBuffer9* pIndexData) { return inner->SetIndices(pIndexData); }
HRESULT ForwardingDevice::GetIndices(IDirect3DIndexBuffer9** ppIndexData) { return inner->GetIndices(ppIndexData); }
HRESULT ForwardingDevice::CreatePixelShader(const DWORD* pFunction, IDirect3DPixelShader9** ppShader) { return inner->CreatePixelShader(pFunction, ppShader); }
HRESULT ForwardingDevice::SetPixelShader(IDirect3DPixelShader9* pShader) { return inner->SetPixelShader(pShader); }
HRESULT ForwardingDevice::GetPixelShader(IDirect3DPixelShader9** ppShader) { return inner->GetPixelShader(ppShader); }
HRESULT ForwardingDevice::SetPixelShaderConstantF(UINT StartRegister, const float* pConstantData, UINT Vector4fCount) { return inner->SetPixelShaderConstantF(StartRegister, pConstantData, Vector4fCount); }
HRESULT ForwardingDevice::GetPixelShaderConstantF(UINT StartRegister, float* pConstantData, UINT Vector4fCount) { return inner->GetPixelShaderConstantF(StartRegister, pConstantData, Vector4fCount); }
HRESULT ForwardingDevice::SetPixelShaderConstantI(UINT StartRegister, const int* pConstantData, UINT Vector4iCount) { return inner->SetPixelShaderConstantI(StartRegister, pConstantData, Vector4iCount); }
HRESULT ForwardingDevice::GetPixelShaderConstantI(UINT StartRegister, int* pConstantData, UINT Vector4iCount) { return inner->GetPixelShaderConstantI(StartRegister, pConstantData, Vector4iCount); }
HRESULT ForwardingDevice::SetPixelShaderConstantB(UINT StartRegister, const BOOL* pConstantData, UINT BoolCount) { return inner->SetPixelShaderConstantB(StartRegister, pConstantData, BoolCount); }
HRESULT ForwardingDevice::GetPixelShaderConstantB(UINT StartRegister, BOOL* pConstantData, UINT BoolCount) { return inner->GetPixelShaderConstantB(StartRegister, pConstantData, BoolCount); }
HRESULT ForwardingDevice::DrawRectPatch(UINT Handle, const float* pNumSegs, const D3DRECTPATCH_INFO* pRectPatchInfo) { return inner->DrawRectPatch(Handle, pNumSegs, pRectPatchInfo); }
HRESULT ForwardingDevice::DrawTriPatch(UINT Handle, const float* pNumSegs, const D3DTRIPATCH_INFO* pTriPatchInfo) { return inner->DrawTriPatch(Handle, pNumSegs, pTriPatchInfo); }
HRESULT ForwardingDevice::DeletePatch(UINT Handle) { return inner->DeletePatch(Handle); }
HRESULT ForwardingDevice::CreateQuery(D3DQUERYTYPE Type, IDirect3DQuery9** ppQuery) { return inner->CreateQuery(Type, ppQuery); }

}  // namespace test_doubles
