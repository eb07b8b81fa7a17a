// The frame-count knob closes the main window through its own WM_CLOSE handling.
#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "display/display.h"
#include "recording_window.h"

using ::testing::ElementsAre;

// Presents blank frames to two windows with the limit set to 2, and checks that the limit closes
// the window created first and leaves the other open.
class PresentKnobsTest : public RecordingWindowTest {};

TEST_F(PresentKnobsTest, TheMainWindowGetsCloseAfterItsNthPresentedFrame) {
  setenv("PLATFORM_EXIT_AFTER_FRAMES", "2", 1);
  HWND window = Create();
  HWND other = Create();
  std::vector<uint32_t> frame(320 * 240, 0);
  DrainQueue();
  log.clear();
  ASSERT_TRUE(platform::display::PresentFrame(other, frame.data(), 320, 240, 320 * 4));
  ASSERT_TRUE(platform::display::PresentFrame(other, frame.data(), 320, 240, 320 * 4));
  // This is the third frame presented but only the first for this window; frames of the other
  // window do not count.
  ASSERT_TRUE(platform::display::PresentFrame(window, frame.data(), 320, 240, 320 * 4));
  DrainQueue();
  EXPECT_TRUE(Entries(WM_CLOSE).empty());
  // The second frame for this window reaches the limit, and draining the queue then brings its
  // WM_CLOSE.
  ASSERT_TRUE(platform::display::PresentFrame(window, frame.data(), 320, 240, 320 * 4));
  DrainQueue();
  auto closes = Entries(WM_CLOSE);
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_EQ(closes[0].window, window);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_TRUE(IsWindow(other));
  unsetenv("PLATFORM_EXIT_AFTER_FRAMES");
}
