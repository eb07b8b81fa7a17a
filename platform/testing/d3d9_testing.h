// Test-only hooks into the Direct3D 9 runtime; never included by the system.
#pragma once

#include <d3d9.h>

#include <chrono>

namespace platform::d3d9::testing {

// Makes `device` report these shader versions in GetDeviceCaps, as a device of an older class
// would; 0 and 0 restore the runtime's own. False when `device` is not a live device of this runtime.
bool ReportShaderVersions(IDirect3DDevice9* device, DWORD vertexShaderVersion, DWORD pixelShaderVersion);

// Holds a device lost (TestCooperativeLevel answers D3DERR_DEVICELOST, Present too) until
// released with false; then it answers D3DERR_DEVICENOTRESET until a Reset succeeds.
// False when `device` is not a live device of this runtime.
bool HoldDeviceLost(IDirect3DDevice9* device, bool lost);

// The clock that presentation is paced by.
class PresentClock {
 public:
  virtual ~PresentClock() = default;
  virtual std::chrono::nanoseconds Now() = 0;
  virtual void SleepUntil(std::chrono::nanoseconds time) = 0;
};

// Paces every device's Present by `clock` (owned by the test); null restores the steady clock.
void InstallPresentClock(PresentClock* clock);

// While set, Direct3DCreate9 returns null, as it does when no OpenGL 3.3 context can be made.
void FailDirect3DCreate9(bool fail);

// While set, Present keeps each frame in flight (copied on the rasteriser, read by the window
// when it needs it) on a software rasteriser too, as it does on a GPU; unset, it reads frames
// there at once.
void KeepPresentedFramesInFlight(bool keep);

// The next GL allocation of a device (texture, buffer, back buffer) reports GL_OUT_OF_MEMORY.
void FailNextGlAllocation();

}  // namespace platform::d3d9::testing
