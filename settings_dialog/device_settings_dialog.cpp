// The dialog object, its modal run and its dialog procedure.
#include "device_settings_dialog.h"

#include "resource.h"

// The dialog procedure is static and finds its object here, so messages go to the dialog object
// constructed last.
DeviceSettingsDialog* settingsDialogInstance = nullptr;

// The settings are copied and the handlers edit the copy. The enumerator is kept as a pointer, and
// the lists hold pointers to its records, so it must outlive the modal run.
DeviceSettingsDialog::DeviceSettingsDialog(const DeviceEnumerator* enumerator, const DeviceSettings& settings)
    : enumerator(enumerator), settings(settings) {
  settingsDialogInstance = this;
}

DeviceSettingsDialog::~DeviceSettingsDialog() {
  // The test keeps the registration of a dialog object constructed after this one.
  if (settingsDialogInstance == this) settingsDialogInstance = nullptr;
}

// Returns IDOK or IDCANCEL as passed to EndDialog; DialogBoxParamA gives -1 or 0 when the dialog
// could not be run.
int DeviceSettingsDialog::RunModal(HWND parent) {
  INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_SELECTDEVICE), parent,
                                   SettingsDialogProc, 0);
  dialogWindow = nullptr;  // destroyed with the modal run
  return static_cast<int>(result);
}

// Edits remain in the copy after a cancel too, so the caller must look at RunModal's result before
// using them.
void DeviceSettingsDialog::GetChosenSettings(DeviceSettings& out) const { out = settings; }

INT_PTR CALLBACK DeviceSettingsDialog::SettingsDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (settingsDialogInstance == nullptr) return FALSE;
  return settingsDialogInstance->DialogProc(window, message, wParam, lParam);
}

INT_PTR DeviceSettingsDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      // Must be set before the lists are filled, because the list operations send their messages
      // through it.
      dialogWindow = window;
      FillAdapterList();
      // The adapter selection has only been posted at this point and the device list is still
      // empty, so OK starts disabled. It is tested again as the posted changes arrive.
      EnableOkForChoice();
      return TRUE;  // the first tab stop gets the focus
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    default:
      return FALSE;
  }
}

void DeviceSettingsDialog::OnCommand(int id, int code) {
  using Handler = void (DeviceSettingsDialog::*)();
  struct ListHandler {
    int id;
    Handler handler;
  };
  // Each handler refills or reads lists further down, and a selection it makes is posted back as
  // another CBN_SELCHANGE. One user choice thus passes through this table several times, list by
  // list.
  static constexpr ListHandler kListHandlers[] = {
      {IDC_ADAPTER_COMBO, &DeviceSettingsDialog::OnAdapterSelected},
      {IDC_DEVICE_COMBO, &DeviceSettingsDialog::OnDeviceSelected},
      {IDC_ADAPTERFORMAT_COMBO, &DeviceSettingsDialog::OnAdapterFormatSelected},
      {IDC_RESOLUTION_COMBO, &DeviceSettingsDialog::OnResolutionSelected},
      {IDC_REFRESHRATE_COMBO, &DeviceSettingsDialog::OnRefreshRateSelected},
      {IDC_BACKBUFFERFORMAT_COMBO, &DeviceSettingsDialog::OnBackBufferFormatSelected},
      {IDC_DEPTHSTENCILBUFFERFORMAT_COMBO, &DeviceSettingsDialog::OnDepthStencilSelected},
      {IDC_MULTISAMPLE_COMBO, &DeviceSettingsDialog::OnMultisampleTypeSelected},
      {IDC_MULTISAMPLE_QUALITY_COMBO, &DeviceSettingsDialog::OnMultisampleQualitySelected},
      {IDC_VERTEXPROCESSING_COMBO, &DeviceSettingsDialog::OnVertexProcessingSelected},
      {IDC_PRESENTINTERVAL_COMBO, &DeviceSettingsDialog::OnPresentIntervalSelected},
  };
  // The command is tested as well as the button being disabled, so an IDOK that arrives while the
  // choice is incomplete leaves the dialog open.
  if (id == IDOK && !ChoiceIsWhole()) return;
  if (id == IDOK || id == IDCANCEL) {
    EndDialog(dialogWindow, id);
    return;
  }
  if (id == IDC_WINDOW || id == IDC_FULLSCREEN) {
    OnModeSelected();
  } else if (code == CBN_SELCHANGE) {
    for (const ListHandler& entry : kListHandlers) {
      if (entry.id == id) (this->*entry.handler)();
    }
  }
  // Runs after every command that does not close the dialog, so the button follows each step of
  // the cascade.
  EnableOkForChoice();
}

// The choice in force names the adapter and the device selected in the lists, and a format
// set of that device for its own mode: a device that runs in neither mode, or lists that came
// out empty, leave nothing that belongs together.
bool DeviceSettingsDialog::ChoiceIsWhole() const {
  auto* adapter = reinterpret_cast<const EnumAdapter*>(SelectedComboData(IDC_ADAPTER_COMBO));
  auto* device = reinterpret_cast<const EnumDevice*>(SelectedComboData(IDC_DEVICE_COMBO));
  const ModeChoice& choice = settings.windowed ? settings.windowedChoice : settings.fullscreenChoice;
  // After a new adapter is picked, the stored choice names the old one until the mode step runs;
  // the comparison keeps OK disabled in between.
  if (adapter == nullptr || device == nullptr || choice.adapter != adapter || choice.device != device) return false;
  for (const EnumFormatSet* set : ElementsOf<EnumFormatSet>(device->formatSets)) {
    // Sets are compared by address, so a format set left over from another device is not accepted
    // even if its formats are equal.
    if (set == choice.formatSet) return set->windowed == settings.windowed;
  }
  return false;
}

void DeviceSettingsDialog::EnableOkForChoice() {
  EnableWindow(GetDlgItem(dialogWindow, IDOK), ChoiceIsWhole());
}
