/*
 * Forwards test switches to the classes they control. The two that take a device return false and
 * change nothing when FromInterface does not find it; the other two call static functions, so they
 * need no device.
 */
#include "d3d9_testing.h"
#include "device.h"
#include "direct3d9.h"
#include "present_reader.h"

namespace platform::d3d9::testing {

bool HoldDeviceLost(IDirect3DDevice9* device, bool lost) {
  Device* ours = Device::FromInterface(device);
  if (!ours) return false;
  ours->SetLostByTest(lost);
  return true;
}

void FailDirect3DCreate9(bool fail) { Direct3D9::FailCreationForTesting(fail); }

void KeepPresentedFramesInFlight(bool keep) { PresentReader::KeepFramesInFlightForTesting(keep); }

bool ReportShaderVersions(IDirect3DDevice9* device, DWORD vertexShaderVersion, DWORD pixelShaderVersion) {
  Device* ours = Device::FromInterface(device);
  if (!ours) return false;
  ours->SetShaderVersionsByTest(vertexShaderVersion, pixelShaderVersion);
  return true;
}

}  // namespace platform::d3d9::testing
