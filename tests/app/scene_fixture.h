// Test-only: a SceneApp on a 750 × 450 runtime device (Mesa, headless) behind a DrawingCallLog,
// with an effect double or the real effect, and read-back of the back buffer.
#pragma once

#include <windows.h>
#include <d3d9.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "drawing_call_log.h"
#include "recording_effect.h"
#include "scene_app.h"

class SceneTest : public ::testing::Test {
 protected:
  static constexpr UINT kWidth = 750;
  static constexpr UINT kHeight = 450;

  void SetUp() override;
  void TearDown() override;

  // The recording effect in place of hlsl.fx, with its parameter handles looked up.
  void UseRecordingEffect();
  // Textures on the real device, named "depth0" … "normal5" in the log.
  void MakeFaceTextures();
  // The font and the quad made on the device, as CreateDeviceObjects makes them.
  void MakeQuadAndFont();
  std::vector<uint32_t> ReadBack();  // 0x00RRGGBB, rows top-down
  // The real device's reference count.
  ULONG DeviceReferences();
  // The log's entries from the first that starts with `first` on, up to (not including) the
  // first one after it that starts with `end`.
  std::vector<std::string> Slice(const std::string& first, const std::string& end) const;

  HWND window = nullptr;
  IDirect3D9* direct3d = nullptr;
  IDirect3DDevice9* real = nullptr;
  std::vector<std::string> log;
  std::unique_ptr<test_doubles::DrawingCallLog> device;
  std::unique_ptr<test_doubles::RecordingEffect> effect;
  std::unique_ptr<SceneApp> app;
};
