#include "device_fixture.h"

#include <filesystem>

#include "display/backend.h"

void D3dxDeviceTest::SetUp() {
  setenv("PLATFORM_HEADLESS", "1", 1);
  setenv("LP_NUM_THREADS", "2", 0);
  char folder[] = "/tmp/d3dx9_device_test_XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  folder_ = folder;
  window = reinterpret_cast<HWND>(uintptr_t{0x7008});
  platform::display::WindowGeometry geometry;
  geometry.width = int(kWidth);
  geometry.height = int(kHeight);
  ASSERT_TRUE(platform::display::CreateBackendWindow(window, "d3dx9 test", geometry, true));
  direct3d = Direct3DCreate9(D3D_SDK_VERSION);
  ASSERT_NE(direct3d, nullptr);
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
  HRESULT created =
      direct3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &p, &device);
  ASSERT_EQ(created, D3D_OK);
}

void D3dxDeviceTest::TearDown() {
  if (device) {
    EXPECT_EQ(device->Release(), 0u) << "every D3DX object released its device reference";
  }
  if (direct3d) direct3d->Release();
  platform::display::DestroyBackendWindow(window);
  std::filesystem::remove_all(folder_);
}

std::vector<uint32_t> D3dxDeviceTest::ReadBack() {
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
