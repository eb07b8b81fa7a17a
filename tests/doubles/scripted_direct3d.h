// A Direct3D object that answers from a table: adapters with their identifiers, desktop modes
// and display modes, caps per device type, and rules for the Check* calls and the multisample
// quality counts. It records every call it receives, with its arguments, in order.
//
//   test_doubles::Installation installation;
//   installation.adapters = {{.description = "First", .modes = {Mode(800, 600, 60, D3DFMT_X8R8G8B8)},
//                             .caps = {{D3DDEVTYPE_HAL, Caps(D3DDEVCAPS_HWTRANSFORMANDLIGHT)}}}};
//   test_doubles::ScriptedDirect3D direct3d(installation);
//   ... direct3d.CallsTo("CheckDeviceType") == {"CheckDeviceType(0, 1, 22, 21, 0)", ...}
//
// Calls are recorded as "Method(arg, arg, ...)" with numbers in decimal, BOOLs as 0 or 1 and an
// optional out-pointer as "out" or "null". Operations the table does not describe
// (RegisterSoftwareDevice, CheckDeviceFormatConversion, CreateDevice) fail with
// D3DERR_NOTAVAILABLE; a derived double may override them.
#pragma once

#include <windows.h>
#include <d3d9.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace test_doubles {

struct ScriptedAdapter {
  std::string description;
  bool identifierUnreadable = false;  // GetAdapterIdentifier fails
  // In the order the driver reports them; GetAdapterModeCount and EnumAdapterModes see the
  // modes of the asked format only.
  std::vector<D3DDISPLAYMODE> modes;
  D3DDISPLAYMODE desktop = {1024, 768, 60, D3DFMT_X8R8G8B8};
  bool desktopUnreadable = false;  // GetAdapterDisplayMode fails
  // A device type absent here fails GetDeviceCaps with D3DERR_NOTAVAILABLE.
  std::map<D3DDEVTYPE, D3DCAPS9> caps;
};

struct DeviceTypeQuery {
  UINT adapter;
  D3DDEVTYPE deviceType;
  D3DFORMAT adapterFormat;
  D3DFORMAT backBufferFormat;
  BOOL windowed;
};
struct DeviceFormatQuery {
  UINT adapter;
  D3DDEVTYPE deviceType;
  D3DFORMAT adapterFormat;
  DWORD usage;
  D3DRESOURCETYPE resourceType;
  D3DFORMAT checkFormat;
};
struct DepthStencilMatchQuery {
  UINT adapter;
  D3DDEVTYPE deviceType;
  D3DFORMAT adapterFormat;
  D3DFORMAT renderTargetFormat;
  D3DFORMAT depthStencilFormat;
};
struct MultiSampleQuery {
  UINT adapter;
  D3DDEVTYPE deviceType;
  D3DFORMAT surfaceFormat;
  BOOL windowed;
  D3DMULTISAMPLE_TYPE multiSampleType;
};
struct ModeQuery {
  UINT adapter;
  D3DFORMAT format;
  UINT index;
};

// A null rule takes the default: every CheckDeviceType, CheckDeviceFormat and
// CheckDepthStencilMatch succeeds, only D3DMULTISAMPLE_NONE is supported, a supported type has
// one quality level, and every mode can be read.
struct ScriptedRules {
  std::function<bool(const DeviceTypeQuery&)> deviceType;
  std::function<bool(const DeviceFormatQuery&)> deviceFormat;
  std::function<bool(const DepthStencilMatchQuery&)> depthStencilMatch;
  std::function<bool(const MultiSampleQuery&)> multiSample;
  std::function<DWORD(const MultiSampleQuery&)> qualityLevels;
  std::function<bool(const ModeQuery&)> modeReadable;
};

struct Installation {
  std::vector<ScriptedAdapter> adapters;
  ScriptedRules rules;
};

D3DDISPLAYMODE Mode(UINT width, UINT height, UINT refreshRate, D3DFORMAT format);
// Caps with the given DevCaps and PresentationIntervals; every other field zero.
D3DCAPS9 Caps(DWORD devCaps, DWORD presentationIntervals = D3DPRESENT_INTERVAL_IMMEDIATE | D3DPRESENT_INTERVAL_ONE);

class ScriptedDirect3D : public IDirect3D9 {
 public:
  explicit ScriptedDirect3D(Installation installation);
  virtual ~ScriptedDirect3D() = default;

  // The table itself, to change the installation while a test runs (a new desktop mode, say).
  Installation& Script() { return script; }
  const std::vector<std::string>& Calls() const { return calls; }
  std::vector<std::string> CallsTo(std::string_view method) const;
  void ClearCalls() { calls.clear(); }
  // Off: nothing is recorded (and the double allocates nothing while answering).
  void SetRecording(bool on) { recording = on; }
  ULONG ReferenceCount() const { return references; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE RegisterSoftwareDevice(void* initializeFunction) override;
  UINT STDMETHODCALLTYPE GetAdapterCount() override;
  HRESULT STDMETHODCALLTYPE GetAdapterIdentifier(UINT adapter, DWORD flags, D3DADAPTER_IDENTIFIER9* identifier) override;
  UINT STDMETHODCALLTYPE GetAdapterModeCount(UINT adapter, D3DFORMAT format) override;
  HRESULT STDMETHODCALLTYPE EnumAdapterModes(UINT adapter, D3DFORMAT format, UINT index, D3DDISPLAYMODE* mode) override;
  HRESULT STDMETHODCALLTYPE GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* mode) override;
  HRESULT STDMETHODCALLTYPE CheckDeviceType(UINT adapter, D3DDEVTYPE deviceType, D3DFORMAT adapterFormat,
                                            D3DFORMAT backBufferFormat, BOOL windowed) override;
  HRESULT STDMETHODCALLTYPE CheckDeviceFormat(UINT adapter, D3DDEVTYPE deviceType, D3DFORMAT adapterFormat,
                                              DWORD usage, D3DRESOURCETYPE resourceType,
                                              D3DFORMAT checkFormat) override;
  HRESULT STDMETHODCALLTYPE CheckDeviceMultiSampleType(UINT adapter, D3DDEVTYPE deviceType, D3DFORMAT surfaceFormat,
                                                       BOOL windowed, D3DMULTISAMPLE_TYPE multiSampleType,
                                                       DWORD* qualityLevels) override;
  HRESULT STDMETHODCALLTYPE CheckDepthStencilMatch(UINT adapter, D3DDEVTYPE deviceType, D3DFORMAT adapterFormat,
                                                   D3DFORMAT renderTargetFormat,
                                                   D3DFORMAT depthStencilFormat) override;
  HRESULT STDMETHODCALLTYPE CheckDeviceFormatConversion(UINT adapter, D3DDEVTYPE deviceType, D3DFORMAT sourceFormat,
                                                        D3DFORMAT targetFormat) override;
  HRESULT STDMETHODCALLTYPE GetDeviceCaps(UINT adapter, D3DDEVTYPE deviceType, D3DCAPS9* caps) override;
  HMONITOR STDMETHODCALLTYPE GetAdapterMonitor(UINT adapter) override;
  HRESULT STDMETHODCALLTYPE CreateDevice(UINT adapter, D3DDEVTYPE deviceType, HWND focusWindow, DWORD behaviorFlags,
                                         D3DPRESENT_PARAMETERS* presentParameters,
                                         IDirect3DDevice9** device) override;

 protected:
  void Record(std::string_view method, std::initializer_list<unsigned long long> arguments,
              const char* outArgument = nullptr);
  const ScriptedAdapter* AdapterAt(UINT adapter) const;

 private:
  const D3DDISPLAYMODE* ModeAt(const ScriptedAdapter& adapter, D3DFORMAT format, UINT index) const;

  Installation script;
  std::vector<std::string> calls;
  bool recording = true;
  ULONG references = 1;
};

}  // namespace test_doubles
