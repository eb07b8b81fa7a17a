// A headless window with a real Direct3D device on Mesa, a recorder in front of it, and
// read-back of the back buffer, for fonts made on that device.
#pragma once

#include <windows.h>
#include <d3d9.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "device_call_recorder.h"
#include "display/backend.h"
#include "texture_font.h"

// Pixels 0x00RRGGBB, rows top-down.
struct Frame {
  UINT width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(UINT x, UINT y) const { return pixels[y * width + x]; }
  bool operator==(const Frame&) const = default;
};

// The smallest rectangle holding every non-black pixel; empty when none is lit.
struct LitBox {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  int lit = 0;
};
LitBox FindLit(const Frame& frame);

class FontDeviceTest : public ::testing::Test {
 protected:
  static constexpr UINT kWidth = 320;
  static constexpr UINT kHeight = 96;

  void SetUp() override;
  void TearDown() override;

  D3DPRESENT_PARAMETERS WindowedParameters() const;
  // A font on the recorder, with its atlas and video objects made.
  void MakeDrawable(TextureFont& font);
  void ClearBlack();
  // Draws one string on a black frame and reads the frame back.
  Frame Draw(TextureFont& font, float x, float y, D3DCOLOR color, const char* text, DWORD drawFlags = 0);
  Frame ReadBack();

  HWND window = nullptr;
  IDirect3D9* direct3d = nullptr;
  IDirect3DDevice9* device = nullptr;
  test_doubles::DeviceCallRecorder* recorder = nullptr;
};
