// Window surfaces: what GDI draws and what a presented frame puts into the client area.
#include <gtest/gtest.h>

#include <vector>

#include "backend_window_test.h"
#include "window_events.h"

using namespace platform::display;

class SurfacesTest : public BackendWindowTest {};

TEST_F(SurfacesTest, LockGivesTheWholeSurfaceWithTheClientTop) {
  PixelSurface surface;
  int clientTop = -1;
  ASSERT_TRUE(LockWindowSurface(window, &surface, &clientTop));
  EXPECT_EQ(surface.width, 200);
  EXPECT_EQ(surface.height, 120);
  EXPECT_EQ(surface.pitch, 800);
  EXPECT_EQ(clientTop, 20);
  surface.pixels[5 * 200 + 7] = 0x00123456;
  UnlockWindowSurface(window);
  platform::testing::WindowPixels pixels;
  ASSERT_TRUE(platform::testing::ReadWindowPixels(window, &pixels));
  EXPECT_EQ(pixels.pixels[5 * 200 + 7], 0x00123456u);
}

TEST_F(SurfacesTest, PresentFillsTheClientAreaBelowTheMenuStrip) {
  // A 200 x 100 frame with a pitch wider than its rows: red left half, blue right half.
  const int pitchPixels = 256;
  std::vector<uint32_t> frame(static_cast<size_t>(pitchPixels) * 100, 0);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) frame[static_cast<size_t>(y) * pitchPixels + x] = x < 100 ? 0xFF0000 : 0x0000FF;
  }
  ASSERT_TRUE(PresentFrame(window, frame.data(), 200, 100, pitchPixels * 4));
  platform::testing::WindowPixels pixels;
  ASSERT_TRUE(platform::testing::ReadWindowPixels(window, &pixels));
  EXPECT_EQ(pixels.pixels[10 * 200 + 10], 0x00FFFFFFu);  // the menu strip is untouched (white)
  EXPECT_EQ(pixels.pixels[20 * 200 + 10], 0x00FF0000u);
  EXPECT_EQ(pixels.pixels[119 * 200 + 150], 0x000000FFu);
}

TEST_F(SurfacesTest, BadArgumentsAndStaleHandlesAreRefused) {
  PixelSurface surface;
  uint32_t pixel = 0;
  EXPECT_FALSE(LockWindowSurface(stale, &surface, nullptr));
  EXPECT_EQ(surface.pixels, nullptr);
  EXPECT_FALSE(LockWindowSurface(window, nullptr, nullptr));
  EXPECT_FALSE(PresentFrame(stale, &pixel, 1, 1, 4));
  EXPECT_FALSE(PresentFrame(window, nullptr, 1, 1, 4));
  EXPECT_FALSE(PresentFrame(window, &pixel, 2, 1, 4));  // pitch shorter than a row
  EXPECT_FALSE(PresentFrame(window, &pixel, -1, 1, 4));
  EXPECT_FALSE(SetCursorImage(window, &pixel, 0, 1, 0, 0));
  EXPECT_FALSE(SetCursorImage(window, &pixel, 1, 1, 1, 0));  // hot spot outside the image
  EXPECT_FALSE(SetCursorImage(stale, &pixel, 1, 1, 0, 0));
  EXPECT_FALSE(IsWindowMinimized(stale));
  EXPECT_FALSE(WindowHasFocus(stale));
}

TEST_F(SurfacesTest, ACursorImageCanBeSetAndShown) {
  std::vector<uint32_t> image(32 * 32, 0xFF808080u);
  EXPECT_TRUE(SetCursorImage(window, image.data(), 32, 32, 3, 4));
  ShowCursorImage(window, true);
  ShowCursorImage(window, false);
}

TEST_F(SurfacesTest, AResizedWindowKeepsWhatFitsAndFillsTheRestWhite) {
  PixelSurface surface;
  ASSERT_TRUE(LockWindowSurface(window, &surface, nullptr));
  surface.pixels[0] = 0x00010203;
  UnlockWindowSurface(window);
  WindowGeometry geometry;
  geometry.x = 40;
  geometry.y = 30;
  geometry.width = 300;
  geometry.height = 150;
  ConfigureBackendWindow(window, geometry);
  ASSERT_TRUE(LockWindowSurface(window, &surface, nullptr));
  EXPECT_EQ(surface.width, 300);
  EXPECT_EQ(surface.pixels[0], 0x00010203u);
  EXPECT_EQ(surface.pixels[299], 0x00FFFFFFu);
  UnlockWindowSurface(window);
  DrainEvents();
}
