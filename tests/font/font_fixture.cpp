/*
 * Brings up a headless window with a real Direct3D device and turns drawn text into pixels and
 * boxes that tests can compare. SetUp has to finish before MakeDrawable can bind a font to the
 * recorder, and Draw then clears, draws inside a scene and reads the frame back. The fixture
 * itself calls the device directly, so its clears and scenes stay out of the recorded calls.
 */
#include "font_fixture.h"

#include "back_buffer_pixels.h"
#include "headless_device.h"

LitBox FindLit(const Frame& frame) {
  // Starts inside out, so the first lit pixel sets all four edges: a single one at (5, 3) gives
  // left 5, top 3, right 6, bottom 4.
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
  test_fixtures::UseHeadlessDisplay();
  window = reinterpret_cast<HWND>(uintptr_t{0x7101});
  ASSERT_TRUE(test_fixtures::OpenBackendWindow(window, "font test", kWidth, kHeight));
  direct3d = Direct3DCreate9(D3D_SDK_VERSION);
  ASSERT_NE(direct3d, nullptr);
  ASSERT_EQ(test_fixtures::CreateWindowedDevice(direct3d, D3DDEVTYPE_HAL, window, kWidth, kHeight, &device), D3D_OK);
  recorder = new test_doubles::DeviceCallRecorder(device);
}

void FontDeviceTest::TearDown() {
  delete recorder;
  // Null when SetUp stopped at an earlier assertion.
  if (device) {
    EXPECT_EQ(device->Release(), 0u) << "every object made on the device was released";
  }
  if (direct3d) direct3d->Release();
  platform::display::DestroyBackendWindow(window);
}

D3DPRESENT_PARAMETERS FontDeviceTest::WindowedParameters() const {
  return test_fixtures::WindowedParameters(window, kWidth, kHeight);
}

void FontDeviceTest::MakeDrawable(TextureFont& font) {
  ASSERT_EQ(font.CreateDeviceObjects(recorder), S_OK);
  ASSERT_EQ(font.RestoreVideoObjects(), S_OK);
  // Drops the creation calls, so a test sees just what it does afterwards.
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

Frame FontDeviceTest::ReadBack() { return Frame{kWidth, kHeight, test_fixtures::ReadBackBuffer(device, kWidth, kHeight)}; }
