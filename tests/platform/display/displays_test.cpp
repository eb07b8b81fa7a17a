// Displays and modes under the headless driver.
#include <gtest/gtest.h>

#include <cstdlib>

#include "display/backend.h"
#include "display/display.h"

using namespace platform::display;

class DisplaysTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("PLATFORM_HEADLESS", "1", 1); }
};

TEST_F(DisplaysTest, TheHeadlessDriverHasOneDisplayWithItsMode) {
  EXPECT_TRUE(IsHeadless());
  ASSERT_EQ(DisplayCount(), 1);
  EXPECT_FALSE(DisplayName(0).empty());
  std::vector<DisplayMode> modes = DisplayModes(0);
  ASSERT_EQ(modes.size(), 1u);
  EXPECT_EQ(modes[0].width, 1024);
  EXPECT_EQ(modes[0].height, 768);
  EXPECT_EQ(modes[0].bitsPerPixel, 32);
  DisplayMode current;
  ASSERT_TRUE(CurrentDisplayMode(0, &current));
  EXPECT_EQ(current.width, 1024);
  RECT bounds;
  ASSERT_TRUE(DisplayBounds(0, &bounds));
  EXPECT_EQ(bounds.right - bounds.left, 1024);
  EXPECT_EQ(bounds.bottom - bounds.top, 768);
}

TEST_F(DisplaysTest, ADisplayThatDoesNotExistIsRefused) {
  DisplayMode mode;
  RECT bounds;
  for (int display : {-1, 1, 1000}) {
    EXPECT_TRUE(DisplayName(display).empty());
    EXPECT_TRUE(DisplayModes(display).empty());
    EXPECT_FALSE(CurrentDisplayMode(display, &mode));
    EXPECT_FALSE(DisplayBounds(display, &bounds));
  }
  EXPECT_FALSE(CurrentDisplayMode(0, nullptr));
}
