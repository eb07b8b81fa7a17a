// ChangeDeviceFromDialog: the user's choice from the settings dialog becomes the device.
#include "app_framework.h"
#include "device_settings_dialog.h"
#include "framework_errors.h"
#include "reset_failure_code.h"

HRESULT AppFramework::ChangeDeviceFromDialog() {
  if (!isWindowed && FAILED(ToggleFullscreenMode())) {
    ShowError(FW_E_RESET_FAILED, ErrorNotice::MustExit);
    return E_FAIL;
  }
  DeviceSettingsDialog settingsDialog(&enumerator, settings);
  // Cancelling keeps the device, but a switch out of fullscreen made above is not undone.
  if (settingsDialog.RunModal(mainWindow) != IDOK) return S_OK;
  settingsDialog.GetChosenSettings(settings);
  isWindowed = settings.windowed;
  // The old device must go first: InitializeDevice stores the new one in the same `device`
  // pointer, and the old reference would be lost.
  ReleaseDevice();
  const HRESULT hr = InitializeDevice();
  if (FAILED(hr)) {
    if (!isWindowed) ReturnToWindowed();
    // ShowError hands its code back, so the caller receives the failure that was shown.
    return ShowError(ResetFailureCode(hr), ErrorNotice::MustExit);
  }
  if (!animating) DrawOneFrameWhileFrozen();
  return S_OK;
}
