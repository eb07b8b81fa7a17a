#include "font_fixture.h"

LitBox FindLit(const Frame& frame) {
  LitBox box{static_cast<int>(frame.width), static_cast<int>(frame.height), 0, 0, 0};
  for (UINT y = 0; y < frame.height; ++y)
    for (UINT x = 0; x < frame.width; ++x)
      if (frame.At(x, y) != 0) {
        box.left = std::min(box.left, static_cast<int>(x));
        box.top = std::min(box.top, static_cast<int>(y));
        box.right = std::max(box.right, static_cast<int>(x) + 1);
        box.bottom = std::max(box.bottom, static_cast<int>(y) + 1);
        ++box.lit;
      }
  if (box.lit == 0) box = {};
  return box;
}

void FontDeviceTest::SetUp() {
  setenv("PLATFORM_HEADLESS", "1", 1);
  setenv("LP_NUM_THREADS", "2", 0);
  platform::display::WindowGeometry geometry;
  geometry.width = static_cast<int>(kWidth);
  geometry.height = static_cast<int>(kHeight);
  window = reinterpret_cast<HWND>(uintptr_t{0x7101});
  ASSERT_TRUE(platform::display::CreateBackendWindow(window, "font test", geometry, true));
  direct3d = Direct3DCreate9(D3D_SDK_VERSION);
  ASSERT_NE(direct3d, nullptr);
  D3DPRESENT_PARAMETERS p = WindowedParameters();
  ASSERT_EQ(direct3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING,
                                   &p, &device),
            D3D_OK);
  recorder = new test_doubles::DeviceCallRecorder(device);
}

void FontDeviceTest::TearDown() {
  delete recorder;
  if (device) {
    EXPECT_EQ(device->Release(), 0u) << "every object made on the device was released";
  }
  if (direct3d) direct3d->Release();
  platform::display::DestroyBackendWindow(window);
}

D3DPRESENT_PARAMETERS FontDeviceTest::WindowedParameters() const {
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

void FontDeviceTest::MakeDrawable(TextureFont& font) {
  ASSERT_EQ(font.CreateDeviceObjects(recorder), S_OK);
  ASSERT_EQ(font.RestoreVideoObjects(), S_OK);
  recorder->ClearCalls();
}

void FontDeviceTest::ClearBlack() { device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0, 1.0f, 0); }

Frame FontDeviceTest::Draw(TextureFont& font, float x, float y, D3DCOLOR color, const char* text, DWORD drawFlags) {
  ClearBlack();
  device->BeginScene();
  EXPECT_EQ(font.DrawString(x, y, color, text, drawFlags), S_OK);
  device->EndScene();
  return ReadBack();
}

Frame FontDeviceTest::ReadBack() {
  Frame frame{kWidth, kHeight, {}};
  IDirect3DSurface9* surface = nullptr;
  EXPECT_EQ(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &surface), D3D_OK);
  if (!surface) return frame;
  D3DLOCKED_RECT locked;
  EXPECT_EQ(surface->LockRect(&locked, nullptr, D3DLOCK_READONLY), D3D_OK);
  for (UINT y = 0; y < kHeight; ++y)
    for (UINT x = 0; x < kWidth; ++x)
      frame.pixels.push_back(static_cast<const uint32_t*>(locked.pBits)[y * (locked.Pitch / 4) + x] & 0xFFFFFF);
  surface->UnlockRect();
  surface->Release();
  return frame;
}
