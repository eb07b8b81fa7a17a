/*
 * Checks that BuildPresentParameters turns the settings in force into a complete
 * D3DPRESENT_PARAMETERS. The tests enumerate a scripted installation, let ChooseInitialSettings
 * fill both halves, and then override single settings before building. Windowed parameters take
 * their size from clientRect, while fullscreen ones take size and refresh rate from the chosen
 * display mode.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "initial_choice_fixture.h"

namespace {

using test_doubles::Mode;

TEST_F(InitialChoiceTest, PresentParametersFollowTheChoiceInForce) {
  struct Case {
    const char* name;
    bool windowed, depthBuffer;
    UINT width, height, refresh;
    D3DFORMAT backBuffer;
    UINT interval;
  };
  const Case cases[] = {
      {"windowed with depth", true, true, 733, 421, 0, D3DFMT_X8R8G8B8, D3DPRESENT_INTERVAL_IMMEDIATE},
      {"windowed without depth", true, false, 733, 421, 0, D3DFMT_X8R8G8B8, D3DPRESENT_INTERVAL_IMMEDIATE},
      {"fullscreen with depth", false, true, 1280, 1024, 75, D3DFMT_R5G6B5, D3DPRESENT_INTERVAL_DEFAULT},
      {"fullscreen without depth", false, false, 1280, 1024, 75, D3DFMT_R5G6B5, D3DPRESENT_INTERVAL_DEFAULT},
  };
  // The desktop mode and the client area of 733 x 421 share no dimension, so the expected size
  // shows which source was used.
  D3DDISPLAYMODE desktop = Mode(1280, 1024, 75, D3DFMT_X8R8G8B8);
  installation.adapters = {HalAdapter(desktop, {desktop, Mode(1280, 1024, 75, D3DFMT_R5G6B5)})};
  installation.rules.deviceType = [](const test_doubles::DeviceTypeQuery& q) {
    // Each half gets a back buffer format of its own, so a format taken from the wrong half is
    // noticed.
    return q.windowed ? q.backBufferFormat == D3DFMT_X8R8G8B8 : q.backBufferFormat == D3DFMT_R5G6B5;
  };
  installation.rules.multiSample = [](const test_doubles::MultiSampleQuery& q) {
    return q.multiSampleType == D3DMULTISAMPLE_NONE;
  };
  // A made-up handle that only has to come out again as hDeviceWindow.
  HWND window = reinterpret_cast<HWND>(0x1234);
  for (const Case& c : cases) {
    needsDepthBuffer = c.depthBuffer;
    Enumerate();
    ASSERT_EQ(framework->ChooseInitialSettings(), S_OK);
    // Done by hand because the initial choice starts windowed here, and before the setters below,
    // which change the half in force.
    framework->settings.windowed = c.windowed;
    framework->isWindowed = c.windowed;
    framework->mainWindow = window;
    framework->clientRect = {0, 0, 733, 421};
    // Enumeration offers no multisampling at all, so 4 samples at quality 3 can only have come
    // from the settings.
    framework->settings.SetCurrentMultisampleType(D3DMULTISAMPLE_4_SAMPLES);
    framework->settings.SetCurrentMultisampleQuality(3);
    framework->settings.SetCurrentDepthStencilFormat(D3DFMT_D24S8);
    // Fills the structure with garbage so that a field the build forgets to write does not pass as
    // zero.
    std::memset(&framework->presentParams, 0xAB, sizeof framework->presentParams);

    framework->BuildPresentParameters();
    const D3DPRESENT_PARAMETERS& p = framework->presentParams;
    EXPECT_EQ(p.Windowed, c.windowed) << c.name;
    EXPECT_EQ(p.BackBufferWidth, c.width) << c.name;
    EXPECT_EQ(p.BackBufferHeight, c.height) << c.name;
    EXPECT_EQ(p.FullScreen_RefreshRateInHz, c.refresh) << c.name;
    EXPECT_EQ(p.BackBufferFormat, c.backBuffer) << c.name;
    EXPECT_EQ(p.BackBufferCount, 1u) << c.name;
    EXPECT_EQ(p.MultiSampleType, D3DMULTISAMPLE_4_SAMPLES) << c.name;
    EXPECT_EQ(p.MultiSampleQuality, 3u) << c.name;
    EXPECT_EQ(p.SwapEffect, D3DSWAPEFFECT_DISCARD) << c.name;
    EXPECT_EQ(p.hDeviceWindow, window) << c.name;
    EXPECT_EQ(p.EnableAutoDepthStencil, c.depthBuffer) << c.name;
    // Without a depth buffer the discard flag and the depth format must both be cleared, although
    // the settings still hold D24S8.
    EXPECT_EQ(p.Flags, c.depthBuffer ? DWORD{D3DPRESENTFLAG_DISCARD_DEPTHSTENCIL} : 0u) << c.name;
    EXPECT_EQ(p.AutoDepthStencilFormat, c.depthBuffer ? D3DFMT_D24S8 : D3DFMT_UNKNOWN) << c.name;
    EXPECT_EQ(p.PresentationInterval, c.interval) << c.name;
  }
}

TEST_F(InitialChoiceTest, AWindowedBackBufferTakesTheClientAreaAtTheTimeOfTheCall) {
  Enumerate();
  ASSERT_EQ(framework->ChooseInitialSettings(), S_OK);
  ASSERT_TRUE(framework->settings.windowed);
  framework->clientRect = {0, 0, 400, 300};
  framework->BuildPresentParameters();
  EXPECT_EQ(framework->presentParams.BackBufferWidth, 400u);
  // The choice is not made again between the two builds, so the new size must come from clientRect
  // alone.
  framework->clientRect = {0, 0, 1000, 10};
  framework->BuildPresentParameters();
  EXPECT_EQ(framework->presentParams.BackBufferWidth, 1000u);
  EXPECT_EQ(framework->presentParams.BackBufferHeight, 10u);
}

}  // namespace
