// Adapter format, resolution and refresh rate. Only fullscreen operation chooses them; the
// adapter format also narrows the back-buffer formats in both modes.
#include "device_settings_dialog.h"
#include "display_names.h"
#include "item_texts.h"
#include "resource.h"

// Handles both modes: only fullscreen stores the format and refills the resolutions, so a windowed
// selection leaves the stored fullscreen mode as it was.
void DeviceSettingsDialog::OnAdapterFormatSelected() {
  if (!ComboHasSelection(IDC_ADAPTERFORMAT_COMBO)) return;
  if (IsDlgButtonChecked(dialogWindow, IDC_WINDOW) != BST_CHECKED) {
    auto* adapter = reinterpret_cast<const EnumAdapter*>(SelectedComboData(IDC_ADAPTER_COMBO));
    if (adapter == nullptr) return;
    auto adapterFormat = static_cast<D3DFORMAT>(SelectedComboData(IDC_ADAPTERFORMAT_COMBO));
    // Stored before any list is refilled, because FillBackBufferFormats takes the adapter format
    // from the settings and not from the combo box.
    settings.fullscreenChoice.displayMode.Format = adapterFormat;
    FillResolutions(*adapter, adapterFormat);
  }
  auto* device = reinterpret_cast<const EnumDevice*>(SelectedComboData(IDC_DEVICE_COMBO));
  if (device == nullptr) return;
  FillBackBufferFormats(*device);
}

// Display modes that differ only in refresh rate give the same text, so the duplicate check keeps
// one item per size. With 800 by 600 at 60 and 75 Hz, a single "800 by 600" is offered, and
// OnResolutionSelected lists the two rates.
void DeviceSettingsDialog::FillResolutions(const EnumAdapter& adapter, D3DFORMAT adapterFormat) {
  const D3DDISPLAYMODE& stored = settings.fullscreenChoice.displayMode;
  ClearCombo(IDC_RESOLUTION_COMBO);
  for (const D3DDISPLAYMODE* mode : ElementsOf<D3DDISPLAYMODE>(adapter.displayModes)) {
    if (mode->Format != adapterFormat) continue;
    char text[kModeTextSize];
    ResolutionText(mode->Width, mode->Height, text);
    bool isStored = mode->Width == stored.Width && mode->Height == stored.Height;
    OfferComboItem(IDC_RESOLUTION_COMBO, PackResolution(mode->Width, mode->Height), text, isStored, true);
  }
  FinishComboRefill(IDC_RESOLUTION_COMBO);
}

// A stored choice without a format set has no back-buffer format to keep, so the first wins.
void DeviceSettingsDialog::FillBackBufferFormats(const EnumDevice& device) {
  const EnumFormatSet* storedSet = settings.CurrentFormatSet();
  D3DFORMAT adapterFormat = settings.CurrentDisplayMode().Format;
  ClearCombo(IDC_BACKBUFFERFORMAT_COMBO);
  for (const EnumFormatSet* set : ElementsOf<EnumFormatSet>(device.formatSets)) {
    // Sets for the other mode are passed over even when their adapter format matches.
    if (set->windowed != settings.windowed || set->adapterFormat != adapterFormat) continue;
    bool isStored = storedSet != nullptr && set->backBufferFormat == storedSet->backBufferFormat;
    OfferComboItem(IDC_BACKBUFFERFORMAT_COMBO, static_cast<ULONG_PTR>(set->backBufferFormat),
                   FormatName(set->backBufferFormat, true), isStored, true);
  }
  FinishComboRefill(IDC_BACKBUFFERFORMAT_COMBO);
}

void DeviceSettingsDialog::OnResolutionSelected() {
  if (settings.windowed || !ComboHasSelection(IDC_RESOLUTION_COMBO)) return;
  auto* adapter = reinterpret_cast<const EnumAdapter*>(SelectedComboData(IDC_ADAPTER_COMBO));
  if (adapter == nullptr) return;
  ULONG_PTR resolution = SelectedComboData(IDC_RESOLUTION_COMBO);
  D3DDISPLAYMODE& stored = settings.fullscreenChoice.displayMode;
  // Since stored refers into the settings, the loop below filters by the new size. Its RefreshRate
  // still holds the earlier choice, so that rate is marked as the stored one if the new size
  // offers it too.
  stored.Width = ResolutionWidth(resolution);
  stored.Height = ResolutionHeight(resolution);
  auto adapterFormat = static_cast<D3DFORMAT>(SelectedComboData(IDC_ADAPTERFORMAT_COMBO));
  ClearCombo(IDC_REFRESHRATE_COMBO);
  for (const D3DDISPLAYMODE* mode : ElementsOf<D3DDISPLAYMODE>(adapter->displayModes)) {
    if (mode->Format != adapterFormat || mode->Width != stored.Width || mode->Height != stored.Height) continue;
    char text[kModeTextSize];
    RefreshRateText(mode->RefreshRate, text);
    OfferComboItem(IDC_REFRESHRATE_COMBO, mode->RefreshRate, text, mode->RefreshRate == stored.RefreshRate, true);
  }
  FinishComboRefill(IDC_REFRESHRATE_COMBO);
}

// The item's data is the rate itself, and 0 is a real value shown as "Default Rate", so a missing
// selection is tested on its own and not by a zero.
void DeviceSettingsDialog::OnRefreshRateSelected() {
  if (settings.windowed || !ComboHasSelection(IDC_REFRESHRATE_COMBO)) return;
  settings.fullscreenChoice.displayMode.RefreshRate = static_cast<UINT>(SelectedComboData(IDC_REFRESHRATE_COMBO));
}
