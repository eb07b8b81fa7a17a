/*
 * Answers an application's questions about adapters, display modes and formats, and starts the
 * creation of devices. Direct3DCreate9 leads to Create, which opens a GL context, measures what it
 * can do and keeps the result as the profile of the HAL device type, with a second profile for REF
 * where there is one. The Check* methods and GetDeviceCaps look up the profile of the requested
 * type and treat a null one as not available. Mode questions go to the display module instead.
 * CreateDevice validates its arguments against the same profiles before it hands over to Device.
 */
#include "direct3d9.h"

#include <cstdio>
#include <cstring>

#include "caps.h"
#include "device.h"
#include "display/display.h"
#include "formats.h"

namespace platform::d3d9 {
namespace {

// Each mode maps to exactly one format, and depths other than 15 and 16, such as 24 and 32, count
// as X8R8G8B8.
D3DFORMAT FormatOfMode(const display::DisplayMode& mode) {
  if (mode.bitsPerPixel == 16) return D3DFMT_R5G6B5;
  if (mode.bitsPerPixel == 15) return D3DFMT_X1R5G5B5;
  return D3DFMT_X8R8G8B8;
}

// GetAdapterModeCount and EnumAdapterModes both build their answer here, so an index below the
// count finds its mode as long as the display's list stays the same. A format that FormatOfMode
// never returns gives an empty list.
std::vector<D3DDISPLAYMODE> ModesOf(UINT adapter, D3DFORMAT format) {
  std::vector<D3DDISPLAYMODE> modes;
  for (const display::DisplayMode& mode : display::DisplayModes(static_cast<int>(adapter)))
    if (FormatOfMode(mode) == format)
      modes.push_back({static_cast<UINT>(mode.width), static_cast<UINT>(mode.height),
                       static_cast<UINT>(mode.refreshRate), format});
  return modes;
}

// The format a back buffer of this format is shown in, ignoring its alpha bits.
D3DFORMAT WithoutAlpha(D3DFORMAT format) {
  if (format == D3DFMT_A8R8G8B8) return D3DFMT_X8R8G8B8;
  if (format == D3DFMT_A1R5G5B5) return D3DFMT_X1R5G5B5;
  return format;
}

bool IsDisplayFormat(D3DFORMAT format) {
  const ColorFormatInfo* info = FindColorFormat(format);
  // An unknown format has no entry, so the null test has to come before the flag is read.
  return info && info->displayFormat;
}

void CopyText(char* destination, size_t capacity, const std::string& text) {
  // Text that is too long is cut and still terminated. The "%s" keeps percent signs in a driver's
  // or display's name from being read as format directives.
  std::snprintf(destination, capacity, "%s", text.c_str());
}

// Builds two 64-bit hashes of the text, byte by byte, with unsigned wraparound. The same text
// gives the same identifier in each run, so applications can compare it with one they saved.
GUID StableIdentifier(const std::string& text) {
  uint64_t a = 1469598103934665603ull, b = 0x9E3779B97F4A7C15ull;
  for (unsigned char c : text) {
    a = (a ^ c) * 1099511628211ull;
    b = (b ^ c) * 0x100000001B3ull + 0x632BE59BD9B4E019ull;
  }
  GUID guid = {};
  guid.Data1 = static_cast<DWORD>(a);
  guid.Data2 = static_cast<WORD>(a >> 32);
  // Keeps 12 bits of the hash and puts 4 in the top hex digit, where a GUID has its version: top
  // bits 0xABCD become 0x4BCD.
  guid.Data3 = static_cast<WORD>((a >> 48 & 0x0FFF) | 0x4000);
  // Stores the second hash lowest byte first, whatever the byte order of the machine.
  for (int i = 0; i < 8; ++i) guid.Data4[i] = static_cast<BYTE>(b >> (8 * i));
  return guid;
}

constexpr DWORD kVertexProcessingFlags =
    D3DCREATE_SOFTWARE_VERTEXPROCESSING | D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_MIXED_VERTEXPROCESSING;

bool OneVertexProcessingKind(DWORD flags) {
  // With two kinds set, the masked value equals none of the single flags, so combinations are
  // refused just as a missing kind is.
  const DWORD kind = flags & kVertexProcessingFlags;
  return kind == D3DCREATE_SOFTWARE_VERTEXPROCESSING || kind == D3DCREATE_HARDWARE_VERTEXPROCESSING ||
         kind == D3DCREATE_MIXED_VERTEXPROCESSING;
}

// Shared by the whole process, and stays in force until it is set back to false.
bool creationFailsForTesting = false;

}  // namespace

void Direct3D9::FailCreationForTesting(bool fail) { creationFailsForTesting = fail; }

Direct3D9* Direct3D9::Create() {
  if (creationFailsForTesting) return nullptr;
  std::unique_ptr<EglContext> halContext = EglContext::Create(GlDisplayKind::Default);
  if (!halContext) return nullptr;
  auto* direct3d = new Direct3D9;
  // MeasureGlProfile is not told which context to measure, so it has to run after the default
  // context is created and before the software one is opened below.
  direct3d->hal_ = MeasureGlProfile();
  direct3d->profiledHalContext_ = std::move(halContext);
  // When the default display already runs Mesa's software driver, the software device is the
  // same driver: its profile is the same, and its display is only opened for a REF device.
  if (IsSoftwareRenderer(direct3d->hal_->renderer) && SoftwareDeviceExists()) {
    direct3d->ref_ = direct3d->hal_;
  } else if (std::unique_ptr<EglContext> refContext = EglContext::Create(GlDisplayKind::Software)) {
    // If the software context cannot be opened, ref_ stays empty and creation still succeeds. REF
    // requests are then answered as not available. The context itself is closed at the end of this
    // branch; only its profile is kept.
    direct3d->ref_ = MeasureGlProfile();
  }
  return direct3d;
}

std::unique_ptr<EglContext> Direct3D9::TakeContext(GlDisplayKind kind) {
  // The first default request takes over the context that was opened for measuring. The move
  // leaves the member null, so later requests create their own.
  if (kind == GlDisplayKind::Default && profiledHalContext_) return std::move(profiledHalContext_);
  return EglContext::Create(kind);
}

Direct3D9::~Direct3D9() = default;

// Returns null for a type without a profile and for types other than HAL and REF, so callers have
// to test it. The pointer leads into this object and must not outlive it.
const GlProfile* Direct3D9::Profile(D3DDEVTYPE type) const {
  if (type == D3DDEVTYPE_HAL && hal_) return &*hal_;
  if (type == D3DDEVTYPE_REF && ref_) return &*ref_;
  return nullptr;
}

GlDisplayKind Direct3D9::DisplayKindOf(D3DDEVTYPE type) {
  return type == D3DDEVTYPE_REF ? GlDisplayKind::Software : GlDisplayKind::Default;
}

bool Direct3D9::ValidAdapter(UINT adapter) const {
  // An index above the int range, such as 0xFFFFFFFF, turns negative in the cast and fails the
  // first test.
  return static_cast<int>(adapter) >= 0 && static_cast<int>(adapter) < display::DisplayCount();
}

bool Direct3D9::HasDisplayMode(UINT adapter, const D3DDISPLAYMODE& mode) const {
  for (const D3DDISPLAYMODE& m : ModesOf(adapter, mode.Format))
    if (m.Width == mode.Width && m.Height == mode.Height &&
        (mode.RefreshRate == 0 || m.RefreshRate == mode.RefreshRate))
      return true;
  return false;
}

// As COM requires, a successful query hands out a new reference, and a failed one sets the output
// to null.
HRESULT Direct3D9::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IDirect3D9) {
    *object = static_cast<IDirect3D9*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG Direct3D9::AddRef() { return ++references_; }

ULONG Direct3D9::Release() {
  // The count is copied first because the member is gone once the object is deleted.
  const ULONG remaining = --references_;
  if (remaining == 0) delete this;
  return remaining;
}

HRESULT Direct3D9::RegisterSoftwareDevice(void*) { return D3DERR_NOTAVAILABLE; }

UINT Direct3D9::GetAdapterCount() {
  const int count = display::DisplayCount();
  // A negative count is reported as no adapters; a plain cast would turn it into a huge number.
  return count > 0 ? static_cast<UINT>(count) : 0;
}

HRESULT Direct3D9::GetAdapterIdentifier(UINT adapter, DWORD flags, D3DADAPTER_IDENTIFIER9* identifier) {
  // Flag bits other than D3DENUM_WHQL_LEVEL are refused.
  if (!identifier || !ValidAdapter(adapter) || (flags & ~static_cast<DWORD>(D3DENUM_WHQL_LEVEL)))
    return D3DERR_INVALIDCALL;
  *identifier = {};
  const std::string displayName = display::DisplayName(static_cast<int>(adapter));
  CopyText(identifier->Description, sizeof identifier->Description, hal_->renderer + " on " + displayName);
  CopyText(identifier->Driver, sizeof identifier->Driver, "OpenGL " + hal_->version);
  // Device names count from 1, so adapter 0 becomes \\.\DISPLAY1.
  CopyText(identifier->DeviceName, sizeof identifier->DeviceName, "\\\\.\\DISPLAY" + std::to_string(adapter + 1));
  // The GL version is left out of the hashed text, so a version change alone keeps the identifier.
  // The separators keep the boundaries between the names part of what is hashed.
  identifier->DeviceIdentifier = StableIdentifier(hal_->vendor + "|" + hal_->renderer + "|" + displayName);
  return D3D_OK;
}

UINT Direct3D9::GetAdapterModeCount(UINT adapter, D3DFORMAT format) {
  if (!ValidAdapter(adapter)) return 0;
  return static_cast<UINT>(ModesOf(adapter, format).size());
}

HRESULT Direct3D9::EnumAdapterModes(UINT adapter, D3DFORMAT format, UINT mode, D3DDISPLAYMODE* result) {
  if (!result || !ValidAdapter(adapter)) return D3DERR_INVALIDCALL;
  const std::vector<D3DDISPLAYMODE> modes = ModesOf(adapter, format);
  if (mode >= modes.size()) return D3DERR_INVALIDCALL;  // also every index of a format with no modes
  *result = modes[mode];
  return D3D_OK;
}

HRESULT Direct3D9::GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* result) {
  display::DisplayMode mode;
  // The order matters: the display is asked only after the pointer and the adapter index have
  // passed.
  if (!result || !ValidAdapter(adapter) || !display::CurrentDisplayMode(static_cast<int>(adapter), &mode))
    return D3DERR_INVALIDCALL;
  *result = {static_cast<UINT>(mode.width), static_cast<UINT>(mode.height), static_cast<UINT>(mode.refreshRate),
             FormatOfMode(mode)};
  return D3D_OK;
}

HRESULT Direct3D9::CheckDeviceType(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat,
                                   D3DFORMAT backBufferFormat, BOOL windowed) {
  if (!ValidAdapter(adapter)) return D3DERR_INVALIDCALL;
  const GlProfile* profile = Profile(type);
  if (!profile || !IsDisplayFormat(adapterFormat) || GetAdapterModeCount(adapter, adapterFormat) == 0)
    return D3DERR_NOTAVAILABLE;
  // In windowed mode an unknown back buffer format stands for the display's own. Fullscreen does
  // not replace it, so the application has to name a format there.
  if (windowed && backBufferFormat == D3DFMT_UNKNOWN) backBufferFormat = adapterFormat;
  if (!profile->IsRenderTarget(backBufferFormat)) return D3DERR_NOTAVAILABLE;
  // Fullscreen shows the back buffer as it is; windowed presentation converts it.
  if (!windowed && WithoutAlpha(backBufferFormat) != adapterFormat) return D3DERR_NOTAVAILABLE;
  return D3D_OK;
}

HRESULT Direct3D9::CheckDeviceFormat(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat, DWORD usage,
                                     D3DRESOURCETYPE resourceType, D3DFORMAT checkFormat) {
  if (!ValidAdapter(adapter)) return D3DERR_INVALIDCALL;
  const GlProfile* profile = Profile(type);
  if (!profile || !IsDisplayFormat(adapterFormat)) return D3DERR_NOTAVAILABLE;
  constexpr DWORD kQueries = D3DUSAGE_QUERY_FILTER | D3DUSAGE_QUERY_WRAPANDMIP |
                             D3DUSAGE_QUERY_POSTPIXELSHADER_BLENDING;
  constexpr DWORD kKnown = D3DUSAGE_RENDERTARGET | D3DUSAGE_DEPTHSTENCIL | D3DUSAGE_DYNAMIC | kQueries;
  // A usage outside this list is refused, for example D3DUSAGE_AUTOGENMIPMAP.
  if (usage & ~kKnown) return D3DERR_NOTAVAILABLE;
  if (usage & D3DUSAGE_DEPTHSTENCIL)
    return resourceType == D3DRTYPE_SURFACE && profile->IsDepthFormat(checkFormat) ? D3D_OK : D3DERR_NOTAVAILABLE;
  // Render targets are accepted as surfaces only, so asking about a texture with this usage gives
  // not available.
  if (usage & D3DUSAGE_RENDERTARGET)
    return resourceType == D3DRTYPE_SURFACE && profile->IsRenderTarget(checkFormat) ? D3D_OK : D3DERR_NOTAVAILABLE;
  switch (resourceType) {
    case D3DRTYPE_SURFACE:
    case D3DRTYPE_TEXTURE: return FindColorFormat(checkFormat) ? D3D_OK : D3DERR_NOTAVAILABLE;
    case D3DRTYPE_VERTEXBUFFER: return checkFormat == D3DFMT_VERTEXDATA ? D3D_OK : D3DERR_NOTAVAILABLE;
    case D3DRTYPE_INDEXBUFFER: return IndexSize(checkFormat) ? D3D_OK : D3DERR_NOTAVAILABLE;
    default: return D3DERR_NOTAVAILABLE;
  }
}

HRESULT Direct3D9::CheckDeviceMultiSampleType(UINT adapter, D3DDEVTYPE type, D3DFORMAT surfaceFormat, BOOL,
                                              D3DMULTISAMPLE_TYPE multiSample, DWORD* qualityLevels) {
  if (!ValidAdapter(adapter) || multiSample > D3DMULTISAMPLE_16_SAMPLES) return D3DERR_INVALIDCALL;
  const GlProfile* profile = Profile(type);
  const std::vector<int>* counts = profile ? profile->SampleCountsOf(surfaceFormat) : nullptr;
  if (!counts) return D3DERR_NOTAVAILABLE;
  // With sample counts 2, 4 and 8, NONMASKABLE gives 3 levels, D3DMULTISAMPLE_4_SAMPLES gives 1,
  // and D3DMULTISAMPLE_3_SAMPLES stays at 0 and is refused below.
  DWORD quality = 0;
  if (multiSample == D3DMULTISAMPLE_NONE)
    quality = 1;
  else if (multiSample == D3DMULTISAMPLE_NONMASKABLE)
    quality = static_cast<DWORD>(counts->size());  // quality q selects the q-th sample count
  else
    for (int count : *counts) quality |= count == static_cast<int>(multiSample) ? 1 : 0;
  if (quality == 0) return D3DERR_NOTAVAILABLE;
  // The level count is optional, so a caller that only wants a yes or no may pass null.
  if (qualityLevels) *qualityLevels = quality;
  return D3D_OK;
}

HRESULT Direct3D9::CheckDepthStencilMatch(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat,
                                          D3DFORMAT renderTargetFormat, D3DFORMAT depthStencilFormat) {
  if (!ValidAdapter(adapter)) return D3DERR_INVALIDCALL;
  const GlProfile* profile = Profile(type);
  if (!profile || !IsDisplayFormat(adapterFormat)) return D3DERR_NOTAVAILABLE;
  return profile->IsRenderTarget(renderTargetFormat) && profile->IsDepthFormat(depthStencilFormat)
             ? D3D_OK
             : D3DERR_NOTAVAILABLE;
}

HRESULT Direct3D9::CheckDeviceFormatConversion(UINT adapter, D3DDEVTYPE type, D3DFORMAT source, D3DFORMAT target) {
  if (!ValidAdapter(adapter)) return D3DERR_INVALIDCALL;
  const GlProfile* profile = Profile(type);
  return profile && profile->IsRenderTarget(source) && IsDisplayFormat(target) ? D3D_OK : D3DERR_NOTAVAILABLE;
}

HRESULT Direct3D9::GetDeviceCaps(UINT adapter, D3DDEVTYPE type, D3DCAPS9* caps) {
  if (!caps || !ValidAdapter(adapter)) return D3DERR_INVALIDCALL;
  const GlProfile* profile = Profile(type);
  if (!profile) return D3DERR_NOTAVAILABLE;
  FillCaps(*profile, type, adapter, caps);
  return D3D_OK;
}

HMONITOR Direct3D9::GetAdapterMonitor(UINT adapter) {
  // Monitors are not modelled; a non-null token per adapter keeps callers' checks meaningful.
  return ValidAdapter(adapter) ? reinterpret_cast<HMONITOR>(static_cast<uintptr_t>(adapter) + 1) : nullptr;
}

HRESULT Direct3D9::ValidateCreation(UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD behaviorFlags,
                                    const D3DPRESENT_PARAMETERS& p) const {
  if (!ValidAdapter(adapter)) return D3DERR_INVALIDCALL;
  const GlProfile* profile = Profile(type);
  if (!profile) return D3DERR_NOTAVAILABLE;
  if (!OneVertexProcessingKind(behaviorFlags)) return D3DERR_INVALIDCALL;
  // A pure device must come with hardware vertex processing; the mixed kind does not satisfy this.
  if ((behaviorFlags & D3DCREATE_PUREDEVICE) && !(behaviorFlags & D3DCREATE_HARDWARE_VERTEXPROCESSING))
    return D3DERR_INVALIDCALL;
  // Either window will do, but at least one has to be given.
  if (!focusWindow && !p.hDeviceWindow) return D3DERR_INVALIDCALL;
  return D3D_OK;
}

HRESULT Direct3D9::CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD behaviorFlags,
                                D3DPRESENT_PARAMETERS* parameters, IDirect3DDevice9** device) {
  if (!parameters || !device) return D3DERR_INVALIDCALL;
  *device = nullptr;
  // The output was set to null above, so a refusal here leaves the caller with null and not with
  // an old pointer.
  const HRESULT valid = ValidateCreation(adapter, type, focusWindow, behaviorFlags, *parameters);
  if (valid != D3D_OK) return valid;
  return Device::Create(this, adapter, type, focusWindow, behaviorFlags, parameters, device);
}

}  // namespace platform::d3d9

extern "C" IDirect3D9* WINAPI Direct3DCreate9(UINT SDKVersion) {
  // An application built against another SDK version gets null, the same answer as when Create
  // fails.
  if (SDKVersion != D3D_SDK_VERSION) return nullptr;
  return platform::d3d9::Direct3D9::Create();
}
