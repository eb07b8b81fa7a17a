// Every method of IDirect3DDevice9, IUnknown's first, in the interface's order, for doubles that
// define all of them the same way. X is applied to the methods that return an HRESULT, X_ to the
// rest; both take (result type, name, (parameters), (arguments)).
#pragma once

// The caller passes in two macros, and each row is expanded with one of them. Parameters and
// arguments are parenthesised so that their commas stay inside one macro argument and can be
// pasted straight after a name. With the override macro below, the SetFVF row becomes HRESULT
// STDMETHODCALLTYPE SetFVF (DWORD FVF) override; while a forwarding double can write the name
// followed by the arguments. HRESULT methods are kept apart because they can report an error code,
// which a void or count result cannot. The Direct3D types must be declared where the list is
// expanded. Each row but the last needs its trailing backslash.
#define TEST_DOUBLES_DEVICE9_METHODS(X, X_) \
  X(HRESULT, QueryInterface, (REFIID riid, void** object), (riid, object)) \
  X_(ULONG, AddRef, (), ()) \
  X_(ULONG, Release, (), ()) \
  X(HRESULT, TestCooperativeLevel, (), ()) \
  X_(UINT, GetAvailableTextureMem, (), ()) \
  X(HRESULT, EvictManagedResources, (), ()) \
  X(HRESULT, GetDirect3D, (IDirect3D9** ppD3D9), (ppD3D9)) \
  X(HRESULT, GetDeviceCaps, (D3DCAPS9* pCaps), (pCaps)) \
  X(HRESULT, GetDisplayMode, (UINT iSwapChain, D3DDISPLAYMODE* pMode), (iSwapChain, pMode)) \
  X(HRESULT, GetCreationParameters, (D3DDEVICE_CREATION_PARAMETERS* pParameters), (pParameters)) \
  X(HRESULT, SetCursorProperties, (UINT XHotSpot, UINT YHotSpot, IDirect3DSurface9* pCursorBitmap), (XHotSpot, YHotSpot, pCursorBitmap)) \
  X_(void, SetCursorPosition, (int X, int Y, DWORD Flags), (X, Y, Flags)) \
  X_(BOOL, ShowCursor, (BOOL bShow), (bShow)) \
  X(HRESULT, CreateAdditionalSwapChain, (D3DPRESENT_PARAMETERS* pPresentationParameters, IDirect3DSwapChain9** pSwapChain), (pPresentationParameters, pSwapChain)) \
  X(HRESULT, GetSwapChain, (UINT iSwapChain, IDirect3DSwapChain9** pSwapChain), (iSwapChain, pSwapChain)) \
  X_(UINT, GetNumberOfSwapChains, (), ()) \
  X(HRESULT, Reset, (D3DPRESENT_PARAMETERS* pPresentationParameters), (pPresentationParameters)) \
  X(HRESULT, Present, (const RECT* pSourceRect, const RECT* pDestRect, HWND hDestWindowOverride, const RGNDATA* pDirtyRegion), (pSourceRect, pDestRect, hDestWindowOverride, pDirtyRegion)) \
  X(HRESULT, GetBackBuffer, (UINT iSwapChain, UINT iBackBuffer, D3DBACKBUFFER_TYPE Type, IDirect3DSurface9** ppBackBuffer), (iSwapChain, iBackBuffer, Type, ppBackBuffer)) \
  X(HRESULT, GetRasterStatus, (UINT iSwapChain, D3DRASTER_STATUS* pRasterStatus), (iSwapChain, pRasterStatus)) \
  X(HRESULT, SetDialogBoxMode, (BOOL bEnableDialogs), (bEnableDialogs)) \
  X_(void, SetGammaRamp, (UINT iSwapChain, DWORD Flags, const D3DGAMMARAMP* pRamp), (iSwapChain, Flags, pRamp)) \
  X_(void, GetGammaRamp, (UINT iSwapChain, D3DGAMMARAMP* pRamp), (iSwapChain, pRamp)) \
  X(HRESULT, CreateTexture, (UINT Width, UINT Height, UINT Levels, DWORD Usage, D3DFORMAT Format, D3DPOOL Pool, IDirect3DTexture9** ppTexture, HANDLE* pSharedHandle), (Width, Height, Levels, Usage, Format, Pool, ppTexture, pSharedHandle)) \
  X(HRESULT, CreateVolumeTexture, (UINT Width, UINT Height, UINT Depth, UINT Levels, DWORD Usage, D3DFORMAT Format, D3DPOOL Pool, IDirect3DVolumeTexture9** ppVolumeTexture, HANDLE* pSharedHandle), (Width, Height, Depth, Levels, Usage, Format, Pool, ppVolumeTexture, pSharedHandle)) \
  X(HRESULT, CreateCubeTexture, (UINT EdgeLength, UINT Levels, DWORD Usage, D3DFORMAT Format, D3DPOOL Pool, IDirect3DCubeTexture9** ppCubeTexture, HANDLE* pSharedHandle), (EdgeLength, Levels, Usage, Format, Pool, ppCubeTexture, pSharedHandle)) \
  X(HRESULT, CreateVertexBuffer, (UINT Length, DWORD Usage, DWORD FVF, D3DPOOL Pool, IDirect3DVertexBuffer9** ppVertexBuffer, HANDLE* pSharedHandle), (Length, Usage, FVF, Pool, ppVertexBuffer, pSharedHandle)) \
  X(HRESULT, CreateIndexBuffer, (UINT Length, DWORD Usage, D3DFORMAT Format, D3DPOOL Pool, IDirect3DIndexBuffer9** ppIndexBuffer, HANDLE* pSharedHandle), (Length, Usage, Format, Pool, ppIndexBuffer, pSharedHandle)) \
  X(HRESULT, CreateRenderTarget, (UINT Width, UINT Height, D3DFORMAT Format, D3DMULTISAMPLE_TYPE MultiSample, DWORD MultisampleQuality, BOOL Lockable, IDirect3DSurface9** ppSurface, HANDLE* pSharedHandle), (Width, Height, Format, MultiSample, MultisampleQuality, Lockable, ppSurface, pSharedHandle)) \
  X(HRESULT, CreateDepthStencilSurface, (UINT Width, UINT Height, D3DFORMAT Format, D3DMULTISAMPLE_TYPE MultiSample, DWORD MultisampleQuality, BOOL Discard, IDirect3DSurface9** ppSurface, HANDLE* pSharedHandle), (Width, Height, Format, MultiSample, MultisampleQuality, Discard, ppSurface, pSharedHandle)) \
  X(HRESULT, UpdateSurface, (IDirect3DSurface9* pSourceSurface, const RECT* pSourceRect, IDirect3DSurface9* pDestinationSurface, const POINT* pDestPoint), (pSourceSurface, pSourceRect, pDestinationSurface, pDestPoint)) \
  X(HRESULT, UpdateTexture, (IDirect3DBaseTexture9* pSourceTexture, IDirect3DBaseTexture9* pDestinationTexture), (pSourceTexture, pDestinationTexture)) \
  X(HRESULT, GetRenderTargetData, (IDirect3DSurface9* pRenderTarget, IDirect3DSurface9* pDestSurface), (pRenderTarget, pDestSurface)) \
  X(HRESULT, GetFrontBufferData, (UINT iSwapChain, IDirect3DSurface9* pDestSurface), (iSwapChain, pDestSurface)) \
  X(HRESULT, StretchRect, (IDirect3DSurface9* pSourceSurface, const RECT* pSourceRect, IDirect3DSurface9* pDestSurface, const RECT* pDestRect, D3DTEXTUREFILTERTYPE Filter), (pSourceSurface, pSourceRect, pDestSurface, pDestRect, Filter)) \
  X(HRESULT, ColorFill, (IDirect3DSurface9* pSurface, const RECT* pRect, D3DCOLOR color), (pSurface, pRect, color)) \
  X(HRESULT, CreateOffscreenPlainSurface, (UINT Width, UINT Height, D3DFORMAT Format, D3DPOOL Pool, IDirect3DSurface9** ppSurface, HANDLE* pSharedHandle), (Width, Height, Format, Pool, ppSurface, pSharedHandle)) \
  X(HRESULT, SetRenderTarget, (DWORD RenderTargetIndex, IDirect3DSurface9* pRenderTarget), (RenderTargetIndex, pRenderTarget)) \
  X(HRESULT, GetRenderTarget, (DWORD RenderTargetIndex, IDirect3DSurface9** ppRenderTarget), (RenderTargetIndex, ppRenderTarget)) \
  X(HRESULT, SetDepthStencilSurface, (IDirect3DSurface9* pNewZStencil), (pNewZStencil)) \
  X(HRESULT, GetDepthStencilSurface, (IDirect3DSurface9** ppZStencilSurface), (ppZStencilSurface)) \
  X(HRESULT, BeginScene, (), ()) \
  X(HRESULT, EndScene, (), ()) \
  X(HRESULT, Clear, (DWORD Count, const D3DRECT* pRects, DWORD Flags, D3DCOLOR Color, float Z, DWORD Stencil), (Count, pRects, Flags, Color, Z, Stencil)) \
  X(HRESULT, SetTransform, (D3DTRANSFORMSTATETYPE State, const D3DMATRIX* pMatrix), (State, pMatrix)) \
  X(HRESULT, GetTransform, (D3DTRANSFORMSTATETYPE State, D3DMATRIX* pMatrix), (State, pMatrix)) \
  X(HRESULT, MultiplyTransform, (D3DTRANSFORMSTATETYPE State, const D3DMATRIX* pMatrix), (State, pMatrix)) \
  X(HRESULT, SetViewport, (const D3DVIEWPORT9* pViewport), (pViewport)) \
  X(HRESULT, GetViewport, (D3DVIEWPORT9* pViewport), (pViewport)) \
  X(HRESULT, SetMaterial, (const D3DMATERIAL9* pMaterial), (pMaterial)) \
  X(HRESULT, GetMaterial, (D3DMATERIAL9* pMaterial), (pMaterial)) \
  X(HRESULT, SetLight, (DWORD Index, const D3DLIGHT9* pLight), (Index, pLight)) \
  X(HRESULT, GetLight, (DWORD Index, D3DLIGHT9* pLight), (Index, pLight)) \
  X(HRESULT, LightEnable, (DWORD Index, BOOL Enable), (Index, Enable)) \
  X(HRESULT, GetLightEnable, (DWORD Index, BOOL* pEnable), (Index, pEnable)) \
  X(HRESULT, SetClipPlane, (DWORD Index, const float* pPlane), (Index, pPlane)) \
  X(HRESULT, GetClipPlane, (DWORD Index, float* pPlane), (Index, pPlane)) \
  X(HRESULT, SetRenderState, (D3DRENDERSTATETYPE State, DWORD Value), (State, Value)) \
  X(HRESULT, GetRenderState, (D3DRENDERSTATETYPE State, DWORD* pValue), (State, pValue)) \
  X(HRESULT, CreateStateBlock, (D3DSTATEBLOCKTYPE Type, IDirect3DStateBlock9** ppSB), (Type, ppSB)) \
  X(HRESULT, BeginStateBlock, (), ()) \
  X(HRESULT, EndStateBlock, (IDirect3DStateBlock9** ppSB), (ppSB)) \
  X(HRESULT, SetClipStatus, (const D3DCLIPSTATUS9* pClipStatus), (pClipStatus)) \
  X(HRESULT, GetClipStatus, (D3DCLIPSTATUS9* pClipStatus), (pClipStatus)) \
  X(HRESULT, GetTexture, (DWORD Stage, IDirect3DBaseTexture9** ppTexture), (Stage, ppTexture)) \
  X(HRESULT, SetTexture, (DWORD Stage, IDirect3DBaseTexture9* pTexture), (Stage, pTexture)) \
  X(HRESULT, GetTextureStageState, (DWORD Stage, D3DTEXTURESTAGESTATETYPE Type, DWORD* pValue), (Stage, Type, pValue)) \
  X(HRESULT, SetTextureStageState, (DWORD Stage, D3DTEXTURESTAGESTATETYPE Type, DWORD Value), (Stage, Type, Value)) \
  X(HRESULT, GetSamplerState, (DWORD Sampler, D3DSAMPLERSTATETYPE Type, DWORD* pValue), (Sampler, Type, pValue)) \
  X(HRESULT, SetSamplerState, (DWORD Sampler, D3DSAMPLERSTATETYPE Type, DWORD Value), (Sampler, Type, Value)) \
  X(HRESULT, ValidateDevice, (DWORD* pNumPasses), (pNumPasses)) \
  X(HRESULT, SetPaletteEntries, (UINT PaletteNumber, const PALETTEENTRY* pEntries), (PaletteNumber, pEntries)) \
  X(HRESULT, GetPaletteEntries, (UINT PaletteNumber, PALETTEENTRY* pEntries), (PaletteNumber, pEntries)) \
  X(HRESULT, SetCurrentTexturePalette, (UINT PaletteNumber), (PaletteNumber)) \
  X(HRESULT, GetCurrentTexturePalette, (UINT* PaletteNumber), (PaletteNumber)) \
  X(HRESULT, SetScissorRect, (const RECT* pRect), (pRect)) \
  X(HRESULT, GetScissorRect, (RECT* pRect), (pRect)) \
  X(HRESULT, SetSoftwareVertexProcessing, (BOOL bSoftware), (bSoftware)) \
  X_(BOOL, GetSoftwareVertexProcessing, (), ()) \
  X(HRESULT, SetNPatchMode, (float nSegments), (nSegments)) \
  X_(float, GetNPatchMode, (), ()) \
  X(HRESULT, DrawPrimitive, (D3DPRIMITIVETYPE PrimitiveType, UINT StartVertex, UINT PrimitiveCount), (PrimitiveType, StartVertex, PrimitiveCount)) \
  X(HRESULT, DrawIndexedPrimitive, (D3DPRIMITIVETYPE PrimitiveType, INT BaseVertexIndex, UINT MinVertexIndex, UINT NumVertices, UINT startIndex, UINT primCount), (PrimitiveType, BaseVertexIndex, MinVertexIndex, NumVertices, startIndex, primCount)) \
  X(HRESULT, DrawPrimitiveUP, (D3DPRIMITIVETYPE PrimitiveType, UINT PrimitiveCount, const void* pVertexStreamZeroData, UINT VertexStreamZeroStride), (PrimitiveType, PrimitiveCount, pVertexStreamZeroData, VertexStreamZeroStride)) \
  X(HRESULT, DrawIndexedPrimitiveUP, (D3DPRIMITIVETYPE PrimitiveType, UINT MinVertexIndex, UINT NumVertices, UINT PrimitiveCount, const void* pIndexData, D3DFORMAT IndexDataFormat, const void* pVertexStreamZeroData, UINT VertexStreamZeroStride), (PrimitiveType, MinVertexIndex, NumVertices, PrimitiveCount, pIndexData, IndexDataFormat, pVertexStreamZeroData, VertexStreamZeroStride)) \
  X(HRESULT, ProcessVertices, (UINT SrcStartIndex, UINT DestIndex, UINT VertexCount, IDirect3DVertexBuffer9* pDestBuffer, IDirect3DVertexDeclaration9* pVertexDecl, DWORD Flags), (SrcStartIndex, DestIndex, VertexCount, pDestBuffer, pVertexDecl, Flags)) \
  X(HRESULT, CreateVertexDeclaration, (const D3DVERTEXELEMENT9* pVertexElements, IDirect3DVertexDeclaration9** ppDecl), (pVertexElements, ppDecl)) \
  X(HRESULT, SetVertexDeclaration, (IDirect3DVertexDeclaration9* pDecl), (pDecl)) \
  X(HRESULT, GetVertexDeclaration, (IDirect3DVertexDeclaration9** ppDecl), (ppDecl)) \
  X(HRESULT, SetFVF, (DWORD FVF), (FVF)) \
  X(HRESULT, GetFVF, (DWORD* pFVF), (pFVF)) \
  X(HRESULT, CreateVertexShader, (const DWORD* pFunction, IDirect3DVertexShader9** ppShader), (pFunction, ppShader)) \
  X(HRESULT, SetVertexShader, (IDirect3DVertexShader9* pShader), (pShader)) \
  X(HRESULT, GetVertexShader, (IDirect3DVertexShader9** ppShader), (ppShader)) \
  X(HRESULT, SetVertexShaderConstantF, (UINT StartRegister, const float* pConstantData, UINT Vector4fCount), (StartRegister, pConstantData, Vector4fCount)) \
  X(HRESULT, GetVertexShaderConstantF, (UINT StartRegister, float* pConstantData, UINT Vector4fCount), (StartRegister, pConstantData, Vector4fCount)) \
  X(HRESULT, SetVertexShaderConstantI, (UINT StartRegister, const int* pConstantData, UINT Vector4iCount), (StartRegister, pConstantData, Vector4iCount)) \
  X(HRESULT, GetVertexShaderConstantI, (UINT StartRegister, int* pConstantData, UINT Vector4iCount), (StartRegister, pConstantData, Vector4iCount)) \
  X(HRESULT, SetVertexShaderConstantB, (UINT StartRegister, const BOOL* pConstantData, UINT BoolCount), (StartRegister, pConstantData, BoolCount)) \
  X(HRESULT, GetVertexShaderConstantB, (UINT StartRegister, BOOL* pConstantData, UINT BoolCount), (StartRegister, pConstantData, BoolCount)) \
  X(HRESULT, SetStreamSource, (UINT StreamNumber, IDirect3DVertexBuffer9* pStreamData, UINT OffsetInBytes, UINT Stride), (StreamNumber, pStreamData, OffsetInBytes, Stride)) \
  X(HRESULT, GetStreamSource, (UINT StreamNumber, IDirect3DVertexBuffer9** ppStreamData, UINT* pOffsetInBytes, UINT* pStride), (StreamNumber, ppStreamData, pOffsetInBytes, pStride)) \
  X(HRESULT, SetStreamSourceFreq, (UINT StreamNumber, UINT Setting), (StreamNumber, Setting)) \
  X(HRESULT, GetStreamSourceFreq, (UINT StreamNumber, UINT* pSetting), (StreamNumber, pSetting)) \
  X(HRESULT, SetIndices, (IDirect3DIndexBuffer9* pIndexData), (pIndexData)) \
  X(HRESULT, GetIndices, (IDirect3DIndexBuffer9** ppIndexData), (ppIndexData)) \
  X(HRESULT, CreatePixelShader, (const DWORD* pFunction, IDirect3DPixelShader9** ppShader), (pFunction, ppShader)) \
  X(HRESULT, SetPixelShader, (IDirect3DPixelShader9* pShader), (pShader)) \
  X(HRESULT, GetPixelShader, (IDirect3DPixelShader9** ppShader), (ppShader)) \
  X(HRESULT, SetPixelShaderConstantF, (UINT StartRegister, const float* pConstantData, UINT Vector4fCount), (StartRegister, pConstantData, Vector4fCount)) \
  X(HRESULT, GetPixelShaderConstantF, (UINT StartRegister, float* pConstantData, UINT Vector4fCount), (StartRegister, pConstantData, Vector4fCount)) \
  X(HRESULT, SetPixelShaderConstantI, (UINT StartRegister, const int* pConstantData, UINT Vector4iCount), (StartRegister, pConstantData, Vector4iCount)) \
  X(HRESULT, GetPixelShaderConstantI, (UINT StartRegister, int* pConstantData, UINT Vector4iCount), (StartRegister, pConstantData, Vector4iCount)) \
  X(HRESULT, SetPixelShaderConstantB, (UINT StartRegister, const BOOL* pConstantData, UINT BoolCount), (StartRegister, pConstantData, BoolCount)) \
  X(HRESULT, GetPixelShaderConstantB, (UINT StartRegister, BOOL* pConstantData, UINT BoolCount), (StartRegister, pConstantData, BoolCount)) \
  X(HRESULT, DrawRectPatch, (UINT Handle, const float* pNumSegs, const D3DRECTPATCH_INFO* pRectPatchInfo), (Handle, pNumSegs, pRectPatchInfo)) \
  X(HRESULT, DrawTriPatch, (UINT Handle, const float* pNumSegs, const D3DTRIPATCH_INFO* pTriPatchInfo), (Handle, pNumSegs, pTriPatchInfo)) \
  X(HRESULT, DeletePatch, (UINT Handle), (Handle)) \
  X(HRESULT, CreateQuery, (D3DQUERYTYPE Type, IDirect3DQuery9** ppQuery), (Type, ppQuery))

// Declares one of them in a class body as an override.
#define TEST_DOUBLES_DEVICE9_OVERRIDE(result, name, parameters, arguments) \
  result STDMETHODCALLTYPE name parameters override;
