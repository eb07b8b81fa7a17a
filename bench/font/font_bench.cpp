// The font's two costs: building the atlas once per device (GDI, FreeType and the texel copy),
// and drawing the overlay's three lines every frame on the real device (headless Mesa).
#include <windows.h>
#include <d3d9.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

#include "display/backend.h"
#include "texture_font.h"

namespace {

constexpr UINT kWidth = 750, kHeight = 450;

// A headless window and a device for the whole run.
struct BenchDevice {
  HWND window = reinterpret_cast<HWND>(uintptr_t{0x7201});
  IDirect3D9* direct3d = nullptr;
  IDirect3DDevice9* device = nullptr;

  BenchDevice() {
    setenv("PLATFORM_HEADLESS", "1", 1);
    platform::display::WindowGeometry geometry;
    geometry.width = kWidth;
    geometry.height = kHeight;
    if (!platform::display::CreateBackendWindow(window, "font bench", geometry, true)) return;
    direct3d = Direct3DCreate9(D3D_SDK_VERSION);
    if (!direct3d) return;
    D3DPRESENT_PARAMETERS p = {};
    p.BackBufferWidth = kWidth;
    p.BackBufferHeight = kHeight;
    p.BackBufferFormat = D3DFMT_X8R8G8B8;
    p.BackBufferCount = 1;
    p.SwapEffect = D3DSWAPEFFECT_DISCARD;
    p.hDeviceWindow = window;
    p.Windowed = TRUE;
    p.EnableAutoDepthStencil = TRUE;
    p.AutoDepthStencilFormat = D3DFMT_D24S8;
    p.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
    direct3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &p,
                           &device);
  }
};

BenchDevice& Shared() {
  static BenchDevice bench;
  return bench;
}

void BM_AtlasCreation(benchmark::State& state) {
  IDirect3DDevice9* device = Shared().device;
  if (!device) return state.SkipWithError("no Direct3D device");
  TextureFont font("Arial", static_cast<DWORD>(state.range(0)), FontBold);
  for (auto _ : state) {
    if (font.CreateDeviceObjects(device) != S_OK) return state.SkipWithError("atlas creation failed");
    font.DestroyDeviceObjects();
  }
}
BENCHMARK(BM_AtlasCreation)->Arg(12)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);

// The overlay's three lines; the device texts are the lengths a real run shows.
void BM_DrawOverlayLines(benchmark::State& state) {
  IDirect3DDevice9* device = Shared().device;
  if (!device) return state.SkipWithError("no Direct3D device");
  TextureFont font("Arial", 12, FontBold);
  if (font.CreateDeviceObjects(device) != S_OK || font.RestoreVideoObjects() != S_OK)
    return state.SkipWithError("font objects failed");
  const char* lines[] = {"Use arrow keys to rotate object", "HAL (hw vp): llvmpipe (LLVM 15.0.6, 256 bits)",
                         "60.00 fps (750x450), X8R8G8B8 (D24S8)"};
  device->BeginScene();
  for (auto _ : state) {
    float y = kHeight;
    for (const char* line : lines) {
      y -= 20.0f;
      font.DrawString(2.0f, y, 0xFFFFFF00, line, 0);
    }
  }
  device->EndScene();
  device->Present(nullptr, nullptr, nullptr, nullptr);  // lets the queued draws complete
  state.SetItemsProcessed(state.iterations() * 3);
  font.InvalidateVideoObjects();
  font.DestroyDeviceObjects();
}
BENCHMARK(BM_DrawOverlayLines)->Unit(benchmark::kMicrosecond);

// The same lines with a Present per frame, so the GPU work of the text is in the time too.
void BM_DrawOverlayFrame(benchmark::State& state) {
  IDirect3DDevice9* device = Shared().device;
  if (!device) return state.SkipWithError("no Direct3D device");
  TextureFont font("Arial", 12, FontBold);
  if (font.CreateDeviceObjects(device) != S_OK || font.RestoreVideoObjects() != S_OK)
    return state.SkipWithError("font objects failed");
  const bool withText = state.range(0) != 0;
  for (auto _ : state) {
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1.0f, 0);
    device->BeginScene();
    if (withText) {
      font.DrawString(2.0f, kHeight - 20.0f, 0xFFFFFF00, "Use arrow keys to rotate object", 0);
      font.DrawString(2.0f, kHeight - 40.0f, 0xFFFFFF00, "HAL (hw vp): llvmpipe (LLVM 15.0.6, 256 bits)", 0);
      font.DrawString(2.0f, kHeight - 60.0f, 0xFFFFFF00, "60.00 fps (750x450), X8R8G8B8 (D24S8)", 0);
    }
    device->EndScene();
    device->Present(nullptr, nullptr, nullptr, nullptr);
  }
  font.InvalidateVideoObjects();
  font.DestroyDeviceObjects();
}
BENCHMARK(BM_DrawOverlayFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
