// The six value lists of one format set.
#include "device_enumerator.h"
#include "format_bits.h"

namespace {

constexpr D3DFORMAT kDepthStencilFormats[] = {D3DFMT_D16,   D3DFMT_D15S1,   D3DFMT_D24X8,
                                              D3DFMT_D24S8, D3DFMT_D24X4S4, D3DFMT_D32};
// The types are tried by number, from D3DMULTISAMPLE_NONE (0) up to and including this one (16).
constexpr UINT kLastMultisampleType = D3DMULTISAMPLE_16_SAMPLES;
constexpr UINT kPresentIntervals[] = {D3DPRESENT_INTERVAL_IMMEDIATE, D3DPRESENT_INTERVAL_DEFAULT,
                                      D3DPRESENT_INTERVAL_ONE,       D3DPRESENT_INTERVAL_TWO,
                                      D3DPRESENT_INTERVAL_THREE,     D3DPRESENT_INTERVAL_FOUR};

bool OnlyForFullscreen(UINT interval) {
  return interval == D3DPRESENT_INTERVAL_TWO || interval == D3DPRESENT_INTERVAL_THREE ||
         interval == D3DPRESENT_INTERVAL_FOUR;
}

}  // namespace

// A format must pass three tests: enough bits, usable as a depth/stencil surface in this display
// format, and usable together with the set's back-buffer format. A refusal skips the format; only
// a list that cannot grow ends the search.
HRESULT DeviceEnumerator::CollectDepthStencilFormats(EnumFormatSet& set) {
  for (D3DFORMAT format : kDepthStencilFormats) {
    // With minima of 24 depth bits and 8 stencil bits, only D24S8 of the table gets past this
    // line.
    if (DepthBitsOf(format) < minDepthBits || StencilBitsOf(format) < minStencilBits) continue;
    if (FAILED(direct3dObject->CheckDeviceFormat(set.adapterOrdinal, set.deviceType, set.adapterFormat,
                                                 D3DUSAGE_DEPTHSTENCIL, D3DRTYPE_SURFACE, format)))
      continue;
    if (FAILED(direct3dObject->CheckDepthStencilMatch(set.adapterOrdinal, set.deviceType, set.adapterFormat,
                                                      set.backBufferFormat, format)))
      continue;
    HRESULT hr = set.depthStencilFormats->Add(&format);
    if (FAILED(hr)) return hr;
  }
  return S_OK;
}

// The quality counts are those reported for the back-buffer format.
HRESULT DeviceEnumerator::CollectMultisampleTypes(EnumFormatSet& set) {
  for (UINT value = D3DMULTISAMPLE_NONE; value <= kLastMultisampleType; ++value) {
    D3DMULTISAMPLE_TYPE type = static_cast<D3DMULTISAMPLE_TYPE>(value);
    DWORD qualityCount = 0;
    if (FAILED(direct3dObject->CheckDeviceMultiSampleType(set.adapterOrdinal, set.deviceType, set.backBufferFormat,
                                                          set.windowed, type, &qualityCount)))
      continue;
    // The two lists grow in step, so entry i of the qualities belongs to entry i of the types. If
    // the second Add fails they differ in length, but the failure code makes CollectFormatSets
    // delete the set.
    HRESULT hr = set.multisampleTypes->Add(&type);
    if (SUCCEEDED(hr)) hr = set.multisampleQualities->Add(&qualityCount);
    if (FAILED(hr)) return hr;
  }
  return S_OK;
}

// A depth/stencil format that cannot be multisampled with a type the back buffer supports.
HRESULT DeviceEnumerator::CollectConflicts(EnumFormatSet& set) {
  // Needs the depth/stencil and multisample lists filled first. It tests every pair, so three
  // formats and four types cost twelve queries. When no depth buffer is asked for, the first list
  // is empty and no conflict is recorded.
  for (UINT d = 0; d < set.depthStencilFormats->Count(); ++d) {
    D3DFORMAT depthStencilFormat = *set.depthStencilFormats->GetAs<D3DFORMAT>(d);
    for (UINT m = 0; m < set.multisampleTypes->Count(); ++m) {
      D3DMULTISAMPLE_TYPE type = *set.multisampleTypes->GetAs<D3DMULTISAMPLE_TYPE>(m);
      // Only support matters here, so no quality count is asked for.
      if (SUCCEEDED(direct3dObject->CheckDeviceMultiSampleType(set.adapterOrdinal, set.deviceType,
                                                               depthStencilFormat, set.windowed, type, nullptr)))
        continue;
      DepthMultisampleConflict conflict = {depthStencilFormat, type};
      HRESULT hr = set.conflicts->Add(&conflict);
      if (FAILED(hr)) return hr;
    }
  }
  return S_OK;
}

bool DeviceEnumerator::Accepts(const EnumDevice& device, VertexProcessingType kind,
                               D3DFORMAT backBufferFormat) const {
  // Without a callback every kind is accepted.
  return acceptCallback == nullptr || acceptCallback(&device.caps, kind, backBufferFormat);
}

// Most hardware work first; the application is asked only about kinds the device offers.
HRESULT DeviceEnumerator::CollectVertexProcessingTypes(const EnumDevice& device, EnumFormatSet& set) {
  DWORD devCaps = device.caps.DevCaps;
  bool hardwareTransform = (devCaps & D3DDEVCAPS_HWTRANSFORMANDLIGHT) != 0;
  struct Candidate {
    VertexProcessingType kind;
    bool offered;
  };
  // The order here is the order of the list. A device with hardware transform but no pure-device
  // bit, with offerMixedVP off, offers HARDWARE_VP and then SOFTWARE_VP.
  const Candidate candidates[] = {
      {PURE_HARDWARE_VP, hardwareTransform && (devCaps & D3DDEVCAPS_PUREDEVICE) != 0},
      {HARDWARE_VP, hardwareTransform},
      {MIXED_VP, hardwareTransform && offerMixedVP},
      {SOFTWARE_VP, true},
  };
  for (const Candidate& candidate : candidates) {
    // The callback may refuse even software processing; the list then stays empty and
    // FillFormatSet answers S_FALSE.
    if (!candidate.offered || !Accepts(device, candidate.kind, set.backBufferFormat)) continue;
    HRESULT hr = set.vertexProcessingTypes->Add(&candidate.kind);
    if (FAILED(hr)) return hr;
  }
  return S_OK;
}

// DEFAULT is always usable; TWO, THREE and FOUR only fullscreen; the rest where the caps say so.
HRESULT DeviceEnumerator::CollectPresentIntervals(const EnumDevice& device, EnumFormatSet& set) {
  for (UINT interval : kPresentIntervals) {
    if (set.windowed && OnlyForFullscreen(interval)) continue;
    // DEFAULT is zero, so the bit test would reject it on every device; it has to be let through
    // by name. A windowed set whose caps report IMMEDIATE and ONE ends up with IMMEDIATE, DEFAULT,
    // ONE.
    if (interval != D3DPRESENT_INTERVAL_DEFAULT && (device.caps.PresentationIntervals & interval) == 0) continue;
    HRESULT hr = set.presentIntervals->Add(&interval);
    if (FAILED(hr)) return hr;
  }
  return S_OK;
}
