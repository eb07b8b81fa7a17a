// The Direct3D 9 device: state, resources, fixed-function and program drawing into a
// framebuffer object of its own GL context, presentation into the device window.
#pragma once

#include <d3d9.h>

#include <memory>
#include <vector>

#include "back_buffer.h"
#include "device_state.h"
#include "egl_context.h"
#include "fixed_function.h"
#include "gl_state_cache.h"
#include "present_pacing.h"
#include "present_reader.h"
#include "program_bridge.h"
#include "surface.h"

namespace platform::d3d9 {

class Direct3D9;
class StateBlock;
struct GlProfile;

class Device final : public IDirect3DDevice9 {
 public:
  // Creates the device after the parameters were validated; D3DERR_* on failure.
  static HRESULT Create(Direct3D9* direct3d, UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD flags,
                        D3DPRESENT_PARAMETERS* parameters, IDirect3DDevice9** result);

  // The device for a pointer handed in from outside, or null when it is not a live device of ours.
  static Device* FromInterface(const IDirect3DDevice9* device);

  // ---- for the objects it makes ------------------------------------------------------------
  void MakeCurrent() { context_->MakeCurrent(); }
  const GlProfile& Profile() const;
  void CountResetBlocker(int delta) { resetBlockers_ += delta; }
  void ForgetTexture(GLuint texture) { glCache_.ForgetTexture(texture); }
  void BindForUpload(GLuint texture) {
    MakeCurrent();
    glCache_.BindTexture(0, texture);
  }
  BackBuffer* CurrentBackBuffer() { return backBuffer_.get(); }
  bool BackBufferLockable() const;
  void BackBufferTouched() { glCache_.ForgetActiveUnit(); glCache_.ForgetFramebuffer(); }
  void ForgetBuffer(GLuint buffer);

  // ---- for the program bridge and the test hooks -------------------------------------------
  // Each binding looks its program's position fix-up up again: a new program may reuse the GL
  // name of one deleted since.
  void SetProgramBinding(ProgramBinding* binding) {
    programBinding_ = binding;
    boundProgramName_ = 0;
  }
  void SetLostByTest(bool lost);
  void SetShaderVersionsByTest(DWORD vertexShaderVersion, DWORD pixelShaderVersion);

  // ---- for state blocks --------------------------------------------------------------------
  const DeviceState& State() const { return state_; }
  void Apply(const StateList& list, const DeviceState& values);

  // ---- IUnknown ----------------------------------------------------------------------------
  STDMETHOD(QueryInterface)(REFIID riid, void** object) override;
  STDMETHOD_(ULONG, AddRef)() override;
  STDMETHOD_(ULONG, Release)() override;

  // ---- IDirect3DDevice9 --------------------------------------------------------------------
  STDMETHOD(TestCooperativeLevel)() override;
  STDMETHOD_(UINT, GetAvailableTextureMem)() override;
  STDMETHOD(EvictManagedResources)() override;
  STDMETHOD(GetDirect3D)(IDirect3D9** direct3d) override;
  STDMETHOD(GetDeviceCaps)(D3DCAPS9* caps) override;
  STDMETHOD(GetDisplayMode)(UINT swapChain, D3DDISPLAYMODE* mode) override;
  STDMETHOD(GetCreationParameters)(D3DDEVICE_CREATION_PARAMETERS* parameters) override;
  STDMETHOD(SetCursorProperties)(UINT hotX, UINT hotY, IDirect3DSurface9* bitmap) override;
  STDMETHOD_(void, SetCursorPosition)(int x, int y, DWORD flags) override;
  STDMETHOD_(BOOL, ShowCursor)(BOOL show) override;
  STDMETHOD(CreateAdditionalSwapChain)(D3DPRESENT_PARAMETERS*, IDirect3DSwapChain9**) override;
  STDMETHOD(GetSwapChain)(UINT, IDirect3DSwapChain9**) override;
  STDMETHOD_(UINT, GetNumberOfSwapChains)() override;
  STDMETHOD(Reset)(D3DPRESENT_PARAMETERS* parameters) override;
  STDMETHOD(Present)(const RECT* sourceRect, const RECT* destRect, HWND destWindow,
                     const RGNDATA* dirtyRegion) override;
  STDMETHOD(GetBackBuffer)(UINT swapChain, UINT index, D3DBACKBUFFER_TYPE type,
                           IDirect3DSurface9** backBuffer) override;
  STDMETHOD(GetRasterStatus)(UINT, D3DRASTER_STATUS*) override;
  STDMETHOD(SetDialogBoxMode)(BOOL) override;
  STDMETHOD_(void, SetGammaRamp)(UINT, DWORD, const D3DGAMMARAMP*) override;
  STDMETHOD_(void, GetGammaRamp)(UINT, D3DGAMMARAMP*) override;
  STDMETHOD(CreateTexture)(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                           IDirect3DTexture9** texture, HANDLE* sharedHandle) override;
  STDMETHOD(CreateVolumeTexture)(UINT, UINT, UINT, UINT, DWORD, D3DFORMAT, D3DPOOL, IDirect3DVolumeTexture9**,
                                 HANDLE*) override;
  STDMETHOD(CreateCubeTexture)(UINT, UINT, DWORD, D3DFORMAT, D3DPOOL, IDirect3DCubeTexture9**, HANDLE*) override;
  STDMETHOD(CreateVertexBuffer)(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool,
                                IDirect3DVertexBuffer9** buffer, HANDLE* sharedHandle) override;
  STDMETHOD(CreateIndexBuffer)(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                               IDirect3DIndexBuffer9** buffer, HANDLE* sharedHandle) override;
  STDMETHOD(CreateRenderTarget)(UINT, UINT, D3DFORMAT, D3DMULTISAMPLE_TYPE, DWORD, BOOL, IDirect3DSurface9**,
                                HANDLE*) override;
  STDMETHOD(CreateDepthStencilSurface)(UINT, UINT, D3DFORMAT, D3DMULTISAMPLE_TYPE, DWORD, BOOL,
                                       IDirect3DSurface9**, HANDLE*) override;
  STDMETHOD(UpdateSurface)(IDirect3DSurface9*, const RECT*, IDirect3DSurface9*, const POINT*) override;
  STDMETHOD(UpdateTexture)(IDirect3DBaseTexture9*, IDirect3DBaseTexture9*) override;
  STDMETHOD(GetRenderTargetData)(IDirect3DSurface9*, IDirect3DSurface9*) override;
  STDMETHOD(GetFrontBufferData)(UINT, IDirect3DSurface9*) override;
  STDMETHOD(StretchRect)(IDirect3DSurface9*, const RECT*, IDirect3DSurface9*, const RECT*,
                         D3DTEXTUREFILTERTYPE) override;
  STDMETHOD(ColorFill)(IDirect3DSurface9*, const RECT*, D3DCOLOR) override;
  STDMETHOD(CreateOffscreenPlainSurface)(UINT width, UINT height, D3DFORMAT format, D3DPOOL pool,
                                         IDirect3DSurface9** surface, HANDLE* sharedHandle) override;
  STDMETHOD(SetRenderTarget)(DWORD, IDirect3DSurface9*) override;
  STDMETHOD(GetRenderTarget)(DWORD index, IDirect3DSurface9** target) override;
  STDMETHOD(SetDepthStencilSurface)(IDirect3DSurface9*) override;
  STDMETHOD(GetDepthStencilSurface)(IDirect3DSurface9**) override;
  STDMETHOD(BeginScene)() override;
  STDMETHOD(EndScene)() override;
  STDMETHOD(Clear)(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float z,
                   DWORD stencil) override;
  STDMETHOD(SetTransform)(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) override;
  STDMETHOD(GetTransform)(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix) override;
  STDMETHOD(MultiplyTransform)(D3DTRANSFORMSTATETYPE, const D3DMATRIX*) override;
  STDMETHOD(SetViewport)(const D3DVIEWPORT9* viewport) override;
  STDMETHOD(GetViewport)(D3DVIEWPORT9* viewport) override;
  STDMETHOD(SetMaterial)(const D3DMATERIAL9* material) override;
  STDMETHOD(GetMaterial)(D3DMATERIAL9* material) override;
  STDMETHOD(SetLight)(DWORD, const D3DLIGHT9*) override;
  STDMETHOD(GetLight)(DWORD, D3DLIGHT9*) override;
  STDMETHOD(LightEnable)(DWORD, BOOL) override;
  STDMETHOD(GetLightEnable)(DWORD, BOOL*) override;
  STDMETHOD(SetClipPlane)(DWORD, const float*) override;
  STDMETHOD(GetClipPlane)(DWORD, float*) override;
  STDMETHOD(SetRenderState)(D3DRENDERSTATETYPE state, DWORD value) override;
  STDMETHOD(GetRenderState)(D3DRENDERSTATETYPE state, DWORD* value) override;
  STDMETHOD(CreateStateBlock)(D3DSTATEBLOCKTYPE type, IDirect3DStateBlock9** block) override;
  STDMETHOD(BeginStateBlock)() override;
  STDMETHOD(EndStateBlock)(IDirect3DStateBlock9** block) override;
  STDMETHOD(SetClipStatus)(const D3DCLIPSTATUS9*) override;
  STDMETHOD(GetClipStatus)(D3DCLIPSTATUS9*) override;
  STDMETHOD(GetTexture)(DWORD stage, IDirect3DBaseTexture9** texture) override;
  STDMETHOD(SetTexture)(DWORD stage, IDirect3DBaseTexture9* texture) override;
  STDMETHOD(GetTextureStageState)(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) override;
  STDMETHOD(SetTextureStageState)(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) override;
  STDMETHOD(GetSamplerState)(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD* value) override;
  STDMETHOD(SetSamplerState)(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD value) override;
  STDMETHOD(ValidateDevice)(DWORD* passes) override;
  STDMETHOD(SetPaletteEntries)(UINT, const PALETTEENTRY*) override;
  STDMETHOD(GetPaletteEntries)(UINT, PALETTEENTRY*) override;
  STDMETHOD(SetCurrentTexturePalette)(UINT) override;
  STDMETHOD(GetCurrentTexturePalette)(UINT*) override;
  STDMETHOD(SetScissorRect)(const RECT* rect) override;
  STDMETHOD(GetScissorRect)(RECT* rect) override;
  STDMETHOD(SetSoftwareVertexProcessing)(BOOL) override;
  STDMETHOD_(BOOL, GetSoftwareVertexProcessing)() override;
  STDMETHOD(SetNPatchMode)(float) override;
  STDMETHOD_(float, GetNPatchMode)() override;
  STDMETHOD(DrawPrimitive)(D3DPRIMITIVETYPE type, UINT startVertex, UINT primitiveCount) override;
  STDMETHOD(DrawIndexedPrimitive)(D3DPRIMITIVETYPE type, INT baseVertex, UINT minIndex, UINT vertexCount,
                                  UINT startIndex, UINT primitiveCount) override;
  STDMETHOD(DrawPrimitiveUP)(D3DPRIMITIVETYPE type, UINT primitiveCount, const void* vertices,
                             UINT stride) override;
  STDMETHOD(DrawIndexedPrimitiveUP)(D3DPRIMITIVETYPE, UINT, UINT, UINT, const void*, D3DFORMAT, const void*,
                                    UINT) override;
  STDMETHOD(ProcessVertices)(UINT, UINT, UINT, IDirect3DVertexBuffer9*, IDirect3DVertexDeclaration9*,
                             DWORD) override;
  STDMETHOD(CreateVertexDeclaration)(const D3DVERTEXELEMENT9* elements,
                                     IDirect3DVertexDeclaration9** declaration) override;
  STDMETHOD(SetVertexDeclaration)(IDirect3DVertexDeclaration9* declaration) override;
  STDMETHOD(GetVertexDeclaration)(IDirect3DVertexDeclaration9** declaration) override;
  STDMETHOD(SetFVF)(DWORD fvf) override;
  STDMETHOD(GetFVF)(DWORD* fvf) override;
  STDMETHOD(CreateVertexShader)(const DWORD*, IDirect3DVertexShader9**) override;
  STDMETHOD(SetVertexShader)(IDirect3DVertexShader9* shader) override;
  STDMETHOD(GetVertexShader)(IDirect3DVertexShader9** shader) override;
  STDMETHOD(SetVertexShaderConstantF)(UINT, const float*, UINT) override;
  STDMETHOD(GetVertexShaderConstantF)(UINT, float*, UINT) override;
  STDMETHOD(SetVertexShaderConstantI)(UINT, const int*, UINT) override;
  STDMETHOD(GetVertexShaderConstantI)(UINT, int*, UINT) override;
  STDMETHOD(SetVertexShaderConstantB)(UINT, const BOOL*, UINT) override;
  STDMETHOD(GetVertexShaderConstantB)(UINT, BOOL*, UINT) override;
  STDMETHOD(SetStreamSource)(UINT stream, IDirect3DVertexBuffer9* buffer, UINT offset, UINT stride) override;
  STDMETHOD(GetStreamSource)(UINT stream, IDirect3DVertexBuffer9** buffer, UINT* offset, UINT* stride) override;
  STDMETHOD(SetStreamSourceFreq)(UINT, UINT) override;
  STDMETHOD(GetStreamSourceFreq)(UINT, UINT*) override;
  STDMETHOD(SetIndices)(IDirect3DIndexBuffer9* indices) override;
  STDMETHOD(GetIndices)(IDirect3DIndexBuffer9** indices) override;
  STDMETHOD(CreatePixelShader)(const DWORD*, IDirect3DPixelShader9**) override;
  STDMETHOD(SetPixelShader)(IDirect3DPixelShader9* shader) override;
  STDMETHOD(GetPixelShader)(IDirect3DPixelShader9** shader) override;
  STDMETHOD(SetPixelShaderConstantF)(UINT, const float*, UINT) override;
  STDMETHOD(GetPixelShaderConstantF)(UINT, float*, UINT) override;
  STDMETHOD(SetPixelShaderConstantI)(UINT, const int*, UINT) override;
  STDMETHOD(GetPixelShaderConstantI)(UINT, int*, UINT) override;
  STDMETHOD(SetPixelShaderConstantB)(UINT, const BOOL*, UINT) override;
  STDMETHOD(GetPixelShaderConstantB)(UINT, BOOL*, UINT) override;
  STDMETHOD(DrawRectPatch)(UINT, const float*, const D3DRECTPATCH_INFO*) override;
  STDMETHOD(DrawTriPatch)(UINT, const float*, const D3DTRIPATCH_INFO*) override;
  STDMETHOD(DeletePatch)(UINT) override;
  STDMETHOD(CreateQuery)(D3DQUERYTYPE, IDirect3DQuery9**) override;

 private:
  Device(Direct3D9* direct3d, UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD flags,
         std::unique_ptr<EglContext> context);
  ~Device();

  HRESULT ValidatePresentParameters(D3DPRESENT_PARAMETERS* parameters) const;
  HRESULT TakePresentParameters(D3DPRESENT_PARAMETERS* parameters);
  void ShowFullscreen(bool fullscreen);
  bool WindowUsable() const;
  void NoteWindowLoss();  // a fullscreen device is lost once its window was deactivated

  // Setters write into the recording state block while one is recorded, else into the device.
  DeviceState& Target();
  StateMask* RecordingMask();  // null while not recording
  // What a draw must work out again after a setter changed the device's own state.
  enum DrawWork : uint32_t {
    kPipelineWork = 1u << 0,        // blend and raster state from the render states
    kFixedProgramWork = 1u << 1,    // which generated program draws
    kFixedUniformWork = 1u << 2,    // the values its uniforms take
    kVertexInputWork = 1u << 3,     // the streams' vertex array: attribute pointers, enabled arrays
    kUserPointerInputWork = 1u << 4,  // the same for the user-pointer draws' vertex array
    kPositionFixWork = 1u << 5,     // the bound program's position fix-up
    kAllDrawWork = ~0u,
  };
  void NoteChange(uint32_t work) {
    if (!recording_) drawWork_ |= work;
  }
  void NoteSamplerChange(DWORD sampler) {
    if (!recording_) samplerWork_ |= 1u << sampler;
  }

  // Drawing (device_draw.cpp).
  const VertexLayout* CurrentLayout() const;
  HRESULT CheckDrawable(const VertexLayout** layout) const;
  bool StreamsHold(const VertexLayout& layout, INT firstVertex, UINT vertexCount) const;
  // A vertex array and what its attribute pointers were last set for.
  struct VertexInputs {
    GLuint array = 0;
    uint32_t enabled = 0;  // attribute arrays enabled
    UINT stride = 0;       // user-pointer draws: the stride of the pointers
  };
  // userPointerStride is 0 for a draw from the streams.
  bool PrepareDraw(const VertexLayout& layout, UINT userPointerStride);
  void UseVertexInputs(const VertexLayout& layout, UINT userPointerStride);
  void BindVertexInputs(const VertexLayout& layout, VertexInputs& inputs, UINT userPointerStride);
  void DerivePipelineState();
  void ApplyPipelineState();
  void ApplyTextures(int units);
  void ApplySampler(int unit);
  FixedFunctionKey FixedFunctionKeyOf(const VertexLayout& layout) const;
  void UploadFixedFunctionUniforms(const FixedFunctionProgram& program);
  bool UseFixedFunction(const VertexLayout& layout);  // false without a program
  void UseBoundProgram();
  void BindIndices(GLuint buffer);

  ULONG references_ = 1;
  Direct3D9* direct3d_;
  UINT adapter_;
  D3DDEVTYPE deviceType_;
  HWND focusWindow_;
  DWORD behaviorFlags_;
  std::unique_ptr<EglContext> context_;
  D3DPRESENT_PARAMETERS parameters_ = {};
  HWND deviceWindow_ = nullptr;
  std::unique_ptr<BackBuffer> backBuffer_;
  Binding<Surface> backBufferSurface_;
  DeviceState state_;
  StateBlock* recording_ = nullptr;
  int resetBlockers_ = 0;
  bool inScene_ = false;
  bool lost_ = false;        // lost until Reset
  bool lostByTest_ = false;  // the test hook holds the device lost
  DWORD testVertexShaderVersion_ = 0, testPixelShaderVersion_ = 0;  // 0: the caps' own versions
  bool fullscreenShown_ = false;
  long deactivationsSeen_ = 0;  // the window's deactivation count when the device was last usable
  ProgramBinding* programBinding_ = nullptr;
  FixedFunctionCache fixedFunction_;
  GlStateCache glCache_;
  PresentPacing pacing_;
  mutable DWORD fvfOfLayout_ = 0;  // the FVF code fvfLayout_ was made from
  mutable VertexLayout fvfLayout_;
  VertexInputs streamInputs_;       // draws from the streams
  VertexInputs userPointerInputs_;  // DrawPrimitiveUP, from userPointerBuffer_
  GLuint boundVertexArray_ = 0;
  GLuint samplers_[kSamplerCount] = {};
  DWORD appliedSamplerStates_[kSamplerCount][kSamplerStateCount] = {};  // what the GL samplers hold
  bool samplerApplied_[kSamplerCount] = {};
  uint32_t drawWork_ = kAllDrawWork;  // DrawWork bits the next draw must do
  uint32_t samplerWork_ = ~0u;        // samplers whose states changed since they reached GL
  BlendState blend_;                  // the render states as GL state, derived when they change
  RasterState raster_;
  FixedFunctionProgram* fixedProgram_ = nullptr;  // the program for the state as last derived
  uint64_t fixedUniformGeneration_ = 1;           // counts changes of what its uniforms hold
  GLint boundProgramFix_ = -1;   // location of the position fix-up in the bound program
  GLuint boundProgramName_ = 0;
  GLuint boundIndexBuffer_ = ~0u;  // the vertex array's element buffer
  GLuint userPointerBuffer_ = 0;
  GLuint userIndexBuffer_ = 0;
  std::unique_ptr<PresentReader> presentReader_;  // GL objects: released while the context lives
  BOOL cursorShown_ = FALSE;
};

}  // namespace platform::d3d9
