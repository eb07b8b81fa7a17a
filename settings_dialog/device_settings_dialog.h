// The modal "Direct3D Settings" dialog (resource 144). It edits its own copy of the caller's
// DeviceSettings, offering only what the catalogue holds; each selection narrows the lists after
// it and is written into the copy at once.
//
//   DeviceSettingsDialog dialog(&enumerator, settings);
//   if (dialog.RunModal(mainWindow) == IDOK) dialog.GetChosenSettings(settings);
#pragma once

#include <windows.h>
#include <d3d9.h>

#include "device_enumerator.h"
#include "device_settings.h"

class DeviceSettingsDialog {
 public:
  // Borrows the catalogue (it must outlive the dialog), copies the record and becomes
  // settingsDialogInstance.
  DeviceSettingsDialog(const DeviceEnumerator* enumerator, const DeviceSettings& settings);
  // Stops being settingsDialogInstance, so that no stale object is reached afterwards.
  ~DeviceSettingsDialog();
  DeviceSettingsDialog(const DeviceSettingsDialog&) = delete;
  DeviceSettingsDialog& operator=(const DeviceSettingsDialog&) = delete;

  // IDOK after OK or Enter; IDCANCEL after Cancel, Esc or the close box; the dialog manager's
  // failure value when the dialog cannot be created.
  int RunModal(HWND parent);
  // The working copy, whole: both mode choices and the flag.
  void GetChosenSettings(DeviceSettings& out) const;

 private:
  static INT_PTR CALLBACK SettingsDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void OnCommand(int id, int code);
  // OK is enabled exactly while the working copy can be handed back.
  bool ChoiceIsWhole() const;
  void EnableOkForChoice();

  // The handlers, one per list, in cascade order.
  void FillAdapterList();
  void OnAdapterSelected();
  void OnDeviceSelected();
  void OnModeSelected();
  void ShowWindowedDisplayMode();
  void FillFullscreenAdapterFormats(const EnumDevice& device);
  void OnAdapterFormatSelected();
  void FillResolutions(const EnumAdapter& adapter, D3DFORMAT adapterFormat);
  void FillBackBufferFormats(const EnumDevice& device);
  void OnResolutionSelected();
  void OnRefreshRateSelected();
  void OnBackBufferFormatSelected();
  void FillDepthStencilFormats(const EnumFormatSet& formatSet);
  void OnDepthStencilSelected();
  void OnMultisampleTypeSelected();
  void OnMultisampleQualitySelected();
  void OnVertexProcessingSelected();
  void OnPresentIntervalSelected();

  // The list operations; each finds its control in dialogWindow by id.
  void AddComboItem(int id, ULONG_PTR data, const char* text);
  void SelectComboData(int id, ULONG_PTR data);
  void SelectComboIndex(int id, int index);
  ULONG_PTR SelectedComboData(int id) const;
  bool ComboHasSelection(int id) const;
  int ComboCount(int id) const;
  void ClearCombo(int id);
  bool ComboHasText(int id, const char* text) const;
  void PostSelectionChange(int id);

  // The refill rule: ClearCombo, then OfferComboItem per candidate, then FinishComboRefill.
  void OfferComboItem(int id, ULONG_PTR data, const char* text, bool isStoredValue, bool skipDuplicateText);
  void FinishComboRefill(int id);

  HWND dialogWindow = nullptr;
  const DeviceEnumerator* enumerator;
  DeviceSettings settings;
};

// The dialog object in use; its dialog procedure reaches the object through it.
extern DeviceSettingsDialog* settingsDialogInstance;
