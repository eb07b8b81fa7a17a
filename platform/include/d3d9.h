// Direct3D 9: the interface identifiers, the COM interfaces in their documented vtable order,
// Direct3DCreate9 and the error codes.
#pragma once

#include <windows.h>

#include <d3d9types.h>
#include <d3d9caps.h>

// The SDK version that Direct3DCreate9 expects.
#define D3D_SDK_VERSION 31

// Interface identifiers.
// {81BDCBCA-64D4-426d-AE8D-AD0147F4275C}
DEFINE_GUID(IID_IDirect3D9, 0x81bdcbca, 0x64d4, 0x426d, 0xae, 0x8d, 0xad, 0x1, 0x47, 0xf4, 0x27, 0x5c);
// {D0223B96-BF7A-43fd-92BD-A43B0D82B9EB}
DEFINE_GUID(IID_IDirect3DDevice9, 0xd0223b96, 0xbf7a, 0x43fd, 0x92, 0xbd, 0xa4, 0x3b, 0xd, 0x82, 0xb9, 0xeb);
// {05EEC05D-8F7D-4362-B999-D1BAF357C704}
DEFINE_GUID(IID_IDirect3DResource9, 0x5eec05d, 0x8f7d, 0x4362, 0xb9, 0x99, 0xd1, 0xba, 0xf3, 0x57, 0xc7, 0x4);
// {580CA87E-1D3C-4d54-991D-B7D3E3C298CE}
DEFINE_GUID(IID_IDirect3DBaseTexture9, 0x580ca87e, 0x1d3c, 0x4d54, 0x99, 0x1d, 0xb7, 0xd3, 0xe3, 0xc2, 0x98, 0xce);
// {85C31227-3DE5-4f00-9B3A-F11AC38C18B5}
DEFINE_GUID(IID_IDirect3DTexture9, 0x85c31227, 0x3de5, 0x4f00, 0x9b, 0x3a, 0xf1, 0x1a, 0xc3, 0x8c, 0x18, 0xb5);
// {FFF32F81-D953-473a-9223-93D652ABA93F}
DEFINE_GUID(IID_IDirect3DCubeTexture9, 0xfff32f81, 0xd953, 0x473a, 0x92, 0x23, 0x93, 0xd6, 0x52, 0xab, 0xa9, 0x3f);
// {2518526C-E789-4111-A7B9-47EF328D13E6}
DEFINE_GUID(IID_IDirect3DVolumeTexture9, 0x2518526c, 0xe789, 0x4111, 0xa7, 0xb9, 0x47, 0xef, 0x32, 0x8d, 0x13, 0xe6);
// {B64BB1B5-FD70-4df6-BF91-19D0A12455E3}
DEFINE_GUID(IID_IDirect3DVertexBuffer9, 0xb64bb1b5, 0xfd70, 0x4df6, 0xbf, 0x91, 0x19, 0xd0, 0xa1, 0x24, 0x55, 0xe3);
// {7C9DD65E-D3F7-4529-ACEE-785830ACDE35}
DEFINE_GUID(IID_IDirect3DIndexBuffer9, 0x7c9dd65e, 0xd3f7, 0x4529, 0xac, 0xee, 0x78, 0x58, 0x30, 0xac, 0xde, 0x35);
// {0CFBAF3A-9FF6-429a-99B3-A2796AF8B89B}
DEFINE_GUID(IID_IDirect3DSurface9, 0xcfbaf3a, 0x9ff6, 0x429a, 0x99, 0xb3, 0xa2, 0x79, 0x6a, 0xf8, 0xb8, 0x9b);
// {24F416E6-1F67-4aa7-B88E-D33F6F3128A1}
DEFINE_GUID(IID_IDirect3DVolume9, 0x24f416e6, 0x1f67, 0x4aa7, 0xb8, 0x8e, 0xd3, 0x3f, 0x6f, 0x31, 0x28, 0xa1);
// {794950F2-ADFC-458a-905E-10A10B0B503B}
DEFINE_GUID(IID_IDirect3DSwapChain9, 0x794950f2, 0xadfc, 0x458a, 0x90, 0x5e, 0x10, 0xa1, 0xb, 0xb, 0x50, 0x3b);
// {DD13C59C-36FA-4098-A8FB-C7ED39DC8546}
DEFINE_GUID(IID_IDirect3DVertexDeclaration9, 0xdd13c59c, 0x36fa, 0x4098, 0xa8, 0xfb, 0xc7, 0xed, 0x39, 0xdc, 0x85, 0x46);
// {EFC5557E-6265-4613-8A94-43857889EB36}
DEFINE_GUID(IID_IDirect3DVertexShader9, 0xefc5557e, 0x6265, 0x4613, 0x8a, 0x94, 0x43, 0x85, 0x78, 0x89, 0xeb, 0x36);
// {6D3BDBDC-5B02-4415-B852-CE5E8BCCB289}
DEFINE_GUID(IID_IDirect3DPixelShader9, 0x6d3bdbdc, 0x5b02, 0x4415, 0xb8, 0x52, 0xce, 0x5e, 0x8b, 0xcc, 0xb2, 0x89);
// {B07C4FE5-310D-4ba8-A23C-4F0F206F218B}
DEFINE_GUID(IID_IDirect3DStateBlock9, 0xb07c4fe5, 0x310d, 0x4ba8, 0xa2, 0x3c, 0x4f, 0xf, 0x20, 0x6f, 0x21, 0x8b);
// {D9771460-A695-4f26-BBD3-27B840B541CC}
DEFINE_GUID(IID_IDirect3DQuery9, 0xd9771460, 0xa695, 0x4f26, 0xbb, 0xd3, 0x27, 0xb8, 0x40, 0xb5, 0x41, 0xcc);

// The interfaces, named before they are declared so that each can name the others.
struct IDirect3D9;
// Forward declarations are enough here because the methods below pass these interfaces by pointer
// only.
struct IDirect3DDevice9;
struct IDirect3DStateBlock9;
struct IDirect3DVertexDeclaration9;
struct IDirect3DVertexShader9;
struct IDirect3DPixelShader9;
struct IDirect3DResource9;
struct IDirect3DBaseTexture9;
struct IDirect3DTexture9;
struct IDirect3DVolumeTexture9;
struct IDirect3DCubeTexture9;
struct IDirect3DVertexBuffer9;
struct IDirect3DIndexBuffer9;
struct IDirect3DSurface9;
struct IDirect3DVolume9;
struct IDirect3DSwapChain9;
struct IDirect3DQuery9;

// Both names of a pair are plain pointers to the same interface. They own nothing, so references
// are still counted by hand with AddRef and Release.
typedef struct IDirect3D9 *LPDIRECT3D9, *PDIRECT3D9;
typedef struct IDirect3DDevice9 *LPDIRECT3DDEVICE9, *PDIRECT3DDEVICE9;
typedef struct IDirect3DStateBlock9 *LPDIRECT3DSTATEBLOCK9, *PDIRECT3DSTATEBLOCK9;
typedef struct IDirect3DVertexDeclaration9 *LPDIRECT3DVERTEXDECLARATION9, *PDIRECT3DVERTEXDECLARATION9;
typedef struct IDirect3DVertexShader9 *LPDIRECT3DVERTEXSHADER9, *PDIRECT3DVERTEXSHADER9;
typedef struct IDirect3DPixelShader9 *LPDIRECT3DPIXELSHADER9, *PDIRECT3DPIXELSHADER9;
typedef struct IDirect3DResource9 *LPDIRECT3DRESOURCE9, *PDIRECT3DRESOURCE9;
typedef struct IDirect3DBaseTexture9 *LPDIRECT3DBASETEXTURE9, *PDIRECT3DBASETEXTURE9;
typedef struct IDirect3DTexture9 *LPDIRECT3DTEXTURE9, *PDIRECT3DTEXTURE9;
typedef struct IDirect3DVolumeTexture9 *LPDIRECT3DVOLUMETEXTURE9, *PDIRECT3DVOLUMETEXTURE9;
typedef struct IDirect3DCubeTexture9 *LPDIRECT3DCUBETEXTURE9, *PDIRECT3DCUBETEXTURE9;
typedef struct IDirect3DVertexBuffer9 *LPDIRECT3DVERTEXBUFFER9, *PDIRECT3DVERTEXBUFFER9;
typedef struct IDirect3DIndexBuffer9 *LPDIRECT3DINDEXBUFFER9, *PDIRECT3DINDEXBUFFER9;
typedef struct IDirect3DSurface9 *LPDIRECT3DSURFACE9, *PDIRECT3DSURFACE9;
typedef struct IDirect3DVolume9 *LPDIRECT3DVOLUME9, *PDIRECT3DVOLUME9;
typedef struct IDirect3DSwapChain9 *LPDIRECT3DSWAPCHAIN9, *PDIRECT3DSWAPCHAIN9;
typedef struct IDirect3DQuery9 *LPDIRECT3DQUERY9, *PDIRECT3DQUERY9;

// The entry point: the Direct3D object, or null when Direct3D 9 is not available.
extern "C" IDirect3D9* WINAPI Direct3DCreate9(UINT SDKVersion);

// The Direct3D object: adapters, modes, format checks, capabilities, device creation.
struct IDirect3D9 : public IUnknown {
  // The three IUnknown methods take vtable slots 0 to 2, so this one is slot 3 and CreateDevice
  // ends up in slot 16. Callers reach methods by slot: moving, inserting or removing a declaration
  // redirects the calls after it.
  STDMETHOD(RegisterSoftwareDevice)(void* pInitializeFunction) PURE;
  // STDMETHOD_ names its return type, while plain STDMETHOD returns an HRESULT. Valid adapter
  // numbers run from 0 to one less than this count.
  STDMETHOD_(UINT, GetAdapterCount)() PURE;
  STDMETHOD(GetAdapterIdentifier)(UINT Adapter, DWORD Flags, D3DADAPTER_IDENTIFIER9* pIdentifier) PURE;
  STDMETHOD_(UINT, GetAdapterModeCount)(UINT Adapter, D3DFORMAT Format) PURE;
  // Mode must be below the GetAdapterModeCount result for the same adapter and format; a count
  // taken for another format does not apply.
  STDMETHOD(EnumAdapterModes)(UINT Adapter, D3DFORMAT Format, UINT Mode, D3DDISPLAYMODE* pMode) PURE;
  STDMETHOD(GetAdapterDisplayMode)(UINT Adapter, D3DDISPLAYMODE* pMode) PURE;
  STDMETHOD(CheckDeviceType)(UINT Adapter, D3DDEVTYPE DevType, D3DFORMAT AdapterFormat,
                             D3DFORMAT BackBufferFormat, BOOL bWindowed) PURE;
  // The answer holds for this exact mix of usage, resource type and format. A format that works as
  // a texture may still be refused as a render target, so ask with the values the creation call
  // will use.
  STDMETHOD(CheckDeviceFormat)(UINT Adapter, D3DDEVTYPE DeviceType, D3DFORMAT AdapterFormat, DWORD Usage,
                               D3DRESOURCETYPE RType, D3DFORMAT CheckFormat) PURE;
  // The level count written here is one more than the highest usable quality: 4 levels allow
  // MultisampleQuality 0 to 3.
  STDMETHOD(CheckDeviceMultiSampleType)(UINT Adapter, D3DDEVTYPE DeviceType, D3DFORMAT SurfaceFormat,
                                        BOOL Windowed, D3DMULTISAMPLE_TYPE MultiSampleType,
                                        DWORD* pQualityLevels) PURE;
  // A depth format can be supported by itself and still not work with a given render target
  // format, hence this separate check on the pair.
  STDMETHOD(CheckDepthStencilMatch)(UINT Adapter, D3DDEVTYPE DeviceType, D3DFORMAT AdapterFormat,
                                    D3DFORMAT RenderTargetFormat, D3DFORMAT DepthStencilFormat) PURE;
  STDMETHOD(CheckDeviceFormatConversion)(UINT Adapter, D3DDEVTYPE DeviceType, D3DFORMAT SourceFormat,
                                         D3DFORMAT TargetFormat) PURE;
  // Lets a caller read the capabilities before a device exists, for instance to choose between
  // hardware and software vertex processing.
  STDMETHOD(GetDeviceCaps)(UINT Adapter, D3DDEVTYPE DeviceType, D3DCAPS9* pCaps) PURE;
  STDMETHOD_(HMONITOR, GetAdapterMonitor)(UINT Adapter) PURE;
  // The presentation parameters are written to as well as read: a back buffer size left at zero in
  // windowed mode is taken from the window. The device comes back with a reference that the caller
  // must release.
  STDMETHOD(CreateDevice)(UINT Adapter, D3DDEVTYPE DeviceType, HWND hFocusWindow, DWORD BehaviorFlags,
                          D3DPRESENT_PARAMETERS* pPresentationParameters,
                          IDirect3DDevice9** ppReturnedDeviceInterface) PURE;
};

// The rendering device.
struct IDirect3DDevice9 : public IUnknown {
  // Device, display and cursor.
  STDMETHOD(TestCooperativeLevel)() PURE;
  STDMETHOD_(UINT, GetAvailableTextureMem)() PURE;
  // Managed resources keep a system memory copy, so evicting them loses no data; they are uploaded
  // again when next used.
  STDMETHOD(EvictManagedResources)() PURE;
  // Adds a reference to the object it hands out, as do the other getters here that return an
  // interface through a double pointer. A missed Release keeps the object alive.
  STDMETHOD(GetDirect3D)(IDirect3D9** ppD3D9) PURE;
  STDMETHOD(GetDeviceCaps)(D3DCAPS9* pCaps) PURE;
  STDMETHOD(GetDisplayMode)(UINT iSwapChain, D3DDISPLAYMODE* pMode) PURE;
  STDMETHOD(GetCreationParameters)(D3DDEVICE_CREATION_PARAMETERS* pParameters) PURE;
  STDMETHOD(SetCursorProperties)(UINT XHotSpot, UINT YHotSpot, IDirect3DSurface9* pCursorBitmap) PURE;
  STDMETHOD_(void, SetCursorPosition)(int X, int Y, DWORD Flags) PURE;
  // The result is the previous visibility, not a success code.
  STDMETHOD_(BOOL, ShowCursor)(BOOL bShow) PURE;

  // Swap chains, reset and presentation.
  STDMETHOD(CreateAdditionalSwapChain)(D3DPRESENT_PARAMETERS* pPresentationParameters,
                                       IDirect3DSwapChain9** pSwapChain) PURE;
  // Chain 0 is the one made together with the device; additional chains are not counted here as
  // part of a multi-head group.
  STDMETHOD(GetSwapChain)(UINT iSwapChain, IDirect3DSwapChain9** pSwapChain) PURE;
  STDMETHOD_(UINT, GetNumberOfSwapChains)() PURE;
  // Resources in D3DPOOL_DEFAULT, extra swap chains and state blocks must be released first, or
  // the call fails. Managed resources survive. Render states return to their defaults, so the
  // caller has to set its own again.
  STDMETHOD(Reset)(D3DPRESENT_PARAMETERS* pPresentationParameters) PURE;
  // A lost device usually shows up in this result. The caller then polls TestCooperativeLevel
  // until it reports D3DERR_DEVICENOTRESET, and only then calls Reset.
  STDMETHOD(Present)(const RECT* pSourceRect, const RECT* pDestRect, HWND hDestWindowOverride,
                     const RGNDATA* pDirtyRegion) PURE;
  // The returned surface carries a reference; one still held when Reset is called makes the reset
  // fail.
  STDMETHOD(GetBackBuffer)(UINT iSwapChain, UINT iBackBuffer, D3DBACKBUFFER_TYPE Type,
                           IDirect3DSurface9** ppBackBuffer) PURE;
  STDMETHOD(GetRasterStatus)(UINT iSwapChain, D3DRASTER_STATUS* pRasterStatus) PURE;
  STDMETHOD(SetDialogBoxMode)(BOOL bEnableDialogs) PURE;
  STDMETHOD_(void, SetGammaRamp)(UINT iSwapChain, DWORD Flags, const D3DGAMMARAMP* pRamp) PURE;
  STDMETHOD_(void, GetGammaRamp)(UINT iSwapChain, D3DGAMMARAMP* pRamp) PURE;

  // Resource creation.
  STDMETHOD(CreateTexture)(UINT Width, UINT Height, UINT Levels, DWORD Usage, D3DFORMAT Format, D3DPOOL Pool,
                           IDirect3DTexture9** ppTexture, HANDLE* pSharedHandle) PURE;
  // Zero Levels asks for the full mipmap chain down to a single texel: 64 x 32 x 16 gives 7
  // levels, following the largest side.
  STDMETHOD(CreateVolumeTexture)(UINT Width, UINT Height, UINT Depth, UINT Levels, DWORD Usage,
                                 D3DFORMAT Format, D3DPOOL Pool, IDirect3DVolumeTexture9** ppVolumeTexture,
                                 HANDLE* pSharedHandle) PURE;
  // One edge length is enough because the six faces are square and of equal size.
  STDMETHOD(CreateCubeTexture)(UINT EdgeLength, UINT Levels, DWORD Usage, D3DFORMAT Format, D3DPOOL Pool,
                               IDirect3DCubeTexture9** ppCubeTexture, HANDLE* pSharedHandle) PURE;
  // Length is in bytes, not vertices: 100 vertices of 32 bytes need 3200. FVF may be zero when a
  // vertex declaration describes the layout.
  STDMETHOD(CreateVertexBuffer)(UINT Length, DWORD Usage, DWORD FVF, D3DPOOL Pool,
                                IDirect3DVertexBuffer9** ppVertexBuffer, HANDLE* pSharedHandle) PURE;
  // Format sets the index size, and Length is again in bytes: 300 indices take 600 bytes as
  // D3DFMT_INDEX16 and 1200 as D3DFMT_INDEX32.
  STDMETHOD(CreateIndexBuffer)(UINT Length, DWORD Usage, D3DFORMAT Format, D3DPOOL Pool,
                               IDirect3DIndexBuffer9** ppIndexBuffer, HANDLE* pSharedHandle) PURE;
  STDMETHOD(CreateRenderTarget)(UINT Width, UINT Height, D3DFORMAT Format, D3DMULTISAMPLE_TYPE MultiSample,
                                DWORD MultisampleQuality, BOOL Lockable, IDirect3DSurface9** ppSurface,
                                HANDLE* pSharedHandle) PURE;
  // With Discard set, the depth contents may be lost once another depth surface is selected, so
  // they cannot be relied on across such a switch.
  STDMETHOD(CreateDepthStencilSurface)(UINT Width, UINT Height, D3DFORMAT Format,
                                       D3DMULTISAMPLE_TYPE MultiSample, DWORD MultisampleQuality,
                                       BOOL Discard, IDirect3DSurface9** ppSurface, HANDLE* pSharedHandle) PURE;

  // Copies between resources.
  STDMETHOD(UpdateSurface)(IDirect3DSurface9* pSourceSurface, const RECT* pSourceRect,
                           IDirect3DSurface9* pDestinationSurface, const POINT* pDestPoint) PURE;
  // Copies from a system memory texture to one in the default pool, and only the regions marked
  // dirty in the source. Changes that were not marked do not reach the destination.
  STDMETHOD(UpdateTexture)(IDirect3DBaseTexture9* pSourceTexture, IDirect3DBaseTexture9* pDestinationTexture) PURE;
  // The destination must be a system memory surface of the same size and format. The call waits
  // for the rendering to finish, which makes it costly inside a frame.
  STDMETHOD(GetRenderTargetData)(IDirect3DSurface9* pRenderTarget, IDirect3DSurface9* pDestSurface) PURE;
  STDMETHOD(GetFrontBufferData)(UINT iSwapChain, IDirect3DSurface9* pDestSurface) PURE;
  // Null rectangles stand for the whole surface. Both surfaces have to be in the default pool, so
  // this cannot read pixels back to system memory.
  STDMETHOD(StretchRect)(IDirect3DSurface9* pSourceSurface, const RECT* pSourceRect,
                         IDirect3DSurface9* pDestSurface, const RECT* pDestRect,
                         D3DTEXTUREFILTERTYPE Filter) PURE;
  STDMETHOD(ColorFill)(IDirect3DSurface9* pSurface, const RECT* pRect, D3DCOLOR color) PURE;
  STDMETHOD(CreateOffscreenPlainSurface)(UINT Width, UINT Height, D3DFORMAT Format, D3DPOOL Pool,
                                         IDirect3DSurface9** ppSurface, HANDLE* pSharedHandle) PURE;

  // Render targets and scenes.
  STDMETHOD(SetRenderTarget)(DWORD RenderTargetIndex, IDirect3DSurface9* pRenderTarget) PURE;
  // Adds a reference, so code that saves the old target to restore it later must release it after
  // the restore.
  STDMETHOD(GetRenderTarget)(DWORD RenderTargetIndex, IDirect3DSurface9** ppRenderTarget) PURE;
  // Null turns depth and stencil off. Render target 0, by contrast, cannot be set to null.
  STDMETHOD(SetDepthStencilSurface)(IDirect3DSurface9* pNewZStencil) PURE;
  STDMETHOD(GetDepthStencilSurface)(IDirect3DSurface9** ppZStencilSurface) PURE;
  // Drawing belongs between this call and EndScene. The pairs do not nest: a second BeginScene
  // before EndScene fails.
  STDMETHOD(BeginScene)() PURE;
  STDMETHOD(EndScene)() PURE;
  STDMETHOD(Clear)(DWORD Count, const D3DRECT* pRects, DWORD Flags, D3DCOLOR Color, float Z,
                   DWORD Stencil) PURE;

  // Fixed-function transforms, viewport, material, lights and clip planes.
  STDMETHOD(SetTransform)(D3DTRANSFORMSTATETYPE State, const D3DMATRIX* pMatrix) PURE;
  STDMETHOD(GetTransform)(D3DTRANSFORMSTATETYPE State, D3DMATRIX* pMatrix) PURE;
  // The given matrix goes on the left of the current one. With row vectors it therefore acts on
  // the vertices first, before the transform already set.
  STDMETHOD(MultiplyTransform)(D3DTRANSFORMSTATETYPE State, const D3DMATRIX* pMatrix) PURE;
  // Selecting render target 0 resets the viewport to the full target, so a smaller viewport has to
  // be set after SetRenderTarget.
  STDMETHOD(SetViewport)(const D3DVIEWPORT9* pViewport) PURE;
  STDMETHOD(GetViewport)(D3DVIEWPORT9* pViewport) PURE;
  STDMETHOD(SetMaterial)(const D3DMATERIAL9* pMaterial) PURE;
  STDMETHOD(GetMaterial)(D3DMATERIAL9* pMaterial) PURE;
  // Stores the light's properties only; the light stays off until LightEnable is called for the
  // same index.
  STDMETHOD(SetLight)(DWORD Index, const D3DLIGHT9* pLight) PURE;
  STDMETHOD(GetLight)(DWORD Index, D3DLIGHT9* pLight) PURE;
  STDMETHOD(LightEnable)(DWORD Index, BOOL Enable) PURE;
  STDMETHOD(GetLightEnable)(DWORD Index, BOOL* pEnable) PURE;
  // Reads four floats, the coefficients of a plane; points where a*x + b*y + c*z + d*w is negative
  // are cut away. The plane also needs its bit in D3DRS_CLIPPLANEENABLE.
  STDMETHOD(SetClipPlane)(DWORD Index, const float* pPlane) PURE;
  STDMETHOD(GetClipPlane)(DWORD Index, float* pPlane) PURE;

  // Render states and state blocks.
  STDMETHOD(SetRenderState)(D3DRENDERSTATETYPE State, DWORD Value) PURE;
  // Values travel as raw DWORDs. A state that is a float holds its bits, so 1.0f reads as
  // 0x3F800000 and must be reinterpreted, not converted.
  STDMETHOD(GetRenderState)(D3DRENDERSTATETYPE State, DWORD* pValue) PURE;
  STDMETHOD(CreateStateBlock)(D3DSTATEBLOCKTYPE Type, IDirect3DStateBlock9** ppSB) PURE;
  // From here to EndStateBlock, state calls are recorded instead of taking effect on the device.
  STDMETHOD(BeginStateBlock)() PURE;
  STDMETHOD(EndStateBlock)(IDirect3DStateBlock9** ppSB) PURE;
  STDMETHOD(SetClipStatus)(const D3DCLIPSTATUS9* pClipStatus) PURE;
  STDMETHOD(GetClipStatus)(D3DCLIPSTATUS9* pClipStatus) PURE;

  // Textures, texture stages and samplers.
  STDMETHOD(GetTexture)(DWORD Stage, IDirect3DBaseTexture9** ppTexture) PURE;
  // The device keeps a reference to a bound texture, so releasing it does not free it until the
  // stage is given another texture or null.
  STDMETHOD(SetTexture)(DWORD Stage, IDirect3DBaseTexture9* pTexture) PURE;
  STDMETHOD(GetTextureStageState)(DWORD Stage, D3DTEXTURESTAGESTATETYPE Type, DWORD* pValue) PURE;
  // Stage states control how fixed-function colours are combined. Filtering and addressing are set
  // through the sampler states instead.
  STDMETHOD(SetTextureStageState)(DWORD Stage, D3DTEXTURESTAGESTATETYPE Type, DWORD Value) PURE;
  STDMETHOD(GetSamplerState)(DWORD Sampler, D3DSAMPLERSTATETYPE Type, DWORD* pValue) PURE;
  STDMETHOD(SetSamplerState)(DWORD Sampler, D3DSAMPLERSTATETYPE Type, DWORD Value) PURE;
  STDMETHOD(ValidateDevice)(DWORD* pNumPasses) PURE;
  STDMETHOD(SetPaletteEntries)(UINT PaletteNumber, const PALETTEENTRY* pEntries) PURE;
  STDMETHOD(GetPaletteEntries)(UINT PaletteNumber, PALETTEENTRY* pEntries) PURE;
  STDMETHOD(SetCurrentTexturePalette)(UINT PaletteNumber) PURE;
  STDMETHOD(GetCurrentTexturePalette)(UINT* PaletteNumber) PURE;
  // The rectangle has no effect until D3DRS_SCISSORTESTENABLE is switched on.
  STDMETHOD(SetScissorRect)(const RECT* pRect) PURE;
  STDMETHOD(GetScissorRect)(RECT* pRect) PURE;
  // Switching is meant for devices created with D3DCREATE_MIXED_VERTEXPROCESSING; the other kinds
  // stay in the mode they were created with.
  STDMETHOD(SetSoftwareVertexProcessing)(BOOL bSoftware) PURE;
  STDMETHOD_(BOOL, GetSoftwareVertexProcessing)() PURE;
  STDMETHOD(SetNPatchMode)(float nSegments) PURE;
  STDMETHOD_(float, GetNPatchMode)() PURE;

  // Drawing.
  STDMETHOD(DrawPrimitive)(D3DPRIMITIVETYPE PrimitiveType, UINT StartVertex, UINT PrimitiveCount) PURE;
  // BaseVertexIndex is added to each index read: with base 100, index 5 fetches vertex 105.
  // primCount counts primitives, so 12 triangles of a list read 36 indices beginning at
  // startIndex.
  STDMETHOD(DrawIndexedPrimitive)(D3DPRIMITIVETYPE PrimitiveType, INT BaseVertexIndex, UINT MinVertexIndex,
                                  UINT NumVertices, UINT startIndex, UINT primCount) PURE;
  // Vertices come straight from the caller's memory, which may be reused after the call. Stream 0
  // is left unset, so a later buffered draw must call SetStreamSource again.
  STDMETHOD(DrawPrimitiveUP)(D3DPRIMITIVETYPE PrimitiveType, UINT PrimitiveCount,
                             const void* pVertexStreamZeroData, UINT VertexStreamZeroStride) PURE;
  // Clears the index buffer setting as well as stream 0; both need setting again before
  // DrawIndexedPrimitive.
  STDMETHOD(DrawIndexedPrimitiveUP)(D3DPRIMITIVETYPE PrimitiveType, UINT MinVertexIndex, UINT NumVertices,
                                    UINT PrimitiveCount, const void* pIndexData, D3DFORMAT IndexDataFormat,
                                    const void* pVertexStreamZeroData, UINT VertexStreamZeroStride) PURE;
  STDMETHOD(ProcessVertices)(UINT SrcStartIndex, UINT DestIndex, UINT VertexCount,
                             IDirect3DVertexBuffer9* pDestBuffer, IDirect3DVertexDeclaration9* pVertexDecl,
                             DWORD Flags) PURE;

  // Vertex declarations, vertex shaders and their constants.
  STDMETHOD(CreateVertexDeclaration)(const D3DVERTEXELEMENT9* pVertexElements,
                                     IDirect3DVertexDeclaration9** ppDecl) PURE;
  // The declaration and the FVF code share one setting: the later of SetVertexDeclaration and
  // SetFVF decides the layout.
  STDMETHOD(SetVertexDeclaration)(IDirect3DVertexDeclaration9* pDecl) PURE;
  STDMETHOD(GetVertexDeclaration)(IDirect3DVertexDeclaration9** ppDecl) PURE;
  STDMETHOD(SetFVF)(DWORD FVF) PURE;
  STDMETHOD(GetFVF)(DWORD* pFVF) PURE;
  STDMETHOD(CreateVertexShader)(const DWORD* pFunction, IDirect3DVertexShader9** ppShader) PURE;
  // Null returns vertex work to the fixed-function transforms and lights.
  STDMETHOD(SetVertexShader)(IDirect3DVertexShader9* pShader) PURE;
  STDMETHOD(GetVertexShader)(IDirect3DVertexShader9** ppShader) PURE;
  // The count is in registers of four floats: a 4 x 4 matrix at register 0 is passed with count 4,
  // reads 16 floats and fills registers 0 to 3.
  STDMETHOD(SetVertexShaderConstantF)(UINT StartRegister, const float* pConstantData, UINT Vector4fCount) PURE;
  STDMETHOD(GetVertexShaderConstantF)(UINT StartRegister, float* pConstantData, UINT Vector4fCount) PURE;
  STDMETHOD(SetVertexShaderConstantI)(UINT StartRegister, const int* pConstantData, UINT Vector4iCount) PURE;
  STDMETHOD(GetVertexShaderConstantI)(UINT StartRegister, int* pConstantData, UINT Vector4iCount) PURE;
  // One BOOL fills one register here, unlike the float and integer forms, which take four values
  // per register.
  STDMETHOD(SetVertexShaderConstantB)(UINT StartRegister, const BOOL* pConstantData, UINT BoolCount) PURE;
  STDMETHOD(GetVertexShaderConstantB)(UINT StartRegister, BOOL* pConstantData, UINT BoolCount) PURE;

  // Vertex streams and indices.
  STDMETHOD(SetStreamSource)(UINT StreamNumber, IDirect3DVertexBuffer9* pStreamData, UINT OffsetInBytes,
                             UINT Stride) PURE;
  STDMETHOD(GetStreamSource)(UINT StreamNumber, IDirect3DVertexBuffer9** ppStreamData, UINT* pOffsetInBytes,
                             UINT* pStride) PURE;
  // Used for instancing: one stream repeats the geometry while another advances once per instance.
  // The setting persists, so put it back to 1 before ordinary draws.
  STDMETHOD(SetStreamSourceFreq)(UINT StreamNumber, UINT Setting) PURE;
  STDMETHOD(GetStreamSourceFreq)(UINT StreamNumber, UINT* pSetting) PURE;
  // The buffer stays selected, with a reference held by the device, until it is replaced or set to
  // null.
  STDMETHOD(SetIndices)(IDirect3DIndexBuffer9* pIndexData) PURE;
  STDMETHOD(GetIndices)(IDirect3DIndexBuffer9** ppIndexData) PURE;

  // Pixel shaders and their constants.
  STDMETHOD(CreatePixelShader)(const DWORD* pFunction, IDirect3DPixelShader9** ppShader) PURE;
  // Null returns pixel work to the texture stage states.
  STDMETHOD(SetPixelShader)(IDirect3DPixelShader9* pShader) PURE;
  STDMETHOD(GetPixelShader)(IDirect3DPixelShader9** ppShader) PURE;
  // These registers are separate from the vertex shader's, so a constant needed by both shaders is
  // set twice.
  STDMETHOD(SetPixelShaderConstantF)(UINT StartRegister, const float* pConstantData, UINT Vector4fCount) PURE;
  STDMETHOD(GetPixelShaderConstantF)(UINT StartRegister, float* pConstantData, UINT Vector4fCount) PURE;
  STDMETHOD(SetPixelShaderConstantI)(UINT StartRegister, const int* pConstantData, UINT Vector4iCount) PURE;
  STDMETHOD(GetPixelShaderConstantI)(UINT StartRegister, int* pConstantData, UINT Vector4iCount) PURE;
  STDMETHOD(SetPixelShaderConstantB)(UINT StartRegister, const BOOL* pConstantData, UINT BoolCount) PURE;
  STDMETHOD(GetPixelShaderConstantB)(UINT StartRegister, BOOL* pConstantData, UINT BoolCount) PURE;

  // Patches and queries.
  STDMETHOD(DrawRectPatch)(UINT Handle, const float* pNumSegs, const D3DRECTPATCH_INFO* pRectPatchInfo) PURE;
  STDMETHOD(DrawTriPatch)(UINT Handle, const float* pNumSegs, const D3DTRIPATCH_INFO* pTriPatchInfo) PURE;
  // Frees what was cached under a nonzero handle by the two patch calls above.
  STDMETHOD(DeletePatch)(UINT Handle) PURE;
  // Passing null for ppQuery only tests whether the query type is supported, without creating one.
  STDMETHOD(CreateQuery)(D3DQUERYTYPE Type, IDirect3DQuery9** ppQuery) PURE;
};

// A recorded set of device states.
struct IDirect3DStateBlock9 : public IUnknown {
  STDMETHOD(GetDevice)(IDirect3DDevice9** ppDevice) PURE;
  // Refreshes the block with the device's current values, but just for the states the block
  // already contains.
  STDMETHOD(Capture)() PURE;
  // Writes the stored values back to the device; states outside the block keep their current
  // values.
  STDMETHOD(Apply)() PURE;
};

// A swap chain: its back buffers and presentation.
struct IDirect3DSwapChain9 : public IUnknown {
  // Differs from the device's Present by dwFlags. With D3DPRESENT_DONOTWAIT a busy device returns
  // D3DERR_WASSTILLDRAWING instead of blocking.
  STDMETHOD(Present)(const RECT* pSourceRect, const RECT* pDestRect, HWND hDestWindowOverride,
                     const RGNDATA* pDirtyRegion, DWORD dwFlags) PURE;
  STDMETHOD(GetFrontBufferData)(IDirect3DSurface9* pDestSurface) PURE;
  STDMETHOD(GetBackBuffer)(UINT iBackBuffer, D3DBACKBUFFER_TYPE Type, IDirect3DSurface9** ppBackBuffer) PURE;
  STDMETHOD(GetRasterStatus)(D3DRASTER_STATUS* pRasterStatus) PURE;
  STDMETHOD(GetDisplayMode)(D3DDISPLAYMODE* pMode) PURE;
  STDMETHOD(GetDevice)(IDirect3DDevice9** ppDevice) PURE;
  STDMETHOD(GetPresentParameters)(D3DPRESENT_PARAMETERS* pPresentationParameters) PURE;
};

// What every resource has: its device, private data, priority and type.
struct IDirect3DResource9 : public IUnknown {
  STDMETHOD(GetDevice)(IDirect3DDevice9** ppDevice) PURE;
  // Copies SizeOfData bytes, so the caller's buffer may go away afterwards. With D3DSPD_IUNKNOWN
  // the data is an interface pointer, whose reference is held until the entry is freed.
  STDMETHOD(SetPrivateData)(REFGUID refguid, const void* pData, DWORD SizeOfData, DWORD Flags) PURE;
  // pSizeOfData goes in as the buffer's size and comes back as the size needed; a buffer that is
  // too small gives D3DERR_MOREDATA.
  STDMETHOD(GetPrivateData)(REFGUID refguid, void* pData, DWORD* pSizeOfData) PURE;
  STDMETHOD(FreePrivateData)(REFGUID refguid) PURE;
  // Returns the priority that was set before, and matters for managed resources only.
  STDMETHOD_(DWORD, SetPriority)(DWORD PriorityNew) PURE;
  STDMETHOD_(DWORD, GetPriority)() PURE;
  STDMETHOD_(void, PreLoad)() PURE;
  STDMETHOD_(D3DRESOURCETYPE, GetType)() PURE;
};

// SetPrivateData flags.
#define D3DSPD_IUNKNOWN 0x00000001

// A vertex declaration.
struct IDirect3DVertexDeclaration9 : public IUnknown {
  STDMETHOD(GetDevice)(IDirect3DDevice9** ppDevice) PURE;
  // With a null pElement only the count is written, so a caller can size its array first and then
  // call again.
  STDMETHOD(GetDeclaration)(D3DVERTEXELEMENT9* pElement, UINT* pNumElements) PURE;
};

// Shaders.
struct IDirect3DVertexShader9 : public IUnknown {
  STDMETHOD(GetDevice)(IDirect3DDevice9** ppDevice) PURE;
  // Works in two steps: a null pData yields the size in bytes, and a second call copies the code.
  STDMETHOD(GetFunction)(void* pData, UINT* pSizeOfData) PURE;
};

// Has the same method layout as the vertex shader interface but a distinct type, so the compiler
// keeps the two kinds apart.
struct IDirect3DPixelShader9 : public IUnknown {
  STDMETHOD(GetDevice)(IDirect3DDevice9** ppDevice) PURE;
  STDMETHOD(GetFunction)(void* pData, UINT* pSizeOfData) PURE;
};

// What every texture has: levels of detail, level count and automatic mipmap generation.
struct IDirect3DBaseTexture9 : public IDirect3DResource9 {
  // For managed textures: sets the most detailed level that may be used and returns the former
  // value. With 2, a texture 256 texels wide is sampled from its 64-texel level down.
  STDMETHOD_(DWORD, SetLOD)(DWORD LODNew) PURE;
  STDMETHOD_(DWORD, GetLOD)() PURE;
  STDMETHOD_(DWORD, GetLevelCount)() PURE;
  STDMETHOD(SetAutoGenFilterType)(D3DTEXTUREFILTERTYPE FilterType) PURE;
  STDMETHOD_(D3DTEXTUREFILTERTYPE, GetAutoGenFilterType)() PURE;
  STDMETHOD_(void, GenerateMipSubLevels)() PURE;
};

// A two-dimensional texture.
struct IDirect3DTexture9 : public IDirect3DBaseTexture9 {
  STDMETHOD(GetLevelDesc)(UINT Level, D3DSURFACE_DESC* pDesc) PURE;
  // The surface is a view of the level, not a copy, and carries a reference. Sizes halve per
  // level: level 2 of 256 x 128 is 64 x 32.
  STDMETHOD(GetSurfaceLevel)(UINT Level, IDirect3DSurface9** ppSurfaceLevel) PURE;
  // Rows must be stepped by the returned Pitch, which can exceed the width times the texel size.
  // Compressed formats count rows of blocks rather than rows of texels.
  STDMETHOD(LockRect)(UINT Level, D3DLOCKED_RECT* pLockedRect, const RECT* pRect, DWORD Flags) PURE;
  STDMETHOD(UnlockRect)(UINT Level) PURE;
  // Null marks the whole top level. UpdateTexture and managed uploads use these marks to decide
  // what to copy.
  STDMETHOD(AddDirtyRect)(const RECT* pDirtyRect) PURE;
};

// A volume texture.
struct IDirect3DVolumeTexture9 : public IDirect3DBaseTexture9 {
  STDMETHOD(GetLevelDesc)(UINT Level, D3DVOLUME_DESC* pDesc) PURE;
  STDMETHOD(GetVolumeLevel)(UINT Level, IDirect3DVolume9** ppVolumeLevel) PURE;
  // Two strides come back: RowPitch leads to the next row and SlicePitch to the next depth slice.
  STDMETHOD(LockBox)(UINT Level, D3DLOCKED_BOX* pLockedVolume, const D3DBOX* pBox, DWORD Flags) PURE;
  STDMETHOD(UnlockBox)(UINT Level) PURE;
  STDMETHOD(AddDirtyBox)(const D3DBOX* pDirtyBox) PURE;
};

// A cube texture.
struct IDirect3DCubeTexture9 : public IDirect3DBaseTexture9 {
  STDMETHOD(GetLevelDesc)(UINT Level, D3DSURFACE_DESC* pDesc) PURE;
  STDMETHOD(GetCubeMapSurface)(D3DCUBEMAP_FACES FaceType, UINT Level, IDirect3DSurface9** ppCubeMapSurface) PURE;
  // Locks one level of one face, so filling a cube takes a separate lock for each face and level.
  STDMETHOD(LockRect)(D3DCUBEMAP_FACES FaceType, UINT Level, D3DLOCKED_RECT* pLockedRect, const RECT* pRect,
                      DWORD Flags) PURE;
  STDMETHOD(UnlockRect)(D3DCUBEMAP_FACES FaceType, UINT Level) PURE;
  STDMETHOD(AddDirtyRect)(D3DCUBEMAP_FACES FaceType, const RECT* pDirtyRect) PURE;
};

// Vertex and index buffers.
struct IDirect3DVertexBuffer9 : public IDirect3DResource9 {
  // Offset and size are in bytes, and zero for both locks the entire buffer. On a dynamic buffer,
  // D3DLOCK_DISCARD gives fresh memory and D3DLOCK_NOOVERWRITE promises not to touch data still in
  // use.
  STDMETHOD(Lock)(UINT OffsetToLock, UINT SizeToLock, void** ppbData, DWORD Flags) PURE;
  STDMETHOD(Unlock)() PURE;
  STDMETHOD(GetDesc)(D3DVERTEXBUFFER_DESC* pDesc) PURE;
};

struct IDirect3DIndexBuffer9 : public IDirect3DResource9 {
  STDMETHOD(Lock)(UINT OffsetToLock, UINT SizeToLock, void** ppbData, DWORD Flags) PURE;
  STDMETHOD(Unlock)() PURE;
  STDMETHOD(GetDesc)(D3DINDEXBUFFER_DESC* pDesc) PURE;
};

// A surface: a texture level, a back buffer, a render target or an off-screen plain surface.
struct IDirect3DSurface9 : public IDirect3DResource9 {
  // riid selects which interface is wanted: a texture's level answers for its texture. The result
  // carries a reference.
  STDMETHOD(GetContainer)(REFIID riid, void** ppContainer) PURE;
  STDMETHOD(GetDesc)(D3DSURFACE_DESC* pDesc) PURE;
  STDMETHOD(LockRect)(D3DLOCKED_RECT* pLockedRect, const RECT* pRect, DWORD Flags) PURE;
  STDMETHOD(UnlockRect)() PURE;
  // The surface is locked while the DC is out, so ReleaseDC must follow before the surface is
  // locked or drawn with.
  STDMETHOD(GetDC)(HDC* phdc) PURE;
  STDMETHOD(ReleaseDC)(HDC hdc) PURE;
};

// A volume: one level of a volume texture (not a resource: it derives from IUnknown).
struct IDirect3DVolume9 : public IUnknown {
  STDMETHOD(GetDevice)(IDirect3DDevice9** ppDevice) PURE;
  STDMETHOD(SetPrivateData)(REFGUID refguid, const void* pData, DWORD SizeOfData, DWORD Flags) PURE;
  STDMETHOD(GetPrivateData)(REFGUID refguid, void* pData, DWORD* pSizeOfData) PURE;
  STDMETHOD(FreePrivateData)(REFGUID refguid) PURE;
  STDMETHOD(GetContainer)(REFIID riid, void** ppContainer) PURE;
  STDMETHOD(GetDesc)(D3DVOLUME_DESC* pDesc) PURE;
  STDMETHOD(LockBox)(D3DLOCKED_BOX* pLockedVolume, const D3DBOX* pBox, DWORD Flags) PURE;
  STDMETHOD(UnlockBox)() PURE;
};

// An asynchronous query.
struct IDirect3DQuery9 : public IUnknown {
  STDMETHOD(GetDevice)(IDirect3DDevice9** ppDevice) PURE;
  STDMETHOD_(D3DQUERYTYPE, GetType)() PURE;
  // The number of bytes GetData writes for this query type, for sizing the caller's buffer.
  STDMETHOD_(DWORD, GetDataSize)() PURE;
  STDMETHOD(Issue)(DWORD dwIssueFlags) PURE;
  // Returns S_FALSE while the result is pending, which SUCCEEDED accepts too; compare with S_OK
  // before reading pData. A caller that waits in a loop should pass D3DGETDATA_FLUSH so that the
  // queued commands are sent.
  STDMETHOD(GetData)(void* pData, DWORD dwSize, DWORD dwGetDataFlags) PURE;
};

// Behaviour flags of CreateDevice.
#define D3DCREATE_FPU_PRESERVE 0x00000002
// Makes the device take a lock around its calls, at some cost in speed.
#define D3DCREATE_MULTITHREADED 0x00000004
// A pure device does not answer many of the state getters, so code that saves and restores states
// through them needs its own copies. It requires hardware vertex processing.
#define D3DCREATE_PUREDEVICE 0x00000010
// Exactly one of the software, hardware and mixed flags must be given to CreateDevice.
#define D3DCREATE_SOFTWARE_VERTEXPROCESSING 0x00000020
#define D3DCREATE_HARDWARE_VERTEXPROCESSING 0x00000040
#define D3DCREATE_MIXED_VERTEXPROCESSING 0x00000080
#define D3DCREATE_DISABLE_DRIVER_MANAGEMENT 0x00000100
#define D3DCREATE_ADAPTERGROUP_DEVICE 0x00000200
#define D3DCREATE_DISABLE_DRIVER_MANAGEMENT_EX 0x00000400
#define D3DCREATE_NOWINDOWCHANGES 0x00000800

// Adapter ordinals and GetAdapterIdentifier flags.
#define D3DADAPTER_DEFAULT 0
#define D3DENUM_WHQL_LEVEL 0x00000002
#define D3DENUM_NO_WHQL_LEVEL 0x00000002

// SetCursorPosition flags.
#define D3DCURSOR_IMMEDIATE_UPDATE 0x00000001

// Error and status codes.
#define _FACD3D 0x876
// Severity 1 sets the top bit, which FAILED tests. Code 2152 is 0x868, so D3DERR_DEVICELOST
// becomes 0x88760868.
#define MAKE_D3DHRESULT(code) MAKE_HRESULT(1, _FACD3D, code)
// Severity 0 keeps the value positive, so SUCCEEDED accepts it: code 2159 becomes 0x0876086F.
#define MAKE_D3DSTATUS(code) MAKE_HRESULT(0, _FACD3D, code)

#define D3D_OK S_OK

#define D3DERR_WRONGTEXTUREFORMAT MAKE_D3DHRESULT(2072)
#define D3DERR_UNSUPPORTEDCOLOROPERATION MAKE_D3DHRESULT(2073)
#define D3DERR_UNSUPPORTEDCOLORARG MAKE_D3DHRESULT(2074)
#define D3DERR_UNSUPPORTEDALPHAOPERATION MAKE_D3DHRESULT(2075)
#define D3DERR_UNSUPPORTEDALPHAARG MAKE_D3DHRESULT(2076)
#define D3DERR_TOOMANYOPERATIONS MAKE_D3DHRESULT(2077)
#define D3DERR_CONFLICTINGTEXTUREFILTER MAKE_D3DHRESULT(2078)
#define D3DERR_UNSUPPORTEDFACTORVALUE MAKE_D3DHRESULT(2079)
#define D3DERR_CONFLICTINGRENDERSTATE MAKE_D3DHRESULT(2081)
#define D3DERR_UNSUPPORTEDTEXTUREFILTER MAKE_D3DHRESULT(2082)
#define D3DERR_CONFLICTINGTEXTUREPALETTE MAKE_D3DHRESULT(2086)
#define D3DERR_DRIVERINTERNALERROR MAKE_D3DHRESULT(2087)

#define D3DERR_NOTFOUND MAKE_D3DHRESULT(2150)
#define D3DERR_MOREDATA MAKE_D3DHRESULT(2151)
// The device cannot be reset yet; the caller waits and asks again.
#define D3DERR_DEVICELOST MAKE_D3DHRESULT(2152)
// The device can now be reset, so this is the signal to release default pool resources and call
// Reset.
#define D3DERR_DEVICENOTRESET MAKE_D3DHRESULT(2153)
#define D3DERR_NOTAVAILABLE MAKE_D3DHRESULT(2154)
#define D3DERR_OUTOFVIDEOMEMORY MAKE_D3DHRESULT(380)
#define D3DERR_INVALIDDEVICE MAKE_D3DHRESULT(2155)
#define D3DERR_INVALIDCALL MAKE_D3DHRESULT(2156)
#define D3DERR_DRIVERINVALIDCALL MAKE_D3DHRESULT(2157)
#define D3DERR_WASSTILLDRAWING MAKE_D3DHRESULT(540)
// A success code: the texture was created, but its mipmaps will not be generated automatically. A
// plain SUCCEEDED test does not notice this.
#define D3DOK_NOAUTOGEN MAKE_D3DSTATUS(2159)
