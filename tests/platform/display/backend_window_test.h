// A fixture owning one backend window under the headless driver.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "display/backend.h"
#include "display/display.h"
#include "display/events.h"
#include "window_events.h"

// The backend window's fullscreen flag and size.
inline void ExpectWindowState(HWND window, bool fullscreen, int width, int height) {
  platform::testing::BackendWindowState state;
  // A failing ASSERT leaves only this helper. The calling test records the failure and carries on.
  ASSERT_TRUE(platform::testing::ReadBackendWindowState(window, &state));
  EXPECT_EQ(state.fullscreen, fullscreen);
  EXPECT_EQ(state.width, width);
  EXPECT_EQ(state.height, height);
}

// Display 0's current mode and bounds have this size.
inline void ExpectDisplaySize(int width, int height) {
  platform::display::DisplayMode current;
  ASSERT_TRUE(platform::display::CurrentDisplayMode(0, &current));
  EXPECT_EQ(current.width, width);
  EXPECT_EQ(current.height, height);
  RECT bounds;
  ASSERT_TRUE(platform::display::DisplayBounds(0, &bounds));
  EXPECT_EQ(bounds.right - bounds.left, width);
  EXPECT_EQ(bounds.bottom - bounds.top, height);
}

// The window is 200 x 120 with its top 20 rows set aside as the menu strip, which leaves a client
// area of 200 x 100. Derived tests write these numbers out, so changing the geometry here means
// changing them too.
class BackendWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the first call into the backend, so that no display is needed.
    setenv("PLATFORM_HEADLESS", "1", 1);
    platform::display::WindowGeometry geometry;
    geometry.x = 40;
    geometry.y = 30;
    geometry.width = 200;
    geometry.height = 120;
    ASSERT_TRUE(platform::display::CreateBackendWindow(window, "Backend window", geometry, true));
    platform::display::SetBackendClientTop(window, 20);
  }
  // This also runs after tests that have destroyed the window themselves, so the call has to cope
  // with a handle whose window is gone.
  void TearDown() override { platform::display::DestroyBackendWindow(window); }

  static void DrainEvents() {
    platform::display::Event event;
    while (platform::display::PollEvent(&event)) {
    }
  }

  HWND window = reinterpret_cast<HWND>(uintptr_t{0x1234});
  // No window is created under this handle, so it serves wherever a test needs one the backend
  // does not know.
  HWND stale = reinterpret_cast<HWND>(uintptr_t{0x9999});
};
