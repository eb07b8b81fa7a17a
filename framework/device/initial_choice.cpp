// The start-up choice of a windowed and a fullscreen configuration from the catalogue.
#include "app_framework.h"
#include "framework_errors.h"

namespace {

struct Candidate {
  const EnumAdapter* adapter = nullptr;
  const EnumDevice* device = nullptr;
  const EnumFormatSet* formatSet = nullptr;
};

bool IsHal(const EnumFormatSet& set) { return set.deviceType == D3DDEVTYPE_HAL; }
bool IsExact(const EnumFormatSet& set) { return set.backBufferFormat == set.adapterFormat; }

bool DeviceTypeAllowed(const EnumDevice& device, bool requireHal, bool requireRef) {
  if (requireHal && device.deviceType != D3DDEVTYPE_HAL) return false;
  return !(requireRef && device.deviceType != D3DDEVTYPE_REF);
}

// The adapter's desktop mode. One that cannot be read is all zero (format D3DFMT_UNKNOWN):
// no format set matches it and no display mode has its size.
D3DDISPLAYMODE DesktopDisplayMode(IDirect3D9* direct3d, UINT adapterOrdinal) {
  D3DDISPLAYMODE mode = {};
  if (direct3d == nullptr || FAILED(direct3d->GetAdapterDisplayMode(adapterOrdinal, &mode))) return {};
  return mode;
}

// Windowed sets are compared with the default adapter's desktop, whichever adapter they are
// on. HAL beats the other types; the first HAL set whose back buffer matches the desktop wins.
Candidate FindWindowedCandidate(const DeviceEnumerator& enumerator, bool requireHal, bool requireRef,
                                D3DFORMAT desktopFormat) {
  Candidate best;
  for (const EnumAdapter* adapter : ElementsOf<const EnumAdapter>(enumerator.adapters)) {
    for (const EnumDevice* device : ElementsOf<const EnumDevice>(adapter->devices)) {
      if (!DeviceTypeAllowed(*device, requireHal, requireRef)) continue;
      for (const EnumFormatSet* set : ElementsOf<const EnumFormatSet>(device->formatSets)) {
        if (!set->windowed || set->adapterFormat != desktopFormat) continue;
        bool halBeatsBest = best.formatSet == nullptr || (!IsHal(*best.formatSet) && IsHal(*set));
        bool halExact = IsHal(*set) && IsExact(*set);
        if (!halBeatsBest && !halExact) continue;
        best = {adapter, device, set};
        if (halExact) return best;
      }
    }
  }
  return best;
}

// Fullscreen sets prefer HAL, then the format of their own adapter's desktop, then a back
// buffer of that format, which ends the search.
Candidate FindFullscreenCandidate(const DeviceEnumerator& enumerator, IDirect3D9* direct3d, bool requireHal,
                                  bool requireRef, D3DDISPLAYMODE& bestAdapterDesktop) {
  Candidate best;
  for (const EnumAdapter* adapter : ElementsOf<const EnumAdapter>(enumerator.adapters)) {
    D3DDISPLAYMODE adapterDesktop = DesktopDisplayMode(direct3d, adapter->adapterOrdinal);
    for (const EnumDevice* device : ElementsOf<const EnumDevice>(adapter->devices)) {
      if (!DeviceTypeAllowed(*device, requireHal, requireRef)) continue;
      for (const EnumFormatSet* set : ElementsOf<const EnumFormatSet>(device->formatSets)) {
        if (set->windowed) continue;
        bool halMatchingDesktop = IsHal(*set) && set->adapterFormat == adapterDesktop.Format;
        bool halExact = halMatchingDesktop && IsExact(*set);
        bool replaces = best.formatSet == nullptr || (!IsHal(*best.formatSet) && IsHal(*set)) ||
                        (halMatchingDesktop && best.formatSet->adapterFormat != adapterDesktop.Format) || halExact;
        if (!replaces) continue;
        best = {adapter, device, set};
        bestAdapterDesktop = adapterDesktop;
        if (halExact) return best;
      }
    }
  }
  return best;
}

// Among the adapter's modes of the chosen format, in sort order: the desktop's own mode ends
// the search; otherwise the last one of the desktop's size with a higher refresh rate, or of
// its width, or else the first.
D3DDISPLAYMODE ChooseFullscreenMode(const EnumAdapter& adapter, D3DFORMAT adapterFormat,
                                    const D3DDISPLAYMODE& desktop) {
  D3DDISPLAYMODE best = {};
  for (const D3DDISPLAYMODE* mode : ElementsOf<const D3DDISPLAYMODE>(adapter.displayModes)) {
    if (mode->Format != adapterFormat) continue;
    bool desktopSize = mode->Width == desktop.Width && mode->Height == desktop.Height;
    if (desktopSize && mode->RefreshRate == desktop.RefreshRate) return *mode;
    if ((desktopSize && mode->RefreshRate > best.RefreshRate) || mode->Width == desktop.Width || best.Width == 0)
      best = *mode;
  }
  return best;
}

// Takes the candidate with the first entry of each of its lists and quality 0; the depth
// format only when a depth buffer is needed.
void FillChoice(ModeChoice& choice, const Candidate& candidate, const D3DDISPLAYMODE& displayMode,
                bool needsDepthBuffer) {
  const EnumFormatSet& set = *candidate.formatSet;
  choice.adapter = candidate.adapter;
  choice.device = candidate.device;
  choice.formatSet = candidate.formatSet;
  choice.displayMode = displayMode;
  if (needsDepthBuffer) choice.depthStencilFormat = *set.depthStencilFormats->GetAs<D3DFORMAT>(0);
  choice.multisampleType = *set.multisampleTypes->GetAs<D3DMULTISAMPLE_TYPE>(0);
  choice.multisampleQuality = 0;
  choice.vertexProcessing = *set.vertexProcessingTypes->GetAs<VertexProcessingType>(0);
}

}  // namespace

HRESULT AppFramework::ChooseInitialSettings() {
  bool foundFullscreen = PickFullscreenConfig(false, false);
  bool foundWindowed = PickWindowedConfig(false, false);
  if (startFullscreen && foundFullscreen) settings.windowed = false;
  if (!foundWindowed && foundFullscreen) settings.windowed = false;
  return foundWindowed || foundFullscreen ? S_OK : FW_E_NO_COMPATIBLE_DEVICES;
}

bool AppFramework::PickWindowedConfig(bool requireHal, bool requireRef) {
  D3DDISPLAYMODE primaryDesktop = DesktopDisplayMode(direct3d, D3DADAPTER_DEFAULT);
  Candidate best = FindWindowedCandidate(enumerator, requireHal, requireRef, primaryDesktop.Format);
  if (best.formatSet == nullptr) return false;
  settings.windowed = true;
  ModeChoice& choice = settings.windowedChoice;
  FillChoice(choice, best, primaryDesktop, enumerator.needsDepthBuffer);
  choice.presentInterval = *best.formatSet->presentIntervals->GetAs<UINT>(0);
  return true;
}

bool AppFramework::PickFullscreenConfig(bool requireHal, bool requireRef) {
  D3DDISPLAYMODE bestAdapterDesktop = {};
  Candidate best = FindFullscreenCandidate(enumerator, direct3d, requireHal, requireRef, bestAdapterDesktop);
  if (best.formatSet == nullptr) return false;
  settings.windowed = false;
  ModeChoice& choice = settings.fullscreenChoice;
  D3DDISPLAYMODE mode = ChooseFullscreenMode(*best.adapter, best.formatSet->adapterFormat, bestAdapterDesktop);
  FillChoice(choice, best, mode, enumerator.needsDepthBuffer);
  choice.presentInterval = D3DPRESENT_INTERVAL_DEFAULT;
  return true;
}
