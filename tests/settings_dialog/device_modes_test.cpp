// Windowed or fullscreen: the radio buttons follow what the selected device can run, and the
// dialog never leaves a mode whose lists cannot be filled.
#include <gmock/gmock.h>

#include "settings_dialog_fixture.h"

namespace settings_dialog_test {
namespace {

using ::testing::ElementsAre;
using test_doubles::Mode;

// The reference device of adapter A runs windowed only.
class WindowedOnlyDeviceTest : public SettingsDialogTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WindowedOnlyDeviceTest, ChoosingItChecksWindowedAndDisablesFullscreen) {
  Enumerate();
  DeviceSettings original = TypicalSettings(GetParam());
  DeviceSettings chosen;
  int result = Run(original,
                   {[](HWND dialog) { PressOnList(dialog, IDC_DEVICE_COMBO, VK_DOWN); },
                    [](HWND dialog) {
                      EXPECT_EQ(SelectedText(dialog, IDC_DEVICE_COMBO), "D3DDEVTYPE_REF");
                      EXPECT_TRUE(Enabled(dialog, IDC_WINDOW));
                      EXPECT_FALSE(Enabled(dialog, IDC_FULLSCREEN));
                      EXPECT_TRUE(Checked(dialog, IDC_WINDOW));
                      EXPECT_FALSE(Checked(dialog, IDC_FULLSCREEN));
                      EXPECT_FALSE(Enabled(dialog, IDC_RESOLUTION_COMBO));
                      EXPECT_THAT(Texts(dialog, IDC_BACKBUFFERFORMAT_COMBO),
                                  ElementsAre("D3DFMT_A8R8G8B8", "D3DFMT_X8R8G8B8"));
                      EXPECT_EQ(SelectedText(dialog, IDC_BACKBUFFERFORMAT_COMBO), "D3DFMT_X8R8G8B8");
                      EXPECT_THAT(Texts(dialog, IDC_VERTEXPROCESSING_COMBO), ElementsAre("SOFTWARE_VP"));
                      EXPECT_THAT(Texts(dialog, IDC_PRESENTINTERVAL_COMBO),
                                  ElementsAre("D3DPRESENT_INTERVAL_IMMEDIATE", "D3DPRESENT_INTERVAL_DEFAULT",
                                              "D3DPRESENT_INTERVAL_ONE"));
                      PressKey(dialog, VK_RETURN);
                    }},
                   &chosen);
  EXPECT_EQ(result, IDOK);
  DeviceSettings expected = original;
  expected.windowed = true;
  expected.windowedChoice.device = Device(0, D3DDEVTYPE_REF);
  expected.windowedChoice.formatSet = FormatSet(0, D3DDEVTYPE_REF, true, D3DFMT_X8R8G8B8, D3DFMT_X8R8G8B8);
  expected.windowedChoice.vertexProcessing = SOFTWARE_VP;
  // The fullscreen record, in force or not, keeps its hardware device.
  ExpectSameSettings(chosen, expected);
}

INSTANTIATE_TEST_SUITE_P(FromEitherMode, WindowedOnlyDeviceTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "FromWindowed" : "FromFullscreen"; });

// Windowed operation takes the desktop's format as its adapter format; a record whose windowed
// half was never filled has none, and no device offers it.
TEST_F(SettingsDialogTest, AnUnfilledWindowedRecordLeavesOnlyFullscreenToChoose) {
  Enumerate();
  DeviceSettings original = TypicalSettings(false);
  original.windowedChoice = ModeChoice{};
  DeviceSettings chosen;
  Run(original,
      {[](HWND dialog) {
        EXPECT_FALSE(Enabled(dialog, IDC_WINDOW));
        EXPECT_TRUE(Checked(dialog, IDC_FULLSCREEN));
        EXPECT_EQ(SelectedText(dialog, IDC_BACKBUFFERFORMAT_COMBO), "D3DFMT_A8R8G8B8");
        PressKey(dialog, VK_RETURN);
      }},
      &chosen);
  ExpectSameSettings(chosen, original);
}

// A record whose fullscreen half was never filled: switching to fullscreen fills every list,
// takes the first item where nothing is stored, and OK hands back a complete fullscreen choice.
TEST_F(SettingsDialogTest, AnUnfilledFullscreenRecordIsFilledFromTheFirstItems) {
  Enumerate();
  DeviceSettings original = TypicalSettings(true);
  original.fullscreenChoice = ModeChoice{};
  DeviceSettings chosen;
  Run(original,
      {[](HWND dialog) { ClickControl(dialog, IDC_FULLSCREEN); },
       [](HWND dialog) {
         EXPECT_EQ(SelectedText(dialog, IDC_ADAPTERFORMAT_COMBO), "D3DFMT_X8R8G8B8");
         EXPECT_EQ(SelectedText(dialog, IDC_RESOLUTION_COMBO), "640 by 480");
         EXPECT_EQ(SelectedText(dialog, IDC_REFRESHRATE_COMBO), "60 Hz");
         EXPECT_EQ(SelectedText(dialog, IDC_BACKBUFFERFORMAT_COMBO), "D3DFMT_A8R8G8B8");
         EXPECT_EQ(SelectedText(dialog, IDC_DEPTHSTENCILBUFFERFORMAT_COMBO), "D3DFMT_D16");
         PressKey(dialog, VK_RETURN);
       }},
      &chosen);
  DeviceSettings expected = original;
  expected.windowed = false;
  ModeChoice& fullscreen = expected.fullscreenChoice;
  fullscreen.adapter = Adapter(0);
  fullscreen.device = Device(0, D3DDEVTYPE_HAL);
  fullscreen.formatSet = FormatSet(0, D3DDEVTYPE_HAL, false, D3DFMT_X8R8G8B8, D3DFMT_A8R8G8B8);
  fullscreen.displayMode = Mode(640, 480, 60, D3DFMT_X8R8G8B8);
  fullscreen.depthStencilFormat = D3DFMT_D16;
  // The unset values that the lists offer stay: no multisampling, SOFTWARE_VP, DEFAULT.
  ExpectSameSettings(chosen, expected);
}

// An adapter format that the device runs only windowed is not offered for fullscreen, since no
// back-buffer format would go with it.
TEST_F(SettingsDialogTest, FullscreenOffersOnlyAdapterFormatsWithFullscreenFormatSets) {
  auto accepts = installation.rules.deviceType;
  installation.rules.deviceType = [accepts](const test_doubles::DeviceTypeQuery& query) {
    if (query.adapterFormat == D3DFMT_R5G6B5 && !query.windowed) return false;
    return accepts(query);
  };
  Enumerate();
  ASSERT_NE(FormatSet(0, D3DDEVTYPE_HAL, true, D3DFMT_R5G6B5, D3DFMT_R5G6B5), nullptr);
  Run(TypicalSettings(false), {[](HWND dialog) {
        EXPECT_THAT(Texts(dialog, IDC_ADAPTERFORMAT_COMBO), ElementsAre("D3DFMT_X8R8G8B8"));
        PressKey(dialog, VK_ESCAPE);
      }});
}

}  // namespace
}  // namespace settings_dialog_test
