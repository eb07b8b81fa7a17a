/*
 * Asks Direct3D for its adapters and builds the catalogue from them. For each adapter the display
 * modes come first, because the formats found among them decide which format sets CollectDevices
 * tries. A failure code ends the whole run; adapters linked before it stay in the catalogue until
 * the next run or the destructor frees them.
 */
#include "device_enumerator.h"

#include <new>

#include "display_mode_order.h"
#include "format_bits.h"
#include "link_record.h"

namespace {

constexpr D3DFORMAT kAllowedAdapterFormats[] = {D3DFMT_X8R8G8B8, D3DFMT_X1R5G5B5, D3DFMT_R5G6B5,
                                                D3DFMT_A2R10G10B10};

}  // namespace

DeviceEnumerator::~DeviceEnumerator() { FreeCatalogue(); }

// Takes the whole tree down, so pointers borrowed from it, such as those in a ModeChoice, dangle
// afterwards. The members are set to null so that a second call does nothing.
void DeviceEnumerator::FreeCatalogue() {
  DeleteRecordList<EnumAdapter>(adapters);
  adapters = nullptr;
  delete allowedAdapterFormats;
  allowedAdapterFormats = nullptr;
}

HRESULT DeviceEnumerator::Enumerate() {
  GrowArray adapterFormatList(false, sizeof(D3DFORMAT));
  // Tested before the old catalogue is freed, so a missing object leaves that one in place.
  if (direct3dObject == nullptr) return E_FAIL;
  FreeCatalogue();  // a second run replaces the first instead of leaking it

  adapters = new (std::nothrow) GrowArray(true, 0);
  if (adapters == nullptr) return E_OUTOFMEMORY;
  allowedAdapterFormats = new (std::nothrow) GrowArray(false, sizeof(D3DFORMAT));
  if (allowedAdapterFormats == nullptr) return E_OUTOFMEMORY;
  HRESULT hr = FillAllowedAdapterFormats();
  if (FAILED(hr)) return hr;

  UINT adapterCount = direct3dObject->GetAdapterCount();
  for (UINT ordinal = 0; ordinal < adapterCount; ++ordinal) {
    hr = CollectAdapter(ordinal, adapterFormatList);
    if (FAILED(hr)) return hr;
  }
  return S_OK;
}

HRESULT DeviceEnumerator::FillAllowedAdapterFormats() {
  for (D3DFORMAT format : kAllowedAdapterFormats) {
    HRESULT hr = allowedAdapterFormats->Add(&format);
    if (FAILED(hr)) return hr;
  }
  return S_OK;
}

HRESULT DeviceEnumerator::CollectAdapter(UINT ordinal, GrowArray& adapterFormatList) {
  EnumAdapter* adapter = EnumAdapter::Create(ordinal);
  if (adapter == nullptr) return E_OUTOFMEMORY;
  // An adapter whose identifier cannot be read is still usable; it gets an empty description.
  if (FAILED(direct3dObject->GetAdapterIdentifier(ordinal, 0, &adapter->identifier))) adapter->identifier = {};

  // The list is shared by all adapters; without this, formats of the previous one would be tried
  // on this one.
  adapterFormatList.Clear();
  HRESULT hr = CollectDisplayModes(*adapter, adapterFormatList);
  if (SUCCEEDED(hr)) {
    SortDisplayModes(*adapter->displayModes);
    hr = CollectDevices(*adapter, adapterFormatList);
  }
  if (FAILED(hr)) {
    delete adapter;
    return hr;
  }
  return LinkOrDrop(*adapters, adapter, adapter->devices->Count() > 0);
}

// Reads the modes format by format, so adapterFormatList comes out in the order of
// allowedAdapterFormats. A mode that cannot be read is left out.
HRESULT DeviceEnumerator::CollectDisplayModes(EnumAdapter& adapter, GrowArray& adapterFormatList) {
  UINT ordinal = adapter.adapterOrdinal;
  for (UINT f = 0; f < allowedAdapterFormats->Count(); ++f) {
    D3DFORMAT format = *allowedAdapterFormats->GetAs<D3DFORMAT>(f);
    UINT modeCount = direct3dObject->GetAdapterModeCount(ordinal, format);
    for (UINT index = 0; index < modeCount; ++index) {
      D3DDISPLAYMODE mode = {};
      if (FAILED(direct3dObject->EnumAdapterModes(ordinal, format, index, &mode))) continue;
      // Each minimum must hold by itself: with 1024 x 768, a 1280 x 720 mode is left out for its
      // height.
      if (mode.Width < minModeWidth || mode.Height < minModeHeight ||
          ChannelBitsOf(mode.Format) < minChannelBits)
        continue;
      HRESULT hr = adapter.displayModes->Add(&mode);
      // Each format is listed once, however many modes use it; a repeat would make
      // CollectFormatSets build the same sets again.
      if (SUCCEEDED(hr) && !adapterFormatList.Contains(&mode.Format)) hr = adapterFormatList.Add(&mode.Format);
      if (FAILED(hr)) return hr;
    }
  }
  return S_OK;
}
