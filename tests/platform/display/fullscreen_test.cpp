// Fullscreen in a display mode, and back.
#include <gtest/gtest.h>

#include "backend_window_test.h"

using namespace platform::display;

class FullscreenTest : public BackendWindowTest {};

TEST_F(FullscreenTest, FullscreenTakesTheModeSizeAndAnnouncesItAsTheProgramsOwn) {
  // Events from creating the window are dropped so that the loop below sees only what going
  // fullscreen causes.
  DrainEvents();
  DisplayMode mode;
  mode.width = 1024;
  mode.height = 768;
  ASSERT_TRUE(SetWindowFullscreen(window, 0, &mode));
  ExpectWindowState(window, true, 1024, 768);

  bool announced = false;
  Event event;
  while (PollEvent(&event)) {
    // Resized events of other sizes are let pass. Only the one with the mode's size has to be
    // there, and it must not be marked interactive.
    if (event.kind == EventKind::Resized && event.width == 1024 && event.height == 768) {
      announced = true;
      EXPECT_FALSE(event.interactive);
    }
  }
  EXPECT_TRUE(announced);

  // Display -1 means leaving fullscreen. The window must then return to the size the fixture gave
  // it.
  ASSERT_TRUE(SetWindowFullscreen(window, -1, nullptr));
  ExpectWindowState(window, false, 200, 120);
}

TEST_F(FullscreenTest, ANullModeMeansTheDesktopMode) {
  ASSERT_TRUE(SetWindowFullscreen(window, 0, nullptr));
  ExpectWindowState(window, true, 1024, 768);
}

TEST_F(FullscreenTest, AMissingDisplayOrWindowIsRefused) {
  EXPECT_FALSE(SetWindowFullscreen(window, 3, nullptr));
  // Only -1 means leaving fullscreen; another negative index is an error and leaves the window as
  // it was.
  EXPECT_FALSE(SetWindowFullscreen(window, -2, nullptr));
  EXPECT_FALSE(SetWindowFullscreen(stale, 0, nullptr));
  ExpectWindowState(window, false, 200, 120);
}

TEST_F(FullscreenTest, AHeadlessDisplayTakesAListedModeAndGivesItBack) {
  DisplayMode mode;
  mode.width = 800;
  mode.height = 600;
  ASSERT_TRUE(SetWindowFullscreen(window, 0, &mode));
  ExpectWindowState(window, true, 800, 600);
  // The display itself changes to 800 x 600, not just the window, and it returns to 1024 x 768
  // when fullscreen ends.
  ExpectDisplaySize(800, 600);

  ASSERT_TRUE(SetWindowFullscreen(window, -1, nullptr));
  ExpectDisplaySize(1024, 768);
  ExpectWindowState(window, false, 200, 120);
}

TEST_F(FullscreenTest, AHeadlessModeIsGivenBackWhenItsWindowIsDestroyed) {
  DisplayMode mode;
  mode.width = 640;
  mode.height = 480;
  ASSERT_TRUE(SetWindowFullscreen(window, 0, &mode));
  // Fullscreen is not left first, so destroying the window has to restore the display's mode by
  // itself.
  DestroyBackendWindow(window);
  ExpectDisplaySize(1024, 768);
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
  // The same injection is repeated as a control. It does give a Maximized event now, so the
  // silence above came from the window being fullscreen and not from an injection without effect.
  ASSERT_TRUE(platform::testing::InjectMaximize(window));
  bool maximised = false;
  while (PollEvent(&event)) maximised = maximised || event.kind == EventKind::Maximized;
  EXPECT_TRUE(maximised) << "a window is reported maximised again once it is not fullscreen";
}
