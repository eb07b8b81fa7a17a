// The device types of one adapter and the format sets of one device.

#include "device_enumerator.h"
#include "format_bits.h"
#include "link_record.h"

namespace {

constexpr D3DDEVTYPE kDeviceTypes[] = {D3DDEVTYPE_HAL, D3DDEVTYPE_SW, D3DDEVTYPE_REF};
constexpr D3DFORMAT kBackBufferFormats[] = {D3DFMT_A8R8G8B8, D3DFMT_X8R8G8B8, D3DFMT_A2R10G10B10,
                                            D3DFMT_R5G6B5,   D3DFMT_A1R5G5B5, D3DFMT_X1R5G5B5};
constexpr bool kWindowedValues[] = {false, true};

}  // namespace

// A device type whose caps cannot be read (SW without a registered rasterizer) is left out.
HRESULT DeviceEnumerator::CollectDevices(EnumAdapter& adapter, const GrowArray& adapterFormatList) {
  for (D3DDEVTYPE type : kDeviceTypes) {
    EnumDevice* device = EnumDevice::Create(adapter.adapterOrdinal, type);
    if (device == nullptr) return E_OUTOFMEMORY;
    if (FAILED(direct3dObject->GetDeviceCaps(adapter.adapterOrdinal, type, &device->caps))) {
      delete device;
      continue;
    }
    HRESULT hr = CollectFormatSets(*device, adapterFormatList);
    if (FAILED(hr)) {
      delete device;
      return hr;
    }
    hr = LinkOrDrop(*adapter.devices, device, device->formatSets->Count() > 0);
    if (FAILED(hr)) return hr;
  }
  return S_OK;
}

HRESULT DeviceEnumerator::CollectFormatSets(EnumDevice& device, const GrowArray& adapterFormatList) {
  for (UINT f = 0; f < adapterFormatList.Count(); ++f) {
    D3DFORMAT adapterFormat = *adapterFormatList.GetAs<D3DFORMAT>(f);
    for (D3DFORMAT backBufferFormat : kBackBufferFormats) {
      if (AlphaBitsOf(backBufferFormat) < minAlphaBits) continue;
      for (bool windowed : kWindowedValues) {
        if (windowed ? fullscreenOnly : windowedOnly) continue;
        if (FAILED(direct3dObject->CheckDeviceType(device.adapterOrdinal, device.deviceType, adapterFormat,
                                                   backBufferFormat, windowed)))
          continue;
        EnumFormatSet* set =
            EnumFormatSet::Create(device.adapterOrdinal, device.deviceType, adapterFormat, backBufferFormat, windowed);
        if (set == nullptr) return E_OUTOFMEMORY;
        HRESULT hr = FillFormatSet(device, *set);
        if (FAILED(hr)) {
          delete set;
          return hr;
        }
        hr = LinkOrDrop(*device.formatSets, set, hr == S_OK);
        if (FAILED(hr)) return hr;
      }
    }
  }
  return S_OK;
}

// S_OK when the set is usable, S_FALSE when a list it needs stayed empty (the later lists are
// then not asked for), a failure code when a list could not grow.
HRESULT DeviceEnumerator::FillFormatSet(const EnumDevice& device, EnumFormatSet& set) {
  HRESULT hr;
  if (needsDepthBuffer) {
    if (FAILED(hr = CollectDepthStencilFormats(set))) return hr;
    if (set.depthStencilFormats->Count() == 0) return S_FALSE;
  }
  if (FAILED(hr = CollectMultisampleTypes(set))) return hr;
  if (set.multisampleTypes->Count() == 0) return S_FALSE;
  if (FAILED(hr = CollectConflicts(set))) return hr;
  if (FAILED(hr = CollectVertexProcessingTypes(device, set))) return hr;
  if (set.vertexProcessingTypes->Count() == 0) return S_FALSE;
  if (FAILED(hr = CollectPresentIntervals(device, set))) return hr;
  return S_OK;
}
