// The runtime knobs that watch presented frames: closing after N frames, the screenshot.
#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cstdio>
#include <string>
#include <vector>

#include "backend_window_test.h"
#include "display/knobs.h"

using namespace platform::display;

class KnobsTest : public BackendWindowTest {
 protected:
  void Present(uint32_t colour) {
    // 200 x 100 is exactly the client area below the menu strip, and the pitch of 800 is 200
    // pixels of 4 bytes.
    std::vector<uint32_t> frame(200 * 100, colour);
    ASSERT_TRUE(PresentFrame(window, frame.data(), 200, 100, 800));
  }

  bool CloseCommandQueued() {
    // Reads the queue to its end, so each call reports only commands that arrived since the one
    // before.
    Event event;
    bool found = false;
    while (PollEvent(&event)) found = found || (event.kind == EventKind::CloseCommand && event.window == window);
    return found;
  }
};

TEST_F(KnobsTest, TheMainWindowIsAskedToCloseAfterItsNthFrame) {
  setenv("PLATFORM_EXIT_AFTER_FRAMES", "3", 1);
  Present(0);
  Present(0);
  EXPECT_FALSE(CloseCommandQueued());
  Present(0);
  EXPECT_TRUE(CloseCommandQueued());
  // The fourth frame must not ask again; the command comes at the third frame, not at each one
  // from there on.
  Present(0);
  EXPECT_FALSE(CloseCommandQueued());
  // The environment belongs to the whole process, so a count left set would also act on later
  // tests.
  unsetenv("PLATFORM_EXIT_AFTER_FRAMES");
}

TEST_F(KnobsTest, MalformedFrameCountsAreIgnored) {
  // 0 is the answer for no limit. "3x" has to be refused as a whole instead of being read as 3.
  for (const char* value : {"", "0", "-4", "3x", "frames"}) {
    setenv("PLATFORM_EXIT_AFTER_FRAMES", value, 1);
    EXPECT_EQ(ExitAfterFrames(), 0) << value;
  }
  unsetenv("PLATFORM_EXIT_AFTER_FRAMES");
}

TEST_F(KnobsTest, TheScreenshotIsTheLastPresentedClientAreaWrittenOnClose) {
  std::string path = ::testing::TempDir() + "knobs_screenshot.png";
  // A picture left by an earlier run would let the load below succeed even if nothing were
  // written.
  std::remove(path.c_str());
  setenv("PLATFORM_SCREENSHOT", path.c_str(), 1);
  Present(0x00FF0000);
  Present(0x0000FF00);
  // Destroying the window is what writes the picture, so it has to come before the load.
  DestroyBackendWindow(window);
  unsetenv("PLATFORM_SCREENSHOT");

  int width = 0, height = 0, channels = 0;
  unsigned char* image = stbi_load(path.c_str(), &width, &height, &channels, 3);
  ASSERT_NE(image, nullptr) << path;
  EXPECT_EQ(width, 200);
  EXPECT_EQ(height, 100);
  // The last frame was 0x0000FF00, pure green. Had the first one been kept, red would be 255 here.
  // The height of 100 shows that the menu strip is left out.
  EXPECT_EQ(image[0], 0);
  EXPECT_EQ(image[1], 255);
  EXPECT_EQ(image[2], 0);
  stbi_image_free(image);
  std::remove(path.c_str());
}

TEST_F(KnobsTest, MessageBoxesGoToStandardErrorWhenHeadless) { EXPECT_TRUE(MessageBoxesOnStderr()); }
