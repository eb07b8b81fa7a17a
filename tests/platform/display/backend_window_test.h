// A fixture owning one backend window under the headless driver.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "display/backend.h"
#include "display/display.h"
#include "display/events.h"

class BackendWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("PLATFORM_HEADLESS", "1", 1);
    platform::display::WindowGeometry geometry;
    geometry.x = 40;
    geometry.y = 30;
    geometry.width = 200;
    geometry.height = 120;
    ASSERT_TRUE(platform::display::CreateBackendWindow(window, "Backend window", geometry, true));
    platform::display::SetBackendClientTop(window, 20);
  }
  void TearDown() override { platform::display::DestroyBackendWindow(window); }

  static void DrainEvents() {
    platform::display::Event event;
    while (platform::display::PollEvent(&event)) {
    }
  }

  HWND window = reinterpret_cast<HWND>(uintptr_t{0x1234});
  HWND stale = reinterpret_cast<HWND>(uintptr_t{0x9999});
};
