/*
 * Checks that one flag, windowed, decides which of two stored mode choices the accessors read and
 * the setters write. Both halves are filled with differing values, and each getter is compared
 * under both settings of the flag. The setters are then run with the flag off, and both halves are
 * inspected directly, so a write that reached the wrong half would show.
 */
#include "device_settings.h"

#include <gtest/gtest.h>

namespace {

TEST(DeviceSettings, AccessorsReadAndWriteTheHalfSelectedByWindowed) {
  EnumAdapter windowedAdapter, fullscreenAdapter;
  EnumDevice windowedDevice, fullscreenDevice;
  EnumFormatSet windowedSet, fullscreenSet;
  // The ordinal, device type and back buffer format are given values on the format sets alone; the
  // adapter and device records serve only as distinct addresses.
  windowedSet.adapterOrdinal = 1;
  windowedSet.deviceType = D3DDEVTYPE_REF;
  windowedSet.backBufferFormat = D3DFMT_X8R8G8B8;
  fullscreenSet.adapterOrdinal = 2;
  fullscreenSet.deviceType = D3DDEVTYPE_HAL;
  fullscreenSet.backBufferFormat = D3DFMT_R5G6B5;

  DeviceSettings settings;
  // The initialiser follows the member order of ModeChoice, so reordering that struct changes what
  // these values mean. Each field differs from its fullscreen counterpart below; an equal pair
  // would hide a getter that reads the wrong half.
  settings.windowedChoice = {&windowedAdapter, &windowedDevice, &windowedSet, {800, 600, 0, D3DFMT_X8R8G8B8},
                             D3DFMT_D16,       D3DMULTISAMPLE_NONE, 0,      SOFTWARE_VP,
                             D3DPRESENT_INTERVAL_IMMEDIATE};
  settings.fullscreenChoice = {&fullscreenAdapter, &fullscreenDevice, &fullscreenSet, {1024, 768, 85, D3DFMT_R5G6B5},
                               D3DFMT_D24S8,       D3DMULTISAMPLE_2_SAMPLES, 1,     HARDWARE_VP,
                               D3DPRESENT_INTERVAL_ONE};

  for (bool windowed : {true, false}) {
    settings.windowed = windowed;
    // Picks the expected half directly from the fields, without going through the accessors under
    // test.
    const ModeChoice& choice = windowed ? settings.windowedChoice : settings.fullscreenChoice;
    EXPECT_EQ(settings.CurrentAdapter(), choice.adapter);
    EXPECT_EQ(settings.CurrentDevice(), choice.device);
    EXPECT_EQ(settings.CurrentFormatSet(), choice.formatSet);
    EXPECT_EQ(settings.CurrentAdapterOrdinal(), windowed ? 1u : 2u);
    EXPECT_EQ(settings.CurrentDeviceType(), windowed ? D3DDEVTYPE_REF : D3DDEVTYPE_HAL);
    EXPECT_EQ(settings.CurrentBackBufferFormat(), windowed ? D3DFMT_X8R8G8B8 : D3DFMT_R5G6B5);
    EXPECT_EQ(settings.CurrentDisplayMode().Width, windowed ? 800u : 1024u);
    EXPECT_EQ(settings.CurrentDisplayMode().RefreshRate, windowed ? 0u : 85u);
    EXPECT_EQ(settings.CurrentDepthStencilFormat(), windowed ? D3DFMT_D16 : D3DFMT_D24S8);
    EXPECT_EQ(settings.CurrentMultisampleType(), windowed ? D3DMULTISAMPLE_NONE : D3DMULTISAMPLE_2_SAMPLES);
    EXPECT_EQ(settings.CurrentMultisampleQuality(), windowed ? 0u : 1u);
    EXPECT_EQ(settings.CurrentVertexProcessing(), windowed ? SOFTWARE_VP : HARDWARE_VP);
    EXPECT_EQ(settings.CurrentPresentInterval(), windowed ? D3DPRESENT_INTERVAL_IMMEDIATE : D3DPRESENT_INTERVAL_ONE);
  }

  settings.windowed = false;
  // Each new value differs from what both halves held before, so a setter that did nothing would
  // be noticed.
  settings.SetCurrentDepthStencilFormat(D3DFMT_D32);
  settings.SetCurrentMultisampleType(D3DMULTISAMPLE_8_SAMPLES);
  settings.SetCurrentMultisampleQuality(5);
  settings.SetCurrentVertexProcessing(PURE_HARDWARE_VP);
  settings.SetCurrentPresentInterval(D3DPRESENT_INTERVAL_FOUR);
  EXPECT_EQ(settings.fullscreenChoice.depthStencilFormat, D3DFMT_D32);
  EXPECT_EQ(settings.fullscreenChoice.multisampleType, D3DMULTISAMPLE_8_SAMPLES);
  EXPECT_EQ(settings.fullscreenChoice.multisampleQuality, 5u);
  EXPECT_EQ(settings.fullscreenChoice.vertexProcessing, PURE_HARDWARE_VP);
  EXPECT_EQ(settings.fullscreenChoice.presentInterval, D3DPRESENT_INTERVAL_FOUR);
  // The windowed half must still hold the values it was initialised with.
  EXPECT_EQ(settings.windowedChoice.depthStencilFormat, D3DFMT_D16);
  EXPECT_EQ(settings.windowedChoice.multisampleType, D3DMULTISAMPLE_NONE);
  EXPECT_EQ(settings.windowedChoice.multisampleQuality, 0u);
  EXPECT_EQ(settings.windowedChoice.vertexProcessing, SOFTWARE_VP);
  EXPECT_EQ(settings.windowedChoice.presentInterval, D3DPRESENT_INTERVAL_IMMEDIATE);
}

}  // namespace
