// A headless window and a Direct3D device on real Mesa GL, with read-back of the back buffer.
#pragma once

#include <d3d9.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "display/backend.h"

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
    setenv("PLATFORM_HEADLESS", "1", 1);
    setenv("LP_NUM_THREADS", "2", 0);
    platform::display::WindowGeometry geometry;
    geometry.width = static_cast<int>(kWidth);
    geometry.height = static_cast<int>(kHeight);
    ASSERT_TRUE(platform::display::CreateBackendWindow(window, "d3d9 test", geometry, true));
    direct3d = Direct3DCreate9(D3D_SDK_VERSION);
    ASSERT_NE(direct3d, nullptr);
    ASSERT_EQ(CreateDevice(D3DDEVTYPE_HAL, &device), D3D_OK);
  }

  void TearDown() override {
    if (device) {
      EXPECT_EQ(device->Release(), 0u);
    }
    if (direct3d) direct3d->Release();
    platform::display::DestroyBackendWindow(window);
  }

  D3DPRESENT_PARAMETERS WindowedParameters() const {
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
    p.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;
    p.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
    return p;
  }

  HRESULT CreateDevice(D3DDEVTYPE type, IDirect3DDevice9** result) {
    D3DPRESENT_PARAMETERS p = WindowedParameters();
    return direct3d->CreateDevice(D3DADAPTER_DEFAULT, type, window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &p, result);
  }

  // The back buffer's pixels, 0x00RRGGBB, rows top-down.
  std::vector<uint32_t> ReadBack() {
    std::vector<uint32_t> pixels;
    IDirect3DSurface9* surface = nullptr;
    EXPECT_EQ(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &surface), D3D_OK);
    if (!surface) return pixels;
    D3DLOCKED_RECT locked;
    EXPECT_EQ(surface->LockRect(&locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    for (UINT y = 0; y < kHeight; ++y)
      for (UINT x = 0; x < kWidth; ++x)
        pixels.push_back(static_cast<const uint32_t*>(locked.pBits)[y * (locked.Pitch / 4) + x] & 0xFFFFFF);
    surface->UnlockRect();
    surface->Release();
    return pixels;
  }
  static uint32_t At(const std::vector<uint32_t>& pixels, UINT x, UINT y) { return pixels[y * kWidth + x]; }

  // A texture whose texels are all different, point-sampled texel for texel in the tests.
  static D3DCOLOR Texel(UINT x, UINT y) { return 0xFF000000u | (x * 30u) << 16 | (y * 30u) << 8 | ((x ^ y) * 17u); }

  IDirect3DTexture9* MakeTexture(UINT size, D3DPOOL pool = D3DPOOL_MANAGED,
                                 D3DCOLOR (*texel)(UINT, UINT) = &DeviceTest::Texel) {
    IDirect3DTexture9* texture = nullptr;
    EXPECT_EQ(device->CreateTexture(size, size, 1, 0, D3DFMT_A8R8G8B8, pool, &texture, nullptr), D3D_OK);
    if (!texture) return nullptr;
    D3DLOCKED_RECT locked;
    EXPECT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
    for (UINT y = 0; y < size; ++y)
      for (UINT x = 0; x < size; ++x) static_cast<uint32_t*>(locked.pBits)[y * (locked.Pitch / 4) + x] = texel(x, y);
    EXPECT_EQ(texture->UnlockRect(0), D3D_OK);
    return texture;
  }

  // A screen-space quad covering pixels [x, x + w) × [y, y + h), drawn as a fan.
  static void Quad(TlVertex out[4], float x, float y, float w, float h, D3DCOLOR color, float z = 0.5f) {
    const float l = x - 0.5f, t = y - 0.5f, r = x + w - 0.5f, b = y + h - 0.5f;
    out[0] = {l, t, z, 1, color, 0, 0};
    out[1] = {r, t, z, 1, color, 1, 0};
    out[2] = {r, b, z, 1, color, 1, 1};
    out[3] = {l, b, z, 1, color, 0, 1};
  }

  HRESULT DrawQuad(float x, float y, float w, float h, D3DCOLOR color, float z = 0.5f) {
    TlVertex v[4];
    Quad(v, x, y, w, h, color, z);
    device->SetFVF(kTlFvf);
    return device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, v, sizeof(TlVertex));
  }

  HWND window = reinterpret_cast<HWND>(uintptr_t{0x7001});
  IDirect3D9* direct3d = nullptr;
  IDirect3DDevice9* device = nullptr;
};
