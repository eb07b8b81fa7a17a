// The effect path of D3DXCreateEffect on arbitrary text: the scanner, the compile of every pass
// (in the compiler's child process), the link and the effect's set-up, then Begin, every Pass and
// End of every technique, on a device whose window has no screen behind it. The stage cache is
// off, so every input meets the compiler.
#include <d3dx9.h>
#include <stdlib.h>

#include <cstddef>
#include <cstdint>

#include "headless_device.h"

namespace {

IDirect3DDevice9* HeadlessDevice() {
  setenv("XDG_CACHE_HOME", "/dev/null", 1);
  test_fixtures::UseHeadlessDisplay();
  HWND window = reinterpret_cast<HWND>(uintptr_t{0x7011});
  if (!test_fixtures::OpenBackendWindow(window, "effect fuzzing", 32, 32)) return nullptr;
  IDirect3D9* direct3d = Direct3DCreate9(D3D_SDK_VERSION);
  IDirect3DDevice9* device = nullptr;
  if (direct3d) test_fixtures::CreateWindowedDevice(direct3d, D3DDEVTYPE_HAL, window, 32, 32, &device);
  return device;
}

void ApplyEveryPass(ID3DXEffect* effect) {
  D3DXEFFECT_DESC description{};
  effect->GetDesc(&description);
  for (UINT t = 0; t < description.Techniques; ++t) {
    if (FAILED(effect->SetTechnique(effect->GetTechnique(t)))) continue;
    UINT passes = 0;
    if (FAILED(effect->Begin(&passes, 0))) continue;
    for (UINT p = 0; p < passes; ++p) effect->Pass(p);
    effect->End();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static IDirect3DDevice9* device = HeadlessDevice();
  if (!device) return 0;
  ID3DXEffect* effect = nullptr;
  if (D3DXCreateEffect(device, data, UINT(size), nullptr, nullptr, 0, nullptr, &effect, nullptr) == S_OK) {
    ApplyEveryPass(effect);
    effect->Release();
  }
  return 0;
}
