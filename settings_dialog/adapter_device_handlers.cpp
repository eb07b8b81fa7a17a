// The head of the cascade: adapter, device, and windowed or fullscreen operation.
#include <initializer_list>

#include "catalogue_queries.h"
#include "device_settings_dialog.h"
#include "display_names.h"
#include "item_texts.h"
#include "resource.h"

namespace {

// The adapter list keeps at most this many characters of a description, terminator included.
constexpr int kDescriptionSize = 512;

}  // namespace

// Without a format set in the current choice nothing is preselected and the first item wins.
void DeviceSettingsDialog::FillAdapterList() {
  const EnumFormatSet* stored = settings.CurrentFormatSet();
  ClearCombo(IDC_ADAPTER_COMBO);
  for (const EnumAdapter* adapter : ElementsOf<EnumAdapter>(enumerator->adapters)) {
    char description[kDescriptionSize];
    lstrcpynA(description, adapter->identifier.Description, kDescriptionSize);
    bool isStored = stored != nullptr && stored->adapterOrdinal == adapter->adapterOrdinal;
    OfferComboItem(IDC_ADAPTER_COMBO, reinterpret_cast<ULONG_PTR>(adapter), description, isStored, false);
  }
  FinishComboRefill(IDC_ADAPTER_COMBO);
}

// The adapter and the device are stored by the mode step, into the record of the mode that the
// device can run; a device that forces the other mode thus leaves the first record as it was.
void DeviceSettingsDialog::OnAdapterSelected() {
  auto* adapter = reinterpret_cast<const EnumAdapter*>(SelectedComboData(IDC_ADAPTER_COMBO));
  if (adapter == nullptr) return;
  const EnumFormatSet* stored = settings.CurrentFormatSet();
  ClearCombo(IDC_DEVICE_COMBO);
  for (const EnumDevice* device : ElementsOf<EnumDevice>(adapter->devices)) {
    bool isStored = stored != nullptr && stored->deviceType == device->deviceType;
    OfferComboItem(IDC_DEVICE_COMBO, reinterpret_cast<ULONG_PTR>(device), DevTypeName(device->deviceType), isStored,
                   false);
  }
  FinishComboRefill(IDC_DEVICE_COMBO);
}

// The radio button checked is always one the device offers (it has at least one format set),
// so the mode step never works on a mode the device cannot run.
void DeviceSettingsDialog::OnDeviceSelected() {
  auto* device = reinterpret_cast<const EnumDevice*>(SelectedComboData(IDC_DEVICE_COMBO));
  if (device == nullptr) return;
  bool offersWindowed = OffersWindowed(*device, settings.windowedChoice.displayMode.Format);
  bool offersFullscreen = OffersFullscreen(*device);
  EnableWindow(GetDlgItem(dialogWindow, IDC_WINDOW), offersWindowed);
  EnableWindow(GetDlgItem(dialogWindow, IDC_FULLSCREEN), offersFullscreen);
  bool checkWindowed = offersWindowed && (settings.windowed || !offersFullscreen);
  CheckRadioButton(dialogWindow, IDC_WINDOW, IDC_FULLSCREEN, checkWindowed ? IDC_WINDOW : IDC_FULLSCREEN);
  OnModeSelected();
}

void DeviceSettingsDialog::OnModeSelected() {
  auto* adapter = reinterpret_cast<const EnumAdapter*>(SelectedComboData(IDC_ADAPTER_COMBO));
  auto* device = reinterpret_cast<const EnumDevice*>(SelectedComboData(IDC_DEVICE_COMBO));
  if (adapter == nullptr || device == nullptr) return;
  if (IsDlgButtonChecked(dialogWindow, IDC_WINDOW) == BST_CHECKED) {
    settings.windowed = true;
    settings.windowedChoice.adapter = adapter;
    settings.windowedChoice.device = device;
    ShowWindowedDisplayMode();
  } else if (IsDlgButtonChecked(dialogWindow, IDC_FULLSCREEN) == BST_CHECKED) {
    settings.windowed = false;
    settings.fullscreenChoice.adapter = adapter;
    settings.fullscreenChoice.device = device;
    FillFullscreenAdapterFormats(*device);
  }
}

// Windowed operation runs in the desktop's mode: each display-mode list holds that one value,
// disabled. The dialog never changes the windowed display mode.
void DeviceSettingsDialog::ShowWindowedDisplayMode() {
  const D3DDISPLAYMODE& mode = settings.windowedChoice.displayMode;
  char resolution[kModeTextSize];
  char refreshRate[kModeTextSize];
  ResolutionText(mode.Width, mode.Height, resolution);
  RefreshRateText(mode.RefreshRate, refreshRate);
  struct SingleItem {
    int id;
    ULONG_PTR data;
    const char* text;
  };
  const SingleItem items[] = {
      {IDC_ADAPTERFORMAT_COMBO, static_cast<ULONG_PTR>(mode.Format), FormatName(mode.Format, true)},
      {IDC_RESOLUTION_COMBO, PackResolution(mode.Width, mode.Height), resolution},
      {IDC_REFRESHRATE_COMBO, mode.RefreshRate, refreshRate},
  };
  for (const SingleItem& item : items) {
    ClearCombo(item.id);
    AddComboItem(item.id, item.data, item.text);
    SelectComboIndex(item.id, 0);
    EnableWindow(GetDlgItem(dialogWindow, item.id), FALSE);
  }
}

// Only fullscreen format sets name the adapter formats, so that every format offered has a
// back-buffer format to go with it.
void DeviceSettingsDialog::FillFullscreenAdapterFormats(const EnumDevice& device) {
  D3DFORMAT stored = settings.fullscreenChoice.displayMode.Format;
  ClearCombo(IDC_ADAPTERFORMAT_COMBO);
  for (const EnumFormatSet* set : ElementsOf<EnumFormatSet>(device.formatSets)) {
    if (set->windowed) continue;
    OfferComboItem(IDC_ADAPTERFORMAT_COMBO, static_cast<ULONG_PTR>(set->adapterFormat),
                   FormatName(set->adapterFormat, true), set->adapterFormat == stored, true);
  }
  FinishComboRefill(IDC_ADAPTERFORMAT_COMBO);
  for (int id : {IDC_ADAPTERFORMAT_COMBO, IDC_RESOLUTION_COMBO, IDC_REFRESHRATE_COMBO})
    EnableWindow(GetDlgItem(dialogWindow, id), TRUE);
}
