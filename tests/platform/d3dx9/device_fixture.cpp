/*
 * Gives each test a headless window, a Direct3D 9 object, a 64x64 device and a temporary folder.
 * TearDown undoes them in reverse order. It expects the device's last Release to return 0, so a
 * test must first release whatever holds the device.
 */
#include "device_fixture.h"

#include <filesystem>

#include "back_buffer_pixels.h"
#include "display/backend.h"
#include "headless_device.h"

void D3dxDeviceTest::SetUp() {
  test_fixtures::UseHeadlessDisplay();
  char folder[] = "/tmp/d3dx9_device_test_XXXXXX";
  // mkdtemp writes the final name over the X's, so folder must be a writable array.
  ASSERT_NE(mkdtemp(folder), nullptr);
  folder_ = folder;
  window = reinterpret_cast<HWND>(uintptr_t{0x7008});
  ASSERT_TRUE(test_fixtures::OpenBackendWindow(window, "d3dx9 test", kWidth, kHeight));
  direct3d = Direct3DCreate9(D3D_SDK_VERSION);
  ASSERT_NE(direct3d, nullptr);
  ASSERT_EQ(test_fixtures::CreateWindowedDevice(direct3d, D3DDEVTYPE_HAL, window, kWidth, kHeight, &device), D3D_OK);
}

void D3dxDeviceTest::TearDown() {
  if (device) {
    EXPECT_EQ(device->Release(), 0u) << "every D3DX object released its device reference";
  }
  if (direct3d) direct3d->Release();
  platform::display::DestroyBackendWindow(window);
  std::filesystem::remove_all(folder_);
}

std::vector<uint32_t> D3dxDeviceTest::ReadBack() { return test_fixtures::ReadBackBuffer(device, kWidth, kHeight); }
