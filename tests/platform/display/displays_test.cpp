// Displays and modes under the headless driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>

#include "display/backend.h"
#include "display/display.h"

using namespace platform::display;

class DisplaysTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("PLATFORM_HEADLESS", "1", 1); }
};

TEST_F(DisplaysTest, TheHeadlessDisplayOffersTheUsualModesUpToItsSizeAt60Hz) {
  EXPECT_TRUE(IsHeadless());
  // One display means that 0 is the only valid index, which the refusal test below builds on.
  ASSERT_EQ(DisplayCount(), 1);
  EXPECT_FALSE(DisplayName(0).empty());
  const std::vector<DisplayMode> modes = DisplayModes(0);
  struct Size {
    int width, height;
  };
  // Modes are compared by position, so the list has to run from the smallest to the largest. The
  // last entry is the display's own size, which is also the current mode below.
  const Size expected[] = {{640, 480}, {800, 600}, {1024, 768}};
  // Stops on a different count, as the loop indexes `expected` by the number of modes returned.
  ASSERT_EQ(modes.size(), std::size(expected));
  for (size_t i = 0; i < modes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(modes[i].width, expected[i].width);
    EXPECT_EQ(modes[i].height, expected[i].height);
    EXPECT_EQ(modes[i].refreshRate, 60);
    EXPECT_EQ(modes[i].bitsPerPixel, 32);
  }
  DisplayMode current;
  ASSERT_TRUE(CurrentDisplayMode(0, &current));
  EXPECT_EQ(current.width, 1024);
  EXPECT_EQ(current.height, 768);
  EXPECT_EQ(current.refreshRate, 60);
  RECT bounds;
  ASSERT_TRUE(DisplayBounds(0, &bounds));
  EXPECT_EQ(bounds.right - bounds.left, 1024);
  EXPECT_EQ(bounds.bottom - bounds.top, 768);
}

TEST_F(DisplaysTest, ADisplayThatDoesNotExistIsRefused) {
  DisplayMode mode;
  RECT bounds;
  // -1 and 1 are the nearest indices on either side of the only display; 1000 is far outside.
  for (int display : {-1, 1, 1000}) {
    EXPECT_TRUE(DisplayName(display).empty());
    EXPECT_TRUE(DisplayModes(display).empty());
    EXPECT_FALSE(CurrentDisplayMode(display, &mode));
    EXPECT_FALSE(DisplayBounds(display, &bounds));
  }
  // Display 0 exists, so here it is the missing output pointer alone that causes the refusal.
  EXPECT_FALSE(CurrentDisplayMode(0, nullptr));
}
