// Test-only: a headless window and a Direct3D device of the runtime on Mesa, a temporary
// folder for files, and read-back of the back buffer.
#pragma once

#include <d3d9.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

class D3dxDeviceTest : public ::testing::Test {
 public:
  static constexpr UINT kWidth = 64;
  static constexpr UINT kHeight = 64;
  // A pixel of a read-back frame.
  static uint32_t At(const std::vector<uint32_t>& pixels, UINT x, UINT y) { return pixels[y * kWidth + x]; }

 protected:

  void SetUp() override;
  void TearDown() override;

  std::string TempPath(const std::string& name) const { return folder_ + "/" + name; }
  std::vector<uint32_t> ReadBack();  // 0x00RRGGBB, rows top-down

  HWND window = nullptr;
  IDirect3D9* direct3d = nullptr;
  IDirect3DDevice9* device = nullptr;

 private:
  std::string folder_;
};
