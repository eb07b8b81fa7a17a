/*
 * Answers Direct3D 9 enumeration and capability queries from an in-memory table instead of a
 * driver. A typical query first writes itself to the call log, then looks up the adapter, then
 * consults the table or a rule, and touches its out-argument only on success. Because logging
 * comes first, rejected calls appear in the log too. The table is read afresh on each call, so a
 * change made through Script() shows in the next answer.
 */
#include "scripted_direct3d.h"

#include <cstring>

namespace test_doubles {

D3DDISPLAYMODE Mode(UINT width, UINT height, UINT refreshRate, D3DFORMAT format) {
  return D3DDISPLAYMODE{width, height, refreshRate, format};
}

D3DCAPS9 Caps(DWORD devCaps, DWORD presentationIntervals) {
  // Zeroing first means that a capability the test did not name reads as absent. DeviceType and
  // AdapterOrdinal are filled in later by GetDeviceCaps.
  D3DCAPS9 caps = {};
  caps.DevCaps = devCaps;
  caps.PresentationIntervals = presentationIntervals;
  return caps;
}

// The installation is taken by value, so later edits to the test's own object have no effect here.
// Script() reaches the copy in use.
ScriptedDirect3D::ScriptedDirect3D(Installation installation) : script(std::move(installation)) {}

std::vector<std::string> ScriptedDirect3D::CallsTo(std::string_view method) const {
  std::vector<std::string> matching;
  // The character after the prefix must be '(' or a longer method name would match as well:
  // "CheckDeviceFormat" must not pick up "CheckDeviceFormatConversion(0, 1, 22, 21)". The size
  // test comes first so that indexing at method.size() stays inside the string.
  for (const std::string& call : calls)
    if (call.size() > method.size() && call.compare(0, method.size(), method) == 0 && call[method.size()] == '(')
      matching.push_back(call);
  return matching;
}

void ScriptedDirect3D::Record(std::string_view method, std::initializer_list<unsigned long long> arguments,
                              const char* outArgument) {
  // Returns before any string is built, which is what keeps answering free of allocation when
  // recording is off.
  if (!recording) return;
  std::string call(method);
  call += '(';
  // Empty before the first item and ", " afterwards, so no comma leads or trails. Arguments {0}
  // with "out" give "GetAdapterDisplayMode(0, out)", and an empty list gives "GetAdapterCount()".
  const char* separator = "";
  for (unsigned long long argument : arguments) {
    call += separator + std::to_string(argument);
    separator = ", ";
  }
  if (outArgument != nullptr) call += std::string(separator) + outArgument;
  call += ')';
  calls.push_back(std::move(call));
}

// Null means the ordinal is out of range, which callers turn into D3DERR_INVALIDCALL or a count of
// 0. The pointer leads into script.adapters, so it must not be kept across a change to that
// vector.
const ScriptedAdapter* ScriptedDirect3D::AdapterAt(UINT adapter) const {
  return adapter < script.adapters.size() ? &script.adapters[adapter] : nullptr;
}

const D3DDISPLAYMODE* ScriptedDirect3D::ModeAt(const ScriptedAdapter& adapter, D3DFORMAT format, UINT index) const {
  // index counts only modes of the asked format, because && skips the decrement for the others.
  // With formats X8R8G8B8, R5G6B5, X8R8G8B8 and index 1 for X8R8G8B8, the first mode lowers index
  // to 0, the second is passed over and the third is returned.
  for (const D3DDISPLAYMODE& mode : adapter.modes)
    if (mode.Format == format && index-- == 0) return &mode;
  return nullptr;
}

HRESULT ScriptedDirect3D::QueryInterface(REFIID riid, void** object) {
  if (object == nullptr) return E_POINTER;
  // Any other interface is refused and the out-pointer cleared, as COM requires, so the caller is
  // not left with a stale pointer.
  if (riid != IID_IUnknown && riid != IID_IDirect3D9) {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  *object = this;
  // A successful QueryInterface hands the caller a reference of its own, to be given back with
  // Release.
  AddRef();
  return S_OK;
}

ULONG ScriptedDirect3D::AddRef() { return ++references; }
// Stops at 0 instead of wrapping round to the largest ULONG. Nothing is deleted here, so the
// object can live on the test's stack.
ULONG ScriptedDirect3D::Release() { return references == 0 ? 0 : --references; }

HRESULT ScriptedDirect3D::RegisterSoftwareDevice(void*) {
  Record("RegisterSoftwareDevice", {});
  return D3DERR_NOTAVAILABLE;
}

UINT ScriptedDirect3D::GetAdapterCount() {
  Record("GetAdapterCount", {});
  return static_cast<UINT>(script.adapters.size());
}

HRESULT ScriptedDirect3D::GetAdapterIdentifier(UINT adapter, DWORD flags, D3DADAPTER_IDENTIFIER9* identifier) {
  Record("GetAdapterIdentifier", {adapter, flags}, identifier ? "out" : "null");
  const ScriptedAdapter* scripted = AdapterAt(adapter);
  // Bad arguments are judged before the scripted failure, so an unknown adapter or null pointer
  // gives D3DERR_INVALIDCALL even where the entry is marked unreadable.
  if (scripted == nullptr || identifier == nullptr) return D3DERR_INVALIDCALL;
  if (scripted->identifierUnreadable) return D3DERR_NOTAVAILABLE;
  *identifier = {};
  // The structure has just been zeroed and at most size - 1 characters are copied, so the last
  // byte stays zero and an overlong description is cut but still terminated.
  std::strncpy(identifier->Description, scripted->description.c_str(), sizeof identifier->Description - 1);
  return D3D_OK;
}

UINT ScriptedDirect3D::GetAdapterModeCount(UINT adapter, D3DFORMAT format) {
  Record("GetAdapterModeCount", {adapter, static_cast<UINT>(format)});
  const ScriptedAdapter* scripted = AdapterAt(adapter);
  if (scripted == nullptr) return 0;
  UINT count = 0;
  // The comparison adds 1 or 0. It must filter just as ModeAt does, so that the indices 0 to count
  // - 1 are the ones EnumAdapterModes can find.
  for (const D3DDISPLAYMODE& mode : scripted->modes) count += mode.Format == format;
  return count;
}

HRESULT ScriptedDirect3D::EnumAdapterModes(UINT adapter, D3DFORMAT format, UINT index, D3DDISPLAYMODE* mode) {
  Record("EnumAdapterModes", {adapter, static_cast<UINT>(format), index}, mode ? "out" : "null");
  const ScriptedAdapter* scripted = AdapterAt(adapter);
  const D3DDISPLAYMODE* found = scripted ? ModeAt(*scripted, format, index) : nullptr;
  if (found == nullptr || mode == nullptr) return D3DERR_INVALIDCALL;
  // The rule is asked only about modes that exist, and it sees the index within the format, not
  // the position in the adapter's list. A refusal leaves *mode unwritten.
  if (script.rules.modeReadable && !script.rules.modeReadable({adapter, format, index})) return D3DERR_NOTAVAILABLE;
  *mode = *found;
  return D3D_OK;
}

HRESULT ScriptedDirect3D::GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* mode) {
  Record("GetAdapterDisplayMode", {adapter}, mode ? "out" : "null");
  const ScriptedAdapter* scripted = AdapterAt(adapter);
  if (scripted == nullptr || mode == nullptr) return D3DERR_INVALIDCALL;
  if (scripted->desktopUnreadable) return D3DERR_NOTAVAILABLE;
  *mode = scripted->desktop;
  return D3D_OK;
}

HRESULT ScriptedDirect3D::CheckDeviceType(UINT adapter, D3DDEVTYPE deviceType, D3DFORMAT adapterFormat,
                                          D3DFORMAT backBufferFormat, BOOL windowed) {
  // The casts are needed because a braced list forbids narrowing, and turning a signed BOOL or
  // enum variable into unsigned long long would count as that. The values are logged as the caller
  // passed them, so a BOOL of 1 reads as 1.
  Record("CheckDeviceType", {adapter, static_cast<UINT>(deviceType), static_cast<UINT>(adapterFormat),
                             static_cast<UINT>(backBufferFormat), static_cast<UINT>(windowed)});
  if (AdapterAt(adapter) == nullptr) return D3DERR_INVALIDCALL;
  const auto& rule = script.rules.deviceType;
  // An empty std::function tests false, so !rule must come first: calling it would throw
  // std::bad_function_call. The adapter has been checked by now, so rules see only ordinals that
  // are in the table.
  bool supported = !rule || rule({adapter, deviceType, adapterFormat, backBufferFormat, windowed});
  return supported ? D3D_OK : D3DERR_NOTAVAILABLE;
}

HRESULT ScriptedDirect3D::CheckDeviceFormat(UINT adapter, D3DDEVTYPE deviceType, D3DFORMAT adapterFormat, DWORD usage,
                                            D3DRESOURCETYPE resourceType, D3DFORMAT checkFormat) {
  Record("CheckDeviceFormat", {adapter, static_cast<UINT>(deviceType), static_cast<UINT>(adapterFormat), usage,
                               static_cast<UINT>(resourceType), static_cast<UINT>(checkFormat)});
  if (AdapterAt(adapter) == nullptr) return D3DERR_INVALIDCALL;
  const auto& rule = script.rules.deviceFormat;
  bool supported = !rule || rule({adapter, deviceType, adapterFormat, usage, resourceType, checkFormat});
  return supported ? D3D_OK : D3DERR_NOTAVAILABLE;
}

HRESULT ScriptedDirect3D::CheckDeviceMultiSampleType(UINT adapter, D3DDEVTYPE deviceType, D3DFORMAT surfaceFormat,
                                                     BOOL windowed, D3DMULTISAMPLE_TYPE multiSampleType,
                                                     DWORD* qualityLevels) {
  Record("CheckDeviceMultiSampleType",
         {adapter, static_cast<UINT>(deviceType), static_cast<UINT>(surfaceFormat), static_cast<UINT>(windowed),
          static_cast<UINT>(multiSampleType)},
         qualityLevels ? "out" : "null");
  if (AdapterAt(adapter) == nullptr) return D3DERR_INVALIDCALL;
  MultiSampleQuery query = {adapter, deviceType, surfaceFormat, windowed, multiSampleType};
  const ScriptedRules& rules = script.rules;
  // A rule replaces the default entirely, D3DMULTISAMPLE_NONE included, so a rule that returns
  // false for it refuses plain rendering as well. Without a rule, D3DMULTISAMPLE_4_SAMPLES gives
  // D3DERR_NOTAVAILABLE.
  bool supported = rules.multiSample ? rules.multiSample(query) : multiSampleType == D3DMULTISAMPLE_NONE;
  if (!supported) return D3DERR_NOTAVAILABLE;
  // The pointer is optional, and null still gets the yes or no answer. The number is a count, so
  // the default of 1 leaves 0 as the one valid quality value. An unsupported type has returned
  // already and leaves the caller's variable alone.
  if (qualityLevels != nullptr) *qualityLevels = rules.qualityLevels ? rules.qualityLevels(query) : 1;
  return D3D_OK;
}

HRESULT ScriptedDirect3D::CheckDepthStencilMatch(UINT adapter, D3DDEVTYPE deviceType, D3DFORMAT adapterFormat,
                                                 D3DFORMAT renderTargetFormat, D3DFORMAT depthStencilFormat) {
  Record("CheckDepthStencilMatch", {adapter, static_cast<UINT>(deviceType), static_cast<UINT>(adapterFormat),
                                    static_cast<UINT>(renderTargetFormat), static_cast<UINT>(depthStencilFormat)});
  if (AdapterAt(adapter) == nullptr) return D3DERR_INVALIDCALL;
  const auto& rule = script.rules.depthStencilMatch;
  bool supported = !rule || rule({adapter, deviceType, adapterFormat, renderTargetFormat, depthStencilFormat});
  return supported ? D3D_OK : D3DERR_NOTAVAILABLE;
}

HRESULT ScriptedDirect3D::CheckDeviceFormatConversion(UINT adapter, D3DDEVTYPE deviceType, D3DFORMAT sourceFormat,
                                                      D3DFORMAT targetFormat) {
  Record("CheckDeviceFormatConversion", {adapter, static_cast<UINT>(deviceType), static_cast<UINT>(sourceFormat),
                                         static_cast<UINT>(targetFormat)});
  // The adapter is not looked up here, so an ordinal outside the table gives this same result and
  // not D3DERR_INVALIDCALL.
  return D3DERR_NOTAVAILABLE;
}

HRESULT ScriptedDirect3D::GetDeviceCaps(UINT adapter, D3DDEVTYPE deviceType, D3DCAPS9* caps) {
  Record("GetDeviceCaps", {adapter, static_cast<UINT>(deviceType)}, caps ? "out" : "null");
  const ScriptedAdapter* scripted = AdapterAt(adapter);
  if (scripted == nullptr || caps == nullptr) return D3DERR_INVALIDCALL;
  auto found = scripted->caps.find(deviceType);
  if (found == scripted->caps.end()) return D3DERR_NOTAVAILABLE;
  *caps = found->second;
  // The stored type and ordinal are overwritten with the ones asked for, so one Caps() value can
  // serve several entries. Asking adapter 1 for D3DDEVTYPE_HAL reports AdapterOrdinal 1 even
  // though Caps() left it at 0.
  caps->DeviceType = deviceType;
  caps->AdapterOrdinal = adapter;
  return D3D_OK;
}

HMONITOR ScriptedDirect3D::GetAdapterMonitor(UINT adapter) {
  Record("GetAdapterMonitor", {adapter});
  // Every adapter gets a null monitor, so code that goes on to query the monitor must cope with
  // null.
  return nullptr;
}

HRESULT ScriptedDirect3D::CreateDevice(UINT adapter, D3DDEVTYPE deviceType, HWND, DWORD behaviorFlags,
                                       D3DPRESENT_PARAMETERS*, IDirect3DDevice9** device) {
  // The focus window and presentation parameters are left out of the log line, so a test that
  // needs them has to override this method.
  Record("CreateDevice", {adapter, static_cast<UINT>(deviceType), behaviorFlags});
  // Cleared before failing, so a caller that looks at the pointer finds null and not an old
  // device.
  if (device != nullptr) *device = nullptr;
  return D3DERR_NOTAVAILABLE;
}

}  // namespace test_doubles
