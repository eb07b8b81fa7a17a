// The Direct3D object: adapters are the display backend's displays, each driven by the same
// GL implementation; HAL is the default EGL display, REF Mesa's software device.
#pragma once

#include <d3d9.h>

#include <memory>
#include <optional>

#include "egl_context.h"
#include "gl_profile.h"

namespace platform::d3d9 {

class Direct3D9 final : public IDirect3D9 {
 public:
  // Null when no OpenGL 3.3 context can be made.
  static Direct3D9* Create();
  // Test hook: while set, Create answers as on a machine without OpenGL 3.3.
  static void FailCreationForTesting(bool fail);

  // The measured profile for a device type; null for a type this machine does not have.
  const GlProfile* Profile(D3DDEVTYPE type) const;
  // A context for a new device of the kind: the one the profile was measured in, the first
  // time (it is made already), a new one after; null when none can be made.
  std::unique_ptr<EglContext> TakeContext(GlDisplayKind kind);
  static GlDisplayKind DisplayKindOf(D3DDEVTYPE type);
  bool ValidAdapter(UINT adapter) const;
  bool HasDisplayMode(UINT adapter, const D3DDISPLAYMODE& mode) const;

  STDMETHOD(QueryInterface)(REFIID riid, void** object) override;
  STDMETHOD_(ULONG, AddRef)() override;
  STDMETHOD_(ULONG, Release)() override;
  STDMETHOD(RegisterSoftwareDevice)(void* initialize) override;
  STDMETHOD_(UINT, GetAdapterCount)() override;
  STDMETHOD(GetAdapterIdentifier)(UINT adapter, DWORD flags, D3DADAPTER_IDENTIFIER9* identifier) override;
  STDMETHOD_(UINT, GetAdapterModeCount)(UINT adapter, D3DFORMAT format) override;
  STDMETHOD(EnumAdapterModes)(UINT adapter, D3DFORMAT format, UINT mode, D3DDISPLAYMODE* result) override;
  STDMETHOD(GetAdapterDisplayMode)(UINT adapter, D3DDISPLAYMODE* mode) override;
  STDMETHOD(CheckDeviceType)(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat, D3DFORMAT backBufferFormat,
                             BOOL windowed) override;
  STDMETHOD(CheckDeviceFormat)(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat, DWORD usage,
                               D3DRESOURCETYPE resourceType, D3DFORMAT checkFormat) override;
  STDMETHOD(CheckDeviceMultiSampleType)(UINT adapter, D3DDEVTYPE type, D3DFORMAT surfaceFormat, BOOL windowed,
                                        D3DMULTISAMPLE_TYPE multiSample, DWORD* qualityLevels) override;
  STDMETHOD(CheckDepthStencilMatch)(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat,
                                    D3DFORMAT renderTargetFormat, D3DFORMAT depthStencilFormat) override;
  STDMETHOD(CheckDeviceFormatConversion)(UINT adapter, D3DDEVTYPE type, D3DFORMAT source,
                                         D3DFORMAT target) override;
  STDMETHOD(GetDeviceCaps)(UINT adapter, D3DDEVTYPE type, D3DCAPS9* caps) override;
  STDMETHOD_(HMONITOR, GetAdapterMonitor)(UINT adapter) override;
  STDMETHOD(CreateDevice)(UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD behaviorFlags,
                          D3DPRESENT_PARAMETERS* parameters, IDirect3DDevice9** device) override;

 private:
  Direct3D9() = default;
  ~Direct3D9();
  HRESULT ValidateCreation(UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD behaviorFlags,
                           const D3DPRESENT_PARAMETERS& parameters) const;
  ULONG references_ = 1;
  std::optional<GlProfile> hal_;
  std::optional<GlProfile> ref_;
  std::unique_ptr<EglContext> profiledHalContext_;
};

}  // namespace platform::d3d9
