// Window surfaces: what GDI draws and what a presented frame puts into the client area.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "backend_window_test.h"
#include "window_events.h"
#include "window_registry.h"

using namespace platform::display;

class SurfacesTest : public BackendWindowTest {};

TEST_F(SurfacesTest, LockGivesTheWholeSurfaceWithTheClientTop) {
  PixelSurface surface;
  // Starts at a value the window cannot have, so the 20 checked below must come from the call.
  int clientTop = -1;
  ASSERT_TRUE(LockWindowSurface(window, &surface, &clientTop));
  EXPECT_EQ(surface.width, 200);
  EXPECT_EQ(surface.height, 120);
  EXPECT_EQ(surface.pitch, 800);
  EXPECT_EQ(clientTop, 20);
  // Row 5 lies inside the menu strip, which a lock covers too. Indexing by 200 works because the
  // pitch is exactly 200 * 4 bytes.
  surface.pixels[5 * 200 + 7] = 0x00123456;
  UnlockWindowSurface(window);
  platform::testing::WindowPixels pixels;
  ASSERT_TRUE(platform::testing::ReadWindowPixels(window, &pixels));
  EXPECT_EQ(pixels.pixels[5 * 200 + 7], 0x00123456u);
}

TEST_F(SurfacesTest, PresentFillsTheClientAreaBelowTheMenuStrip) {
  // A 200 x 100 frame with a pitch wider than its rows: red left half, blue right half.
  const int pitchPixels = 256;
  // Each row is followed by 56 unused black pixels. If the pitch were ignored, they would slip
  // into the picture and shift each row further than the last.
  std::vector<uint32_t> frame(static_cast<size_t>(pitchPixels) * 100, 0);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) frame[static_cast<size_t>(y) * pitchPixels + x] = x < 100 ? 0xFF0000 : 0x0000FF;
  }
  ASSERT_TRUE(PresentFrame(window, frame.data(), 200, 100, pitchPixels * 4));
  platform::testing::WindowPixels pixels;
  ASSERT_TRUE(platform::testing::ReadWindowPixels(window, &pixels));
  EXPECT_EQ(pixels.pixels[10 * 200 + 10], 0x00FFFFFFu);  // the menu strip is untouched (white)
  // Surface row 20 is row 0 of the frame, in the red half; row 119 is its last row, 99, and x =
  // 150 is in the blue half.
  EXPECT_EQ(pixels.pixels[20 * 200 + 10], 0x00FF0000u);
  EXPECT_EQ(pixels.pixels[119 * 200 + 150], 0x000000FFu);
}

TEST_F(SurfacesTest, BadArgumentsAndStaleHandlesAreRefused) {
  PixelSurface surface;
  uint32_t pixel = 0;
  EXPECT_FALSE(LockWindowSurface(stale, &surface, nullptr));
  // The refused lock must leave no pixel pointer behind that a caller could write through.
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
  // Showing and hiding return nothing, so only the setting of the image is checked here; the calls
  // just have to run.
  ShowCursorImage(window, true);
  ShowCursorImage(window, false);
}

TEST_F(SurfacesTest, AResizedWindowKeepsWhatFitsAndFillsTheRestWhite) {
  PixelSurface surface;
  ASSERT_TRUE(LockWindowSurface(window, &surface, nullptr));
  // A marked corner pixel shows after the resize whether the old content was kept.
  surface.pixels[0] = 0x00010203;
  UnlockWindowSurface(window);
  WindowGeometry geometry;
  geometry.x = 40;
  geometry.y = 30;
  geometry.width = 300;
  geometry.height = 150;
  ConfigureBackendWindow(window, geometry);
  // The resize changes the surface's size, so it is locked anew instead of using the pointer from
  // the first lock.
  ASSERT_TRUE(LockWindowSurface(window, &surface, nullptr));
  EXPECT_EQ(surface.width, 300);
  EXPECT_EQ(surface.pixels[0], 0x00010203u);
  // Index 299 is the end of row 0, beyond the old width of 200, so there is nothing to keep there.
  EXPECT_EQ(surface.pixels[299], 0x00FFFFFFu);
  UnlockWindowSurface(window);
  DrainEvents();
}

// A frame presented for later: a writer that fills the client rows with one colour and counts
// its calls.
class FrameInFlightTest : public SurfacesTest {
 protected:
  // The writer runs after this method has returned, inside whichever call first needs the surface.
  // It therefore holds the colour by value, and it uses the fixture through `this`, so it has to
  // run while the fixture still exists.
  void PresentLater(uint32_t colour) {
    ASSERT_TRUE(PresentFrameLater(window, [this, colour](const PixelSurface& client) {
      ++writes;
      // Keeps the description the writer was given, pixel pointer included, so that tests can
      // compare it later.
      written = client;
      for (int y = 0; y < client.height; ++y)
        for (int x = 0; x < client.width; ++x)
          reinterpret_cast<uint32_t*>(reinterpret_cast<char*>(client.pixels) + y * client.pitch)[x] = colour;
    }));
  }
  uint32_t ClientPixel(int x, int y) {
    platform::testing::WindowPixels pixels;
    // Reading the window counts as needing the surface, so this also completes a frame still in
    // flight. Tests that check the count before completion must do so before calling it. The 20 is
    // the fixture's client top.
    EXPECT_TRUE(platform::testing::ReadWindowPixels(window, &pixels));
    return pixels.pixels[static_cast<size_t>(20 + y) * pixels.width + x];
  }

  int writes = 0;
  PixelSurface written;
};

TEST_F(FrameInFlightTest, TheFrameIsWrittenOnceWhenTheSurfaceIsFirstNeeded) {
  struct Need {
    const char* what;
    void (*need)(HWND window);
  };
  // Each entry is a different call that has to write the pending frame first. The next frame has
  // an empty writer of its own that does not touch `writes`, so the count still shows only the
  // frame under test.
  const Need needs[] = {
      {"a lock", [](HWND w) { PixelSurface s; LockWindowSurface(w, &s, nullptr); UnlockWindowSurface(w); }},
      {"a read", [](HWND w) { platform::testing::WindowPixels p; platform::testing::ReadWindowPixels(w, &p); }},
      {"FinishFrame", [](HWND w) { FinishFrame(w); }},
      {"the next frame", [](HWND w) { PresentFrameLater(w, [](const PixelSurface&) {}); }},
      {"a wait for input", [](HWND) { Event e; WaitEvent(&e, 0); }},
  };
  for (const Need& need : needs) {
    writes = 0;
    PresentLater(0x00336699);
    EXPECT_EQ(writes, 0) << need.what;
    need.need(window);
    EXPECT_EQ(writes, 1) << need.what;
    // A second request must not run the writer again. It also clears away the empty frame left by
    // that entry before the next round.
    FinishFrame(window);
    EXPECT_EQ(writes, 1) << need.what;
  }
  DrainEvents();
}

TEST_F(FrameInFlightTest, TheWriterGetsTheClientRowsBelowTheMenuStripAtTheSurfacePitch) {
  PresentLater(0x00112233);
  PixelSurface surface;
  ASSERT_TRUE(LockWindowSurface(window, &surface, nullptr));
  UnlockWindowSurface(window);
  // The same address as in the locked surface, 20 rows down, shows that the writer fills the
  // surface directly and not a copy.
  EXPECT_EQ(written.pixels, surface.pixels + 20 * 200);
  EXPECT_EQ(written.width, 200);
  EXPECT_EQ(written.height, 100);
  EXPECT_EQ(written.pitch, 800);
  EXPECT_EQ(ClientPixel(0, 0), 0x00112233u);
  EXPECT_EQ(ClientPixel(199, 99), 0x00112233u);
  EXPECT_EQ(surface.pixels[19 * 200], 0x00FFFFFFu);  // the menu strip is not the frame's
}

TEST_F(FrameInFlightTest, DrawingAfterAPresentGoesOverTheFrameNotUnderIt) {
  PresentLater(0x00FF0000);
  PixelSurface surface;
  ASSERT_TRUE(LockWindowSurface(window, &surface, nullptr));
  // The lock has already written the red frame, so this pixel goes on top of it. Had the frame
  // been left until FinishFrame, it would cover the pixel. Surface row 30 is client row 10.
  surface.pixels[30 * 200 + 10] = 0x000000FF;
  UnlockWindowSurface(window);
  FinishFrame(window);
  EXPECT_EQ(ClientPixel(10, 10), 0x000000FFu);
  EXPECT_EQ(ClientPixel(11, 10), 0x00FF0000u);
}

TEST_F(FrameInFlightTest, AFrameInFlightIsWrittenAtTheOldSizeBeforeAResize) {
  PresentLater(0x00445566);
  WindowGeometry geometry;
  geometry.x = 40;
  geometry.y = 30;
  geometry.width = 150;
  geometry.height = 220;
  // The window goes from 200 x 120 to 150 x 220. The writer was promised the old client area, so
  // it has to run at 200 x 100 before the surface is replaced.
  ConfigureBackendWindow(window, geometry);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(written.width, 200);
  EXPECT_EQ(written.height, 100);
  // Column 149 is the last one in the new width and client row 99 the last of the old surface, so
  // this is the far corner of the part both share.
  EXPECT_EQ(ClientPixel(149, 99), 0x00445566u);  // kept where the new surface overlaps
  EXPECT_EQ(ClientPixel(10, 150), 0x00FFFFFFu);  // the new part is white
  DrainEvents();
}

// Headless, windows are shown nowhere: after frames, drawing and events, not one library of a
// window system is in the process (SDL's alone would bring some fifty).
TEST_F(FrameInFlightTest, AHeadlessRunLoadsNoWindowSystemLibrary) {
  std::vector<uint32_t> frame(200 * 100, 0x00FF0000);
  ASSERT_TRUE(PresentFrame(window, frame.data(), 200, 100, 800));
  PresentLater(0x0000FF00);
  PixelSurface surface;
  ASSERT_TRUE(LockWindowSurface(window, &surface, nullptr));
  UnlockWindowSurface(window);
  ASSERT_TRUE(platform::testing::InjectExpose(window));
  DrainEvents();
  // Linux lists each file mapped into the process here, so a library loaded at run time shows up
  // as well as a linked one.
  std::ifstream maps("/proc/self/maps");
  ASSERT_TRUE(maps.is_open());
  std::string line;
  while (std::getline(maps, line)) {
    // The names are searched for as parts of the line, so a path with a version suffix after the
    // name still matches.
    for (const char* library : {"libSDL2", "libplatform_display_sdl", "libX11", "libwayland-client"})
      EXPECT_EQ(line.find(library), std::string::npos) << line;
  }
}

// A frame in two steps: the read writes `raw` into the rows now, the finish turns each pixel
// into `raw | 0x000F0000` when the frame is needed, and counts its calls.
class TwoStepFrameTest : public FrameInFlightTest {
 protected:
  // The finish works on what the read has left in the surface rows, so nothing else may draw there
  // between the two steps.
  void PresentInTwoSteps(uint32_t raw) {
    ASSERT_TRUE(PresentFrameInTwoSteps(
        window, [raw](const PixelSurface& client) { Fill(client, [raw](uint32_t) { return raw; }); },
        [this](const PixelSurface& client) {
          // Setting the same bits twice gives the same pixel, so only this counter can reveal a
          // finish that ran more than once.
          ++finishes;
          Fill(client, [](uint32_t pixel) { return pixel | 0x000F0000u; });
        }));
  }
  // `change` gets the pixel's present value and returns the new one; the read step ignores its
  // argument, the finish builds on it. Rows are stepped in bytes because the pitch is in bytes.
  template <class Change>
  static void Fill(const PixelSurface& client, Change change) {
    for (int y = 0; y < client.height; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(reinterpret_cast<char*>(client.pixels) + y * client.pitch);
      for (int x = 0; x < client.width; ++x) row[x] = change(row[x]);
    }
  }
  int finishes = 0;
};

TEST_F(TwoStepFrameTest, TheReadIsAtOnceAndTheFinishOnceWhenTheFrameIsNeeded) {
  PresentInTwoSteps(0x00000011);
  EXPECT_EQ(finishes, 0);
  // Reading the pixel is what needs the frame, so the finish runs inside this call: 0x11 with
  // 0x000F0000 set is 0x000F0011.
  EXPECT_EQ(ClientPixel(5, 5), 0x000F0011u);
  EXPECT_EQ(finishes, 1);
  FinishFrame(window);
  EXPECT_EQ(finishes, 1);
}

TEST_F(TwoStepFrameTest, HeadlessAFrameNobodyNeededIsReplacedUnfinishedByTheNext) {
  PresentInTwoSteps(0x00000011);
  PresentInTwoSteps(0x00000022);
  // Unlike a frame given to PresentFrameLater, which the next present writes first, the first
  // frame here is dropped without its finish. The single finish below belongs to the second frame.
  EXPECT_EQ(finishes, 0);
  EXPECT_EQ(ClientPixel(5, 5), 0x000F0022u);
  EXPECT_EQ(finishes, 1);
}

TEST_F(TwoStepFrameTest, AFramePresentedForLaterIsWrittenBeforeATwoStepFrameReadsOverIt) {
  PresentLater(0x00000033);
  PresentInTwoSteps(0x00000044);
  // The pending writer has to run before the new rows are read in. If it ran later, its 0x33 would
  // replace the second frame's pixels.
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(ClientPixel(5, 5), 0x000F0044u);
}

TEST_F(TwoStepFrameTest, EveryTwoStepFrameCountsTowardsTheExitKnob) {
  setenv("PLATFORM_EXIT_AFTER_FRAMES", "2", 1);
  DrainEvents();
  PresentInTwoSteps(0x00000011);
  // The first frame is replaced without being finished but still counts, so this second one
  // reaches the limit of 2.
  PresentInTwoSteps(0x00000022);
  unsetenv("PLATFORM_EXIT_AFTER_FRAMES");
  bool closeQueued = false;
  Event event;
  while (PollEvent(&event)) closeQueued |= event.kind == EventKind::CloseCommand && event.window == window;
  EXPECT_TRUE(closeQueued);
}

TEST_F(TwoStepFrameTest, AFrameInFlightIsFinishedInItsOwnRowsBeforeTheMenuStripChanges) {
  PresentInTwoSteps(0x00000055);
  // The frame's rows begin at 20. Its finish has to run before the client area moves down to 30,
  // or rows 20 to 29 would keep the raw 0x55 without the finished bits.
  SetBackendClientTop(window, 30);
  EXPECT_EQ(finishes, 1);
  PixelSurface surface;
  ASSERT_TRUE(LockWindowSurface(window, &surface, nullptr));
  UnlockWindowSurface(window);
  EXPECT_EQ(surface.pixels[20 * 200 + 5], 0x000F0055u);  // the first row the frame had
  SetBackendClientTop(window, 20);
}

TEST_F(TwoStepFrameTest, AStaleHandleOrAMissingStepIsRefused) {
  const FrameWriter step = [](const PixelSurface&) {};
  EXPECT_FALSE(PresentFrameInTwoSteps(stale, step, step));
  // Only one step is missing in each call, and the window is valid, so each refusal has a single
  // cause.
  EXPECT_FALSE(PresentFrameInTwoSteps(window, nullptr, step));
  EXPECT_FALSE(PresentFrameInTwoSteps(window, step, nullptr));
}
