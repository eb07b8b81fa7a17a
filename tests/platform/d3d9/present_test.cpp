// Present into the window surface: the pixels drawn, stretched over the client area, counted
// and kept by the display backend. Each test runs on both paths: frames read as the renderer
// calls for (at once on a software rasteriser) and frames kept in flight, as on a GPU.
#include <cstdio>
#include <string>

#include <unistd.h>

#include "d3d9_testing.h"
#include "device_fixture.h"
#include "display/display.h"
#include "display/events.h"
#include "window_events.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

constexpr D3DCOLOR kBlue = 0xFF0000FF, kRed = 0xFFFF0000, kGreen = 0xFF00FF00;

enum class PresentPath { AsTheRendererCallsFor, FramesKeptInFlight };

// Runs every test on a real device and compares what the backend's window holds with what was
// drawn. The path is chosen before the fixture creates the device and put back after it is gone,
// so one setting holds for the device's whole life and the next test starts from the default.
class PresentTest : public DeviceTest, public ::testing::WithParamInterface<PresentPath> {
 protected:
  void SetUp() override {
    platform::d3d9::testing::KeepPresentedFramesInFlight(GetParam() == PresentPath::FramesKeptInFlight);
    DeviceTest::SetUp();
  }
  void TearDown() override {
    DeviceTest::TearDown();
    platform::d3d9::testing::KeepPresentedFramesInFlight(false);
  }

  // The client area of the window as the backend holds it, 0x00RRGGBB.
  platform::testing::WindowPixels Window() {
    platform::testing::WindowPixels pixels;
    // A failed read is recorded but does not end the test, and the caller then gets the pixels as
    // they are. Callers that check the size with ASSERT stop before they index them.
    EXPECT_TRUE(platform::testing::ReadWindowPixels(window, &pixels));
    return pixels;
  }
  static uint32_t ClientAt(const platform::testing::WindowPixels& w, int x, int y) {
    // The pixel rows cover the whole window, including the clientTop rows above the client area.
    // Client row 0 is therefore row clientTop of the buffer, and x needs no offset.
    return w.pixels[static_cast<size_t>(w.clientTop + y) * w.width + x];
  }

  void ResetBackBuffer(UINT width, UINT height, D3DFORMAT format = D3DFMT_X8R8G8B8) {
    D3DPRESENT_PARAMETERS p = WindowedParameters();
    p.BackBufferWidth = width;
    p.BackBufferHeight = height;
    p.BackBufferFormat = format;
    ASSERT_EQ(device->Reset(&p), D3D_OK);
  }

  // Left half red, right half green, over the whole back buffer.
  void DrawHalves(float width, float height) {
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0, 1.0f, 0);
    device->BeginScene();
    // A failing ASSERT returns from this helper only, not from the test that called it.
    ASSERT_EQ(DrawQuad(0, 0, width / 2, height, kRed), D3D_OK);
    ASSERT_EQ(DrawQuad(width / 2, 0, width / 2, height, kGreen), D3D_OK);
    device->EndScene();
  }

  // Drains the backend's queue; true when it held a close command for the window.
  bool CloseCommandQueued() {
    bool found = false;
    platform::display::Event event;
    while (platform::display::PollEvent(&event))
      found |= event.kind == platform::display::EventKind::CloseCommand && event.window == window;
    return found;
  }
};

TEST_P(PresentTest, TheWindowShowsTheClearedAndTexturedFrameTexelForTexel) {
  IDirect3DTexture9* texture = MakeTexture(8);
  device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kBlue, 1.0f, 0);
  device->BeginScene();
  device->SetTexture(0, texture);
  device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
  ASSERT_EQ(DrawQuad(4, 6, 8, 8, 0xFFFFFFFF), D3D_OK);
  device->SetTexture(0, nullptr);
  // SELECTARG2 takes the second argument, which on stage 0 is by default the vertex colour, so
  // this quad comes out plain red where the first one showed its texture.
  device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
  ASSERT_EQ(DrawQuad(40, 30, 10, 5, kRed), D3D_OK);
  device->EndScene();
  ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
  texture->Release();

  const auto shown = Window();
  ASSERT_EQ(shown.width, static_cast<int>(kWidth));
  ASSERT_EQ(shown.height - shown.clientTop, static_cast<int>(kHeight));
  for (UINT y = 0; y < 8; ++y)
    for (UINT x = 0; x < 8; ++x) EXPECT_EQ(ClientAt(shown, 4 + x, 6 + y), Texel(x, y) & 0xFFFFFF) << x << "," << y;
  EXPECT_EQ(ClientAt(shown, 40, 30), 0xFF0000u);
  // The quad at (40, 30) is 10 wide and 5 high, so it covers columns 40 to 49 and rows 30 to 34.
  // (49, 34) is its last pixel and (50, 34) is already background.
  EXPECT_EQ(ClientAt(shown, 49, 34), 0xFF0000u);
  EXPECT_EQ(ClientAt(shown, 50, 34), 0x0000FFu);
  EXPECT_EQ(ClientAt(shown, 0, 0), 0x0000FFu);
  EXPECT_EQ(ClientAt(shown, kWidth - 1, kHeight - 1), 0x0000FFu);
}

TEST_P(PresentTest, PresentedPixelsHaveNoAlphaByteWhateverTheBackBufferFormat) {
  for (D3DFORMAT format : {D3DFMT_X8R8G8B8, D3DFMT_A8R8G8B8, D3DFMT_R5G6B5}) {
    ResetBackBuffer(kWidth, kHeight, format);
    // The alpha of 0x80 would show up in the window's top byte if it were copied along. Pure red
    // is exact in all three formats, R5G6B5 included, so one expected value serves them all.
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0x80FF0000, 1.0f, 0);
    ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    const auto shown = Window();
    EXPECT_EQ(ClientAt(shown, 3, 3), 0xFF0000u) << "format " << format;
  }
}

TEST_P(PresentTest, ABackBufferOfAnotherSizeIsStretchedOverTheWholeClientArea) {
  struct Case {
    UINT width, height;
  };
  // Half size, double size, and a shape squeezed one way and stretched the other, so that a mix-up
  // of width and height shows.
  for (Case c : {Case{kWidth / 2, kHeight / 2}, Case{kWidth * 2, kHeight * 2}, Case{kWidth / 4, kHeight * 3}}) {
    ResetBackBuffer(c.width, c.height);
    DrawHalves(static_cast<float>(c.width), static_cast<float>(c.height));
    ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    const auto shown = Window();
    const int right = static_cast<int>(kWidth) - 1, bottom = static_cast<int>(kHeight) - 1;
    for (int y : {0, bottom / 2, bottom}) {
      EXPECT_EQ(ClientAt(shown, 0, y), 0xFF0000u) << c.width << "x" << c.height << " row " << y;
      // The columns next to the middle are left out because stretching may blend or round there.
      // With an even width W the checks fall on W/2 - 5 and W/2 + 4, equally far from the seam;
      // the corners and edges prove that the frame fills the client area.
      EXPECT_EQ(ClientAt(shown, right / 2 - 4, y), 0xFF0000u) << c.width << "x" << c.height << " row " << y;
      EXPECT_EQ(ClientAt(shown, right / 2 + 5, y), 0x00FF00u) << c.width << "x" << c.height << " row " << y;
      EXPECT_EQ(ClientAt(shown, right, y), 0x00FF00u) << c.width << "x" << c.height << " row " << y;
    }
  }
}

TEST_P(PresentTest, AMultisampledFrameIsResolvedWhollyAfterAClearOfOneRectangle) {
  D3DPRESENT_PARAMETERS p = WindowedParameters();
  // Direct3D 9 does not allow a lockable back buffer to be multisampled, so the fixture's flags
  // are dropped.
  p.Flags = 0;
  p.MultiSampleType = D3DMULTISAMPLE_4_SAMPLES;
  // Support for four samples depends on the driver, so the test is skipped where it is missing.
  if (direct3d->CheckDeviceMultiSampleType(0, D3DDEVTYPE_HAL, p.BackBufferFormat, TRUE, p.MultiSampleType,
                                           nullptr) != D3D_OK)
    GTEST_SKIP() << "no 4-sample back buffers here";
  ASSERT_EQ(device->Reset(&p), D3D_OK);
  device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kBlue, 1.0f, 0);
  device->BeginScene();
  ASSERT_EQ(DrawQuad(0, 0, kWidth, kHeight, kGreen), D3D_OK);
  device->EndScene();
  const D3DRECT small = {10, 10, 20, 20};
  // The last operation before Present touches only pixels 10 to 19 each way. The green outside
  // must still reach the window, which fails if the resolve covers only the rectangle last
  // cleared.
  device->Clear(1, &small, D3DCLEAR_TARGET, kRed, 1.0f, 0);
  ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
  const auto shown = Window();
  EXPECT_EQ(ClientAt(shown, 15, 15), 0xFF0000u);
  EXPECT_EQ(ClientAt(shown, 2, 2), 0x00FF00u);
  EXPECT_EQ(ClientAt(shown, kWidth - 2, kHeight - 2), 0x00FF00u);
}

TEST_P(PresentTest, PresentIntoAWindowTheBackendDoesNotKnowIsAnInvalidCall) {
  // A made-up handle that stands for no window of the backend. The second Present shows that the
  // refusal leaves the device usable.
  HWND stale = reinterpret_cast<HWND>(uintptr_t{0x7fff});
  EXPECT_EQ(device->Present(nullptr, nullptr, stale, nullptr), D3DERR_INVALIDCALL);
  EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
}

TEST_P(PresentTest, OnlyFramesReallyPresentedCountTowardsTheExitKnob) {
  setenv("PLATFORM_EXIT_AFTER_FRAMES", "2", 1);
  // Empties the queue, so that a close command found later can only come from this test's
  // presents.
  CloseCommandQueued();
  ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
  ASSERT_TRUE(platform::d3d9::testing::HoldDeviceLost(device, true));
  EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_DEVICELOST);
  ASSERT_TRUE(platform::d3d9::testing::HoldDeviceLost(device, false));
  EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_DEVICELOST);
  // One frame was shown and two presents were refused. Had the refused ones counted, the limit of
  // two would have been reached here; it is reached only by the present after the Reset.
  EXPECT_FALSE(CloseCommandQueued());
  D3DPRESENT_PARAMETERS p = WindowedParameters();
  ASSERT_EQ(device->Reset(&p), D3D_OK);
  ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
  EXPECT_TRUE(CloseCommandQueued());
  unsetenv("PLATFORM_EXIT_AFTER_FRAMES");
}

TEST_P(PresentTest, TheScreenshotKnobWritesTheLastPresentedFrameStretched) {
  const std::string path = ::testing::TempDir() + "d3d9_present_screenshot.png";
  // Removes a file left by an earlier run, which could otherwise pass for this run's screenshot.
  std::remove(path.c_str());
  setenv("PLATFORM_SCREENSHOT", path.c_str(), 1);
  // The back buffer is half the window's size each way, yet the picture is expected at the full
  // client size: the screenshot holds the stretched frame, not the back buffer.
  ResetBackBuffer(kWidth / 2, kHeight / 2);
  DrawHalves(kWidth / 2, kHeight / 2);
  ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
  EXPECT_EQ(device->Release(), 0u);
  device = nullptr;
  platform::display::DestroyBackendWindow(window);
  // The variable stays set until both the device and its window are gone, and the file is read
  // only after that.
  unsetenv("PLATFORM_SCREENSHOT");

  int width = 0, height = 0, channels = 0;
  // The last argument asks for three channels whatever the file holds, so the lookup below can
  // step three bytes per pixel; `channels` receives the file's own count.
  unsigned char* rgb = stbi_load(path.c_str(), &width, &height, &channels, 3);
  ASSERT_NE(rgb, nullptr) << "no screenshot at " << path;
  EXPECT_EQ(width, static_cast<int>(kWidth));
  EXPECT_EQ(height, static_cast<int>(kHeight));
  auto pixel = [&](int x, int y) {
    const unsigned char* p = rgb + (static_cast<size_t>(y) * width + x) * 3;
    return uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
  };
  EXPECT_EQ(pixel(1, 1), 0xFF0000u);
  EXPECT_EQ(pixel(width - 2, height - 2), 0x00FF00u);
  stbi_image_free(rgb);
  std::remove(path.c_str());
}

TEST_P(PresentTest, EveryRowLandsInItsOwnRowOfTheClientAreaBelowTheMenuStrip) {
  constexpr int kMenuRows = 5;
  // The strip is set before the Reset, and the back buffer is as high as the rows left below it.
  // The frame is then shown without stretching and each row can be compared exactly.
  platform::display::SetBackendClientTop(window, kMenuRows);
  constexpr UINT kClientHeight = kHeight - kMenuRows;
  ResetBackBuffer(kWidth, kClientHeight);
  // Gives every row its own colour, so a frame that is shifted or upside down fails. Row 10 is red
  // 50, green 205, blue 30, or 0x32CD1E. The red and green terms fit their bytes only up to row
  // 51, which limits the client area to 52 rows.
  auto rowColour = [](UINT y) { return 0xFF000000u | (y * 5u) << 16 | (255u - y * 5u) << 8 | (y * 3u); };
  device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0, 1.0f, 0);
  device->BeginScene();
  for (UINT y = 0; y < kClientHeight; ++y) ASSERT_EQ(DrawQuad(0, float(y), kWidth, 1, rowColour(y)), D3D_OK);
  device->EndScene();
  ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
  const auto shown = Window();
  ASSERT_EQ(shown.clientTop, kMenuRows);
  for (UINT y = 0; y < kClientHeight; ++y)
    for (UINT x : {0u, kWidth / 2, kWidth - 1}) EXPECT_EQ(ClientAt(shown, x, y), rowColour(y) & 0xFFFFFF) << x << "," << y;
}

TEST_P(PresentTest, TheExitKnobsLastFrameIsTheOneTheWindowShows) {
  setenv("PLATFORM_EXIT_AFTER_FRAMES", "3", 1);
  CloseCommandQueued();
  // Each frame has its own colour, so the final check tells the third frame from one that lags
  // behind, as could happen with frames in flight.
  for (D3DCOLOR colour : {kRed, kGreen, kBlue}) {
    device->Clear(0, nullptr, D3DCLEAR_TARGET, colour, 1.0f, 0);
    ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
  }
  unsetenv("PLATFORM_EXIT_AFTER_FRAMES");
  EXPECT_TRUE(CloseCommandQueued());
  EXPECT_EQ(ClientAt(Window(), 5, 5), 0x0000FFu);
}

TEST_P(PresentTest, TheScreenshotIsTheLastFramePresentedWhenTheWindowGoesBeforeTheDevice) {
  // One file per process: ctest runs each present path's case in a process of its own, side by side.
  const std::string path = ::testing::TempDir() + "d3d9_present_last_frame." + std::to_string(getpid()) + ".png";
  std::remove(path.c_str());
  setenv("PLATFORM_SCREENSHOT", path.c_str(), 1);
  for (D3DCOLOR colour : {kRed, kGreen, kBlue}) {
    device->Clear(0, nullptr, D3DCLEAR_TARGET, colour, 1.0f, 0);
    ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
  }
  // Here the window goes first, with the device still alive. The last frame must be in the
  // screenshot even if it was still in flight at this point.
  platform::display::DestroyBackendWindow(window);
  unsetenv("PLATFORM_SCREENSHOT");
  EXPECT_EQ(device->Release(), 0u);  // with its window gone, nothing is left in flight
  device = nullptr;

  int width = 0, height = 0, channels = 0;
  unsigned char* rgb = stbi_load(path.c_str(), &width, &height, &channels, 3);
  ASSERT_NE(rgb, nullptr) << "no screenshot at " << path;
  // Blue is the third colour presented; red or green here would mean that an older frame was
  // saved.
  EXPECT_EQ(rgb[0], 0);
  EXPECT_EQ(rgb[1], 0);
  EXPECT_EQ(rgb[2], 255);
  stbi_image_free(rgb);
  std::remove(path.c_str());
}

TEST_P(PresentTest, DrawingIntoTheWindowAfterAPresentGoesOverTheFrame) {
  device->Clear(0, nullptr, D3DCLEAR_TARGET, kRed, 1.0f, 0);
  ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
  platform::display::PixelSurface surface;
  int clientTop = 0;
  ASSERT_TRUE(platform::display::LockWindowSurface(window, &surface, &clientTop));
  // Writes client pixel (9, 7) straight into the window. The presented frame has to be in the
  // surface before it is locked, because a frame that arrived later would paint red over this
  // pixel.
  surface.pixels[(clientTop + 7) * surface.width + 9] = 0x00123456;
  platform::display::UnlockWindowSurface(window);
  device->Clear(0, nullptr, D3DCLEAR_TARGET, kGreen, 1.0f, 0);  // drawn, not presented
  const auto shown = Window();
  EXPECT_EQ(ClientAt(shown, 9, 7), 0x123456u);
  // The neighbour keeps the presented red: neither the direct write nor the green clear, which was
  // never presented, may change it.
  EXPECT_EQ(ClientAt(shown, 10, 7), 0xFF0000u);
}

INSTANTIATE_TEST_SUITE_P(Paths, PresentTest,
                         ::testing::Values(PresentPath::AsTheRendererCallsFor, PresentPath::FramesKeptInFlight),
                         [](const ::testing::TestParamInfo<PresentPath>& info) {
                           // The returned text becomes part of the test name, where googletest
                           // accepts only letters, digits and underscores and needs each name to
                           // be unique.
                           return info.param == PresentPath::FramesKeptInFlight ? "FramesKeptInFlight"
                                                                                 : "AsTheRendererCallsFor";
                         });

}  // namespace
