// Shows the settings dialog over the scripted catalogue, with the typical fullscreen record, on
// whatever display there is; prints the dialog's result when it ends and succeeds on IDCANCEL.
#include <cstdio>

#include "device_settings_dialog.h"
#include "scripted_catalogue.h"

int main() {
  test_doubles::ScriptedDirect3D direct3d(settings_dialog_test::TwoAdapterInstallation());
  DeviceEnumerator enumerator;
  enumerator.needsDepthBuffer = true;
  enumerator.SetDirect3D(&direct3d);
  if (FAILED(enumerator.Enumerate())) return 2;
  DeviceSettingsDialog dialog(&enumerator, settings_dialog_test::TypicalSettings(enumerator, false));
  std::puts("showing");
  std::fflush(stdout);
  int result = dialog.RunModal(nullptr);
  std::printf("result %d\n", result);
  return result == IDCANCEL ? 0 : 1;
}
