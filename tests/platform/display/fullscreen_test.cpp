// Fullscreen in a display mode, and back.
#include <gtest/gtest.h>

#include "backend_window_test.h"
#include "window_events.h"

using namespace platform::display;

class FullscreenTest : public BackendWindowTest {};

TEST_F(FullscreenTest, FullscreenTakesTheModeSizeAndAnnouncesItAsTheProgramsOwn) {
  DrainEvents();
  DisplayMode mode;
  mode.width = 1024;
  mode.height = 768;
  ASSERT_TRUE(SetWindowFullscreen(window, 0, &mode));
  platform::testing::BackendWindowState state;
  ASSERT_TRUE(platform::testing::ReadBackendWindowState(window, &state));
  EXPECT_TRUE(state.fullscreen);
  EXPECT_EQ(state.width, 1024);
  EXPECT_EQ(state.height, 768);

  bool announced = false;
  Event event;
  while (PollEvent(&event)) {
    if (event.kind == EventKind::Resized && event.width == 1024 && event.height == 768) {
      announced = true;
      EXPECT_FALSE(event.interactive);
    }
  }
  EXPECT_TRUE(announced);

  ASSERT_TRUE(SetWindowFullscreen(window, -1, nullptr));
  ASSERT_TRUE(platform::testing::ReadBackendWindowState(window, &state));
  EXPECT_FALSE(state.fullscreen);
  EXPECT_EQ(state.width, 200);
  EXPECT_EQ(state.height, 120);
}

TEST_F(FullscreenTest, ANullModeMeansTheDesktopMode) {
  ASSERT_TRUE(SetWindowFullscreen(window, 0, nullptr));
  platform::testing::BackendWindowState state;
  ASSERT_TRUE(platform::testing::ReadBackendWindowState(window, &state));
  EXPECT_TRUE(state.fullscreen);
  EXPECT_EQ(state.width, 1024);
}

TEST_F(FullscreenTest, AMissingDisplayOrWindowIsRefused) {
  EXPECT_FALSE(SetWindowFullscreen(window, 3, nullptr));
  EXPECT_FALSE(SetWindowFullscreen(window, -2, nullptr));
  EXPECT_FALSE(SetWindowFullscreen(stale, 0, nullptr));
  platform::testing::BackendWindowState state;
  ASSERT_TRUE(platform::testing::ReadBackendWindowState(window, &state));
  EXPECT_FALSE(state.fullscreen);
}

// Window managers mark a fullscreen window maximised as well; Windows never reports that.
TEST_F(FullscreenTest, AFullscreenWindowIsNeverReportedMaximised) {
  ASSERT_TRUE(SetWindowFullscreen(window, 0, nullptr));
  DrainEvents();
  ASSERT_TRUE(platform::testing::InjectMaximize(window));
  Event event;
  while (PollEvent(&event)) EXPECT_NE(event.kind, EventKind::Maximized);
  ASSERT_TRUE(SetWindowFullscreen(window, -1, nullptr));
  DrainEvents();
  ASSERT_TRUE(platform::testing::InjectMaximize(window));
  bool maximised = false;
  while (PollEvent(&event)) maximised = maximised || event.kind == EventKind::Maximized;
  EXPECT_TRUE(maximised) << "a window is reported maximised again once it is not fullscreen";
}

// Without the frame's size known to it, the window system puts the frame where the window was
// asked to be: asked once more, the window goes where it was asked to, and that is what
// platform/user hears.
TEST_F(FullscreenTest, AWindowPlacedOffByItsFrameIsAskedOnceMore) {
  WindowGeometry geometry;
  geometry.x = 100;
  geometry.y = 80;
  geometry.width = 200;
  geometry.height = 120;
  ConfigureBackendWindow(window, geometry);
  DrainEvents();
  ASSERT_TRUE(platform::testing::InjectMove(window, 101, 100));  // the frame at 100, 80
  Event event;
  ASSERT_TRUE(PollEvent(&event));
  EXPECT_EQ(event.kind, EventKind::Moved);
  EXPECT_FALSE(event.interactive);
  EXPECT_EQ(event.x, 100);
  EXPECT_EQ(event.y, 80);
  platform::testing::BackendWindowState state;
  ASSERT_TRUE(platform::testing::ReadBackendWindowState(window, &state));
  EXPECT_EQ(state.x, 99) << "asked less the frame's left border";
  EXPECT_EQ(state.y, 60) << "asked less the frame's top";
  DrainEvents();
  ASSERT_TRUE(platform::testing::InjectMove(window, 98, 59));
  ASSERT_TRUE(PollEvent(&event));
  EXPECT_EQ(event.x, 98) << "asked once only";
}
