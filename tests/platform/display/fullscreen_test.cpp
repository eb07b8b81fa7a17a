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

TEST_F(FullscreenTest, AHeadlessDisplayTakesAListedModeAndGivesItBack) {
  DisplayMode mode;
  mode.width = 800;
  mode.height = 600;
  ASSERT_TRUE(SetWindowFullscreen(window, 0, &mode));
  platform::testing::BackendWindowState state;
  ASSERT_TRUE(platform::testing::ReadBackendWindowState(window, &state));
  EXPECT_TRUE(state.fullscreen);
  EXPECT_EQ(state.width, 800);
  EXPECT_EQ(state.height, 600);
  DisplayMode current;
  ASSERT_TRUE(CurrentDisplayMode(0, &current));
  EXPECT_EQ(current.width, 800);
  EXPECT_EQ(current.height, 600);
  RECT bounds;
  ASSERT_TRUE(DisplayBounds(0, &bounds));
  EXPECT_EQ(bounds.right - bounds.left, 800);
  EXPECT_EQ(bounds.bottom - bounds.top, 600);

  ASSERT_TRUE(SetWindowFullscreen(window, -1, nullptr));
  ASSERT_TRUE(CurrentDisplayMode(0, &current));
  EXPECT_EQ(current.width, 1024);
  EXPECT_EQ(current.height, 768);
  ASSERT_TRUE(platform::testing::ReadBackendWindowState(window, &state));
  EXPECT_FALSE(state.fullscreen);
  EXPECT_EQ(state.width, 200);
}

TEST_F(FullscreenTest, AHeadlessModeIsGivenBackWhenItsWindowIsDestroyed) {
  DisplayMode mode;
  mode.width = 640;
  mode.height = 480;
  ASSERT_TRUE(SetWindowFullscreen(window, 0, &mode));
  DestroyBackendWindow(window);
  DisplayMode current;
  ASSERT_TRUE(CurrentDisplayMode(0, &current));
  EXPECT_EQ(current.width, 1024);
  EXPECT_EQ(current.height, 768);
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
