// A headless window and a Direct3D device on real Mesa GL, with read-back of the back buffer.
#pragma once

#include <d3d9.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "back_buffer_pixels.h"
#include "display/backend.h"
#include "headless_device.h"

// The fields follow the order Direct3D fixes for these FVF bits: position, diffuse colour, texture
// coordinates. The 28 bytes are passed as the stride, so a field added or moved needs kTlFvf
// changed too.
struct TlVertex {  // D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1
  float x, y, z, rhw;
  D3DCOLOR color;
  float u, v;
};
constexpr DWORD kTlFvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;

class DeviceTest : public ::testing::Test {
 protected:
  static constexpr UINT kWidth = 64;
  static constexpr UINT kHeight = 48;

  void SetUp() override {
    test_fixtures::UseHeadlessDisplay();
    ASSERT_TRUE(test_fixtures::OpenBackendWindow(window, "d3d9 test", kWidth, kHeight));
    direct3d = Direct3DCreate9(D3D_SDK_VERSION);
    ASSERT_NE(direct3d, nullptr);
    ASSERT_EQ(CreateDevice(D3DDEVTYPE_HAL, &device), D3D_OK);
  }

  void TearDown() override {
    // googletest runs TearDown even when SetUp stopped at a failed ASSERT, hence the null checks.
    // An answer other than 0 from the device fails the test, so a test must not leave references
    // to it behind.
    if (device) {
      EXPECT_EQ(device->Release(), 0u);
    }
    if (direct3d) direct3d->Release();
    platform::display::DestroyBackendWindow(window);
  }

  D3DPRESENT_PARAMETERS WindowedParameters() const { return test_fixtures::WindowedParameters(window, kWidth, kHeight); }

  HRESULT CreateDevice(D3DDEVTYPE type, IDirect3DDevice9** result) {
    return test_fixtures::CreateWindowedDevice(direct3d, type, window, kWidth, kHeight, result);
  }

  // The back buffer's pixels, 0x00RRGGBB, rows top-down.
  std::vector<uint32_t> ReadBack() { return test_fixtures::ReadBackBuffer(device, kWidth, kHeight); }
  // There is no bounds check: x must be below 64 and y below 48. Pixel (10, 2) is at 2 * 64 + 10 =
  // 138.
  static uint32_t At(const std::vector<uint32_t>& pixels, UINT x, UINT y) { return pixels[y * kWidth + x]; }

  // A texture whose texels are all different, point-sampled texel for texel in the tests.
  static D3DCOLOR Texel(UINT x, UINT y) { return 0xFF000000u | (x * 30u) << 16 | (y * 30u) << 8 | ((x ^ y) * 17u); }

  // The caller owns the returned reference; null means the creation failed. The default Texel
  // gives (2, 1) the value 0xFF3C1E33. Its x * 30 and y * 30 fit in a byte only up to 8; beyond
  // that they spill into the next channel.
  IDirect3DTexture9* MakeTexture(UINT size, D3DPOOL pool = D3DPOOL_MANAGED,
                                 D3DCOLOR (*texel)(UINT, UINT) = &DeviceTest::Texel) {
    IDirect3DTexture9* texture = nullptr;
    EXPECT_EQ(device->CreateTexture(size, size, 1, 0, D3DFMT_A8R8G8B8, pool, &texture, nullptr), D3D_OK);
    if (!texture) return nullptr;
    D3DLOCKED_RECT locked;
    EXPECT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
    // Pitch is in bytes and may exceed size * 4, so rows are stepped by Pitch / 4 pixels.
    for (UINT y = 0; y < size; ++y)
      for (UINT x = 0; x < size; ++x) static_cast<uint32_t*>(locked.pBits)[y * (locked.Pitch / 4) + x] = texel(x, y);
    EXPECT_EQ(texture->UnlockRect(0), D3D_OK);
    return texture;
  }

  // A screen-space quad covering pixels [x, x + w) × [y, y + h), drawn as a fan.
  static void Quad(TlVertex out[4], float x, float y, float w, float h, D3DCOLOR color, float z = 0.5f) {
    // Direct3D 9 has pixel centres at whole coordinates, so the edges sit half a pixel before
    // them. x = 10 and w = 4 give 9.5 to 13.5, which covers the centres 10 to 13.
    const float l = x - 0.5f, t = y - 0.5f, r = x + w - 0.5f, b = y + h - 0.5f;
    out[0] = {l, t, z, 1, color, 0, 0};
    out[1] = {r, t, z, 1, color, 1, 0};
    out[2] = {r, b, z, 1, color, 1, 1};
    out[3] = {l, b, z, 1, color, 0, 1};
  }

  HRESULT DrawQuad(float x, float y, float w, float h, D3DCOLOR color, float z = 0.5f) {
    TlVertex v[4];
    Quad(v, x, y, w, h, color, z);
    // The FVF stays set on the device afterwards. Callers must be between BeginScene and EndScene.
    device->SetFVF(kTlFvf);
    return device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, v, sizeof(TlVertex));
  }

  HWND window = reinterpret_cast<HWND>(uintptr_t{0x7001});
  IDirect3D9* direct3d = nullptr;
  IDirect3DDevice9* device = nullptr;
};
