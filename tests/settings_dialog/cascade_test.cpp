// The user's changes cascading down the lists, and what OK then hands back.
#include <gmock/gmock.h>

#include <ostream>

#include "settings_dialog_fixture.h"

namespace settings_dialog_test {
namespace {

using ::testing::ElementsAre;
using test_doubles::Mode;

// The tests enumerate a fake installation, build a stored record and drive the dialog through a
// list of steps, where a change made in one step is checked in a later one. Leaving with Return
// writes the outcome to a second record. Except in the quality-limit test, which looks at one
// field, that record is compared whole with the original, edited only where a change is expected,
// so an unwanted change elsewhere fails too. The record has a windowed and a fullscreen half, and
// much of the checking is about which half a pick lands in.
TEST_F(SettingsDialogTest, ChangingTheAdapterRefillsTheDevicesAndTakesTheOnlyModeTheDeviceRuns) {
  Enumerate();
  DeviceSettings original = TypicalSettings(true);
  DeviceSettings chosen;
  int result = Run(original,
                   {[](HWND dialog) { PressOnList(dialog, IDC_ADAPTER_COMBO, VK_DOWN); },
                    [this](HWND dialog) {
                      // List items carry a pointer to the enumerated object as their data, so this
                      // checks the object itself and not just its text.
                      EXPECT_EQ(SelectedData(dialog, IDC_ADAPTER_COMBO), reinterpret_cast<LRESULT>(Adapter(1)));
                      EXPECT_THAT(Texts(dialog, IDC_DEVICE_COMBO), ElementsAre("D3DDEVTYPE_HAL"));
                      EXPECT_EQ(SelectedData(dialog, IDC_DEVICE_COMBO),
                                reinterpret_cast<LRESULT>(Device(1, D3DDEVTYPE_HAL)));
                      // Adapter B runs fullscreen only.
                      EXPECT_FALSE(Enabled(dialog, IDC_WINDOW));
                      EXPECT_TRUE(Enabled(dialog, IDC_FULLSCREEN));
                      // The record started windowed; the dialog has changed the mode by itself,
                      // with no click on a radio button.
                      EXPECT_TRUE(Checked(dialog, IDC_FULLSCREEN));
                      EXPECT_FALSE(Checked(dialog, IDC_WINDOW));
                      EXPECT_TRUE(Enabled(dialog, IDC_RESOLUTION_COMBO));
                      EXPECT_THAT(Texts(dialog, IDC_RESOLUTION_COMBO), ElementsAre("800 by 600", "1024 by 768"));
                      // 800 by 600 is both the stored resolution and the first item here, so this
                      // line does not tell the two rules apart.
                      EXPECT_EQ(SelectedText(dialog, IDC_RESOLUTION_COMBO), "800 by 600");
                      // The stored 75 Hz is not offered here: the first rate is taken.
                      EXPECT_THAT(Texts(dialog, IDC_REFRESHRATE_COMBO), ElementsAre("60 Hz"));
                      EXPECT_EQ(SelectedText(dialog, IDC_BACKBUFFERFORMAT_COMBO), "D3DFMT_A8R8G8B8");
                      PressKey(dialog, VK_RETURN);
                    }},
                   &chosen);
  EXPECT_EQ(result, IDOK);
  DeviceSettings expected = original;
  // The forced change of mode sends the new adapter to the fullscreen half. Its resolution stays
  // 800 by 600 while the rate falls from 75 to 60 Hz; fields not set here must keep their stored
  // values.
  expected.windowed = false;
  expected.fullscreenChoice.adapter = Adapter(1);
  expected.fullscreenChoice.device = Device(1, D3DDEVTYPE_HAL);
  expected.fullscreenChoice.formatSet = FormatSet(1, D3DDEVTYPE_HAL, false, D3DFMT_X8R8G8B8, D3DFMT_A8R8G8B8);
  expected.fullscreenChoice.displayMode = Mode(800, 600, 60, D3DFMT_X8R8G8B8);
  ExpectSameSettings(chosen, expected);  // the windowed record is left as it was
}

// Goes to fullscreen and back without picking from a list. Each half shows its own selections, for
// instance D16 as the depth format in fullscreen and D24S8 windowed, and neither may overwrite the
// other.
TEST_F(SettingsDialogTest, FullscreenEnablesAndFillsTheModeListsAndWindowedDisablesThemAgain) {
  Enumerate();
  DeviceSettings original = TypicalSettings(true);
  DeviceSettings chosen;
  Run(original,
      {[](HWND dialog) { ClickControl(dialog, IDC_FULLSCREEN); },
       [](HWND dialog) {
         EXPECT_TRUE(Checked(dialog, IDC_FULLSCREEN));
         for (int id : {IDC_ADAPTERFORMAT_COMBO, IDC_RESOLUTION_COMBO, IDC_REFRESHRATE_COMBO})
           EXPECT_TRUE(Enabled(dialog, id)) << "list " << id;
         EXPECT_THAT(Texts(dialog, IDC_ADAPTERFORMAT_COMBO), ElementsAre("D3DFMT_X8R8G8B8", "D3DFMT_R5G6B5"));
         EXPECT_THAT(Texts(dialog, IDC_RESOLUTION_COMBO), ElementsAre("640 by 480", "800 by 600", "1024 by 768"));
         EXPECT_EQ(SelectedText(dialog, IDC_RESOLUTION_COMBO), "800 by 600");
         // The rates belong to the selected resolution: 800 by 600 has 60 and 75 Hz, while 1024 by
         // 768 has 60 and 85 Hz in the next test.
         EXPECT_THAT(Texts(dialog, IDC_REFRESHRATE_COMBO), ElementsAre("60 Hz", "75 Hz"));
         EXPECT_EQ(SelectedText(dialog, IDC_REFRESHRATE_COMBO), "75 Hz");
         EXPECT_EQ(SelectedText(dialog, IDC_BACKBUFFERFORMAT_COMBO), "D3DFMT_A8R8G8B8");
         EXPECT_EQ(SelectedText(dialog, IDC_DEPTHSTENCILBUFFERFORMAT_COMBO), "D3DFMT_D16");
         EXPECT_EQ(SelectedText(dialog, IDC_PRESENTINTERVAL_COMBO), "D3DPRESENT_INTERVAL_DEFAULT");
         ClickControl(dialog, IDC_WINDOW);
       },
       [](HWND dialog) {
         EXPECT_TRUE(Checked(dialog, IDC_WINDOW));
         for (int id : {IDC_ADAPTERFORMAT_COMBO, IDC_RESOLUTION_COMBO, IDC_REFRESHRATE_COMBO})
           EXPECT_FALSE(Enabled(dialog, id)) << "list " << id;
         // Windowed, the list holds a single entry, although the fullscreen half still stores 800
         // by 600.
         EXPECT_THAT(Texts(dialog, IDC_RESOLUTION_COMBO), ElementsAre("1024 by 768"));
         EXPECT_EQ(SelectedText(dialog, IDC_BACKBUFFERFORMAT_COMBO), "D3DFMT_X8R8G8B8");
         EXPECT_EQ(SelectedText(dialog, IDC_DEPTHSTENCILBUFFERFORMAT_COMBO), "D3DFMT_D24S8");
         PressKey(dialog, VK_RETURN);
       }},
      &chosen);
  // Nothing was picked and the mode is windowed again, so the record comes back unchanged.
  ExpectSameSettings(chosen, original);
}

// Picks made in fullscreen must be kept even when the user leaves in windowed mode. Down moves the
// resolution from 800 by 600 to 1024 by 768; the stored 75 Hz is not among its 60 and 85 Hz, so 60
// is taken first, and a second Down picks 85.
TEST_F(SettingsDialogTest, ANewFullscreenResolutionSurvivesTheSwitchBackToWindowed) {
  Enumerate();
  DeviceSettings original = TypicalSettings(true);
  DeviceSettings chosen;
  Run(original,
      {[](HWND dialog) { ClickControl(dialog, IDC_FULLSCREEN); },
       [](HWND dialog) { PressOnList(dialog, IDC_RESOLUTION_COMBO, VK_DOWN); },
       [](HWND dialog) {
         EXPECT_EQ(SelectedText(dialog, IDC_RESOLUTION_COMBO), "1024 by 768");
         EXPECT_THAT(Texts(dialog, IDC_REFRESHRATE_COMBO), ElementsAre("60 Hz", "85 Hz"));
         EXPECT_EQ(SelectedText(dialog, IDC_REFRESHRATE_COMBO), "60 Hz");
         PressOnList(dialog, IDC_REFRESHRATE_COMBO, VK_DOWN);
       },
       [](HWND dialog) { ClickControl(dialog, IDC_WINDOW); },
       [](HWND dialog) { PressKey(dialog, VK_RETURN); }},
      &chosen);
  DeviceSettings expected = original;
  // Only the fullscreen display mode differs; the windowed flag and the windowed half are as they
  // were.
  expected.fullscreenChoice.displayMode = Mode(1024, 768, 85, D3DFMT_X8R8G8B8);
  ExpectSameSettings(chosen, expected);
}

// A new adapter format keeps the stored resolution where it is offered, else takes the first in
// catalogue order; the refresh list then keeps the stored rate or takes its first.
struct AdapterFormatCase {
  // Also serves as the test's name suffix, so it must be unique in the suite and hold only letters
  // and digits.
  const char* name;
  // The fullscreen mode in the record before the dialog opens, still in the old adapter format.
  D3DDISPLAYMODE stored;
  // The whole resolution list expected under the new format, in order.
  std::vector<std::string> resolutions;
  const char* resolution;
  // The mode expected after OK; its format member must follow the new adapter format as well.
  D3DDISPLAYMODE chosen;
};

// GoogleTest finds this through the argument's namespace and prints the case's name instead of its
// raw bytes.
void PrintTo(const AdapterFormatCase& c, std::ostream* out) {
  *out << c.name;
}

class AdapterFormatChangeTest : public SettingsDialogTest, public ::testing::WithParamInterface<AdapterFormatCase> {};

// Starts in fullscreen, so the adapter format list is enabled at once and the first step can move
// it down from X8R8G8B8 to R5G6B5.
TEST_P(AdapterFormatChangeTest, NarrowsResolutionsAndBackBuffersToTheNewFormat) {
  Enumerate();
  DeviceSettings original = TypicalSettings(false);
  original.fullscreenChoice.displayMode = GetParam().stored;
  DeviceSettings chosen;
  Run(original,
      {[](HWND dialog) { PressOnList(dialog, IDC_ADAPTERFORMAT_COMBO, VK_DOWN); },
       [](HWND dialog) {
         EXPECT_EQ(SelectedText(dialog, IDC_ADAPTERFORMAT_COMBO), "D3DFMT_R5G6B5");
         EXPECT_EQ(Texts(dialog, IDC_RESOLUTION_COMBO), GetParam().resolutions);
         EXPECT_EQ(SelectedText(dialog, IDC_RESOLUTION_COMBO), GetParam().resolution);
         // The new format offers 60 Hz alone, so the stored 75 Hz of one case and the 85 Hz of the
         // other both give way.
         EXPECT_THAT(Texts(dialog, IDC_REFRESHRATE_COMBO), ElementsAre("60 Hz"));
         EXPECT_THAT(Texts(dialog, IDC_BACKBUFFERFORMAT_COMBO), ElementsAre("D3DFMT_R5G6B5"));
         EXPECT_THAT(Texts(dialog, IDC_MULTISAMPLE_COMBO), ElementsAre("D3DMULTISAMPLE_NONE"));
         PressKey(dialog, VK_RETURN);
       }},
      &chosen);
  DeviceSettings expected = original;
  // The arguments are the adapter's index, the device type, whether windowed, the adapter format
  // and the back-buffer format.
  expected.fullscreenChoice.formatSet = FormatSet(0, D3DDEVTYPE_HAL, false, D3DFMT_R5G6B5, D3DFMT_R5G6B5);
  expected.fullscreenChoice.displayMode = GetParam().chosen;
  ExpectSameSettings(chosen, expected);
}

// In the first case 800 by 600 is still offered and stays, with 75 Hz becoming 60. In the second,
// 1024 by 768 is missing from the list, so the first entry, 640 by 480, is taken at 60 Hz.
INSTANTIATE_TEST_SUITE_P(
    StoredModes, AdapterFormatChangeTest,
    ::testing::Values(AdapterFormatCase{"ResolutionOffered",
                                        {800, 600, 75, D3DFMT_X8R8G8B8},
                                        {"640 by 480", "800 by 600"},
                                        "800 by 600",
                                        {800, 600, 60, D3DFMT_R5G6B5}},
                      AdapterFormatCase{"ResolutionNotOffered",
                                        {1024, 768, 85, D3DFMT_X8R8G8B8},
                                        {"640 by 480", "800 by 600"},
                                        "640 by 480",
                                        {640, 480, 60, D3DFMT_R5G6B5}}),
    [](const auto& info) { return std::string(info.param.name); });

// D16 conflicts with 4 samples but not with 2. When the stored type drops out, the selection goes
// to the first item, no multisampling, and not to the nearest type left; the quality list is then
// refilled for that type.
TEST_F(SettingsDialogTest, ADepthFormatLeavesOutTheMultisampleTypesItConflictsWith) {
  Enumerate();
  DeviceSettings original = TypicalSettings(true);
  // 4 samples is the type that D16 rules out, and level 1 is the upper of its two levels, so both
  // fields have to change.
  original.windowedChoice.multisampleType = D3DMULTISAMPLE_4_SAMPLES;
  original.windowedChoice.multisampleQuality = 1;
  DeviceSettings chosen;
  Run(original,
      {[](HWND dialog) {
         EXPECT_THAT(Texts(dialog, IDC_MULTISAMPLE_COMBO),
                     ElementsAre("D3DMULTISAMPLE_NONE", "D3DMULTISAMPLE_2_SAMPLES", "D3DMULTISAMPLE_4_SAMPLES"));
         EXPECT_EQ(SelectedText(dialog, IDC_MULTISAMPLE_COMBO), "D3DMULTISAMPLE_4_SAMPLES");
         EXPECT_THAT(Texts(dialog, IDC_MULTISAMPLE_QUALITY_COMBO), ElementsAre("0", "1"));
         // D16 stands just before the stored D24S8 in the list, so one Up reaches it.
         PressOnList(dialog, IDC_DEPTHSTENCILBUFFERFORMAT_COMBO, VK_UP);
       },
       [](HWND dialog) {
         EXPECT_EQ(SelectedText(dialog, IDC_DEPTHSTENCILBUFFERFORMAT_COMBO), "D3DFMT_D16");
         EXPECT_THAT(Texts(dialog, IDC_MULTISAMPLE_COMBO), ElementsAre("D3DMULTISAMPLE_NONE", "D3DMULTISAMPLE_2_SAMPLES"));
         EXPECT_EQ(SelectedText(dialog, IDC_MULTISAMPLE_COMBO), "D3DMULTISAMPLE_NONE");
         EXPECT_THAT(Texts(dialog, IDC_MULTISAMPLE_QUALITY_COMBO), ElementsAre("0"));
         PressKey(dialog, VK_RETURN);
       }},
      &chosen);
  DeviceSettings expected = original;
  expected.windowedChoice.depthStencilFormat = D3DFMT_D16;
  expected.windowedChoice.multisampleType = D3DMULTISAMPLE_NONE;
  // No multisampling has only level 0, so the stored level 1 cannot stay.
  expected.windowedChoice.multisampleQuality = 0;
  ExpectSameSettings(chosen, expected);
}

TEST_F(SettingsDialogTest, AQualityBeyondTheTypesCountGivesWayToLevelZero) {
  Enumerate();
  DeviceSettings original = TypicalSettings(true);
  original.windowedChoice.multisampleQuality = 5;  // 2 samples has 3 levels
  DeviceSettings chosen;
  Run(original,
      {[](HWND dialog) {
        EXPECT_THAT(Texts(dialog, IDC_MULTISAMPLE_QUALITY_COMBO), ElementsAre("0", "1", "2"));
        // The level has been replaced before any key is pressed, as soon as the lists are filled.
        // Level 5 lies outside 0 to 2 and becomes 0, not the highest level, 2.
        EXPECT_EQ(SelectedData(dialog, IDC_MULTISAMPLE_QUALITY_COMBO), 0);
        PressKey(dialog, VK_RETURN);
      }},
      &chosen);
  // OK stores the level shown, so the out-of-range value does not come back to the caller.
  EXPECT_EQ(chosen.windowedChoice.multisampleQuality, 0u);
}

// The back-buffer format is changed last, after the quality, vertex processing and present
// interval picks, so the test also shows that those three survive a change in a list the others
// may depend on.
TEST_F(SettingsDialogTest, TheUsersPicksOfTheLastListsAreStored) {
  Enumerate();
  DeviceSettings original = TypicalSettings(true);
  DeviceSettings chosen;
  Run(original,
      {[](HWND dialog) { PressOnList(dialog, IDC_MULTISAMPLE_QUALITY_COMBO, VK_DOWN); },
       [](HWND dialog) { PressOnList(dialog, IDC_VERTEXPROCESSING_COMBO, VK_UP); },
       [](HWND dialog) { PressOnList(dialog, IDC_PRESENTINTERVAL_COMBO, VK_HOME); },
       [](HWND dialog) { PressOnList(dialog, IDC_BACKBUFFERFORMAT_COMBO, VK_UP); },
       [](HWND dialog) {
         EXPECT_EQ(SelectedText(dialog, IDC_BACKBUFFERFORMAT_COMBO), "D3DFMT_A8R8G8B8");
         // One Down led here, so the stored level was 1.
         EXPECT_EQ(SelectedText(dialog, IDC_MULTISAMPLE_QUALITY_COMBO), "2");
         EXPECT_EQ(SelectedText(dialog, IDC_VERTEXPROCESSING_COMBO), "PURE_HARDWARE_VP");
         // Home selects the first item, whichever one was selected before.
         EXPECT_EQ(SelectedText(dialog, IDC_PRESENTINTERVAL_COMBO), "D3DPRESENT_INTERVAL_IMMEDIATE");
         PressKey(dialog, VK_RETURN);
       }},
      &chosen);
  DeviceSettings expected = original;
  // The adapter format stays X8R8G8B8 while the back buffer gains alpha, so a different format set
  // is expected in the windowed half; the fullscreen half is untouched.
  expected.windowedChoice.formatSet = FormatSet(0, D3DDEVTYPE_HAL, true, D3DFMT_X8R8G8B8, D3DFMT_A8R8G8B8);
  expected.windowedChoice.multisampleQuality = 2;
  expected.windowedChoice.vertexProcessing = PURE_HARDWARE_VP;
  expected.windowedChoice.presentInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
  ExpectSameSettings(chosen, expected);
}

}  // namespace
}  // namespace settings_dialog_test
