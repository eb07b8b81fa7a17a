// Opening the dialog: every list filled from the catalogue, the record's values selected, and a
// settled record that OK hands back unchanged.
#include <gmock/gmock.h>

#include <ostream>

#include "settings_dialog_fixture.h"

namespace settings_dialog_test {
namespace {

using ::testing::ElementsAre;

// Each expected list follows from the scripted installation, and each selection from the windowed
// half of the typical record. The step ends with Esc, so the run must return IDCANCEL.
TEST_F(SettingsDialogTest, WindowedSettingsOpenWithEveryListFilledAndTheirValuesSelected) {
  Enumerate();
  int result = Run(TypicalSettings(true), {[](HWND dialog) {
                     EXPECT_THAT(Texts(dialog, IDC_ADAPTER_COMBO), ElementsAre("Scripted adapter A", "Scripted adapter B"));
                     EXPECT_EQ(SelectedText(dialog, IDC_ADAPTER_COMBO), "Scripted adapter A");
                     EXPECT_THAT(Texts(dialog, IDC_DEVICE_COMBO), ElementsAre("D3DDEVTYPE_HAL", "D3DDEVTYPE_REF"));
                     EXPECT_EQ(SelectedText(dialog, IDC_DEVICE_COMBO), "D3DDEVTYPE_HAL");
                     EXPECT_TRUE(Checked(dialog, IDC_WINDOW));
                     EXPECT_FALSE(Checked(dialog, IDC_FULLSCREEN));
                     EXPECT_TRUE(Enabled(dialog, IDC_WINDOW));
                     EXPECT_TRUE(Enabled(dialog, IDC_FULLSCREEN));
                     // An X8R8G8B8 desktop accepts a back buffer of its own format and also
                     // A8R8G8B8, hence two entries.
                     EXPECT_THAT(Texts(dialog, IDC_BACKBUFFERFORMAT_COMBO),
                                 ElementsAre("D3DFMT_A8R8G8B8", "D3DFMT_X8R8G8B8"));
                     EXPECT_EQ(SelectedText(dialog, IDC_BACKBUFFERFORMAT_COMBO), "D3DFMT_X8R8G8B8");
                     EXPECT_THAT(Texts(dialog, IDC_DEPTHSTENCILBUFFERFORMAT_COMBO),
                                 ElementsAre("D3DFMT_D16", "D3DFMT_D24S8"));
                     EXPECT_EQ(SelectedText(dialog, IDC_DEPTHSTENCILBUFFERFORMAT_COMBO), "D3DFMT_D24S8");
                     // D24S8 is selected and conflicts with no sample count, so all three types
                     // appear. The fullscreen test below selects D16 and loses the 4-sample entry.
                     EXPECT_THAT(Texts(dialog, IDC_MULTISAMPLE_COMBO),
                                 ElementsAre("D3DMULTISAMPLE_NONE", "D3DMULTISAMPLE_2_SAMPLES", "D3DMULTISAMPLE_4_SAMPLES"));
                     EXPECT_EQ(SelectedText(dialog, IDC_MULTISAMPLE_COMBO), "D3DMULTISAMPLE_2_SAMPLES");
                     // The scripted rules give 2 samples three quality levels, which are listed
                     // from zero as 0, 1 and 2.
                     EXPECT_THAT(Texts(dialog, IDC_MULTISAMPLE_QUALITY_COMBO), ElementsAre("0", "1", "2"));
                     EXPECT_EQ(SelectedText(dialog, IDC_MULTISAMPLE_QUALITY_COMBO), "1");
                     EXPECT_THAT(Texts(dialog, IDC_VERTEXPROCESSING_COMBO),
                                 ElementsAre("PURE_HARDWARE_VP", "HARDWARE_VP", "SOFTWARE_VP"));
                     EXPECT_EQ(SelectedText(dialog, IDC_VERTEXPROCESSING_COMBO), "HARDWARE_VP");
                     // The HAL device also reports interval TWO, but Direct3D 9 allows that one
                     // only in fullscreen, so it must be absent here.
                     EXPECT_THAT(Texts(dialog, IDC_PRESENTINTERVAL_COMBO),
                                 ElementsAre("D3DPRESENT_INTERVAL_IMMEDIATE", "D3DPRESENT_INTERVAL_DEFAULT",
                                             "D3DPRESENT_INTERVAL_ONE"));
                     EXPECT_EQ(SelectedText(dialog, IDC_PRESENTINTERVAL_COMBO), "D3DPRESENT_INTERVAL_ONE");
                     PressKey(dialog, VK_ESCAPE);
                   }});
  EXPECT_EQ(result, IDCANCEL);
}

// Windowed operation runs in the desktop's mode, so each display-mode list holds that one value,
// disabled, taken from the record whatever the catalogue offers.
struct WindowedModeCase {
  // Stored in the record's windowed choice before the dialog opens; the three strings are the
  // texts it must produce.
  D3DDISPLAYMODE desktop;
  const char* format;
  const char* resolution;
  const char* refreshRate;
};

// Names a failing case by its mode, such as "1024 by 768 at 60 Hz".
void PrintTo(const WindowedModeCase& c, std::ostream* out) {
  *out << c.resolution << " at " << c.refreshRate;
}

class WindowedDisplayModeTest : public SettingsDialogTest, public ::testing::WithParamInterface<WindowedModeCase> {};

TEST_P(WindowedDisplayModeTest, ShowsTheRecordsDesktopModeAsOneDisabledItemPerList) {
  Enumerate();
  DeviceSettings settings = TypicalSettings(true);
  // Only the display mode is replaced; the adapter, device and format set stay those of the
  // typical record.
  settings.windowedChoice.displayMode = GetParam().desktop;
  Run(settings, {[](HWND dialog) {
        const WindowedModeCase& expected = GetParam();
        EXPECT_THAT(Texts(dialog, IDC_ADAPTERFORMAT_COMBO), ElementsAre(expected.format));
        EXPECT_THAT(Texts(dialog, IDC_RESOLUTION_COMBO), ElementsAre(expected.resolution));
        EXPECT_THAT(Texts(dialog, IDC_REFRESHRATE_COMBO), ElementsAre(expected.refreshRate));
        for (int id : {IDC_ADAPTERFORMAT_COMBO, IDC_RESOLUTION_COMBO, IDC_REFRESHRATE_COMBO}) {
          // Reading the first text with at() throws if the list is empty, so an empty list fails
          // the test instead of reading past the end.
          EXPECT_EQ(SelectedText(dialog, id), Texts(dialog, id).at(0)) << "list " << id;
          EXPECT_FALSE(Enabled(dialog, id)) << "list " << id;
        }
        PressKey(dialog, VK_ESCAPE);
      }});
}

// The first case has rate 0, shown as "Default Rate". The last, 1600 x 1200 at 85 Hz, is not among
// the adapter's scripted modes, so it can only have come from the record.
INSTANTIATE_TEST_SUITE_P(
    Desktops, WindowedDisplayModeTest,
    ::testing::Values(WindowedModeCase{{1024, 768, 0, D3DFMT_X8R8G8B8}, "D3DFMT_X8R8G8B8", "1024 by 768", "Default Rate"},
                      WindowedModeCase{{1024, 768, 60, D3DFMT_X8R8G8B8}, "D3DFMT_X8R8G8B8", "1024 by 768", "60 Hz"},
                      WindowedModeCase{{1600, 1200, 85, D3DFMT_X8R8G8B8}, "D3DFMT_X8R8G8B8", "1600 by 1200", "85 Hz"}));

// Here the mode lists come from the catalogue and are open to choice, in contrast to the single
// disabled items of windowed operation.
TEST_F(SettingsDialogTest, FullscreenSettingsOpenWithTheModeListsEnabledAndTheStoredModeSelected) {
  Enumerate();
  Run(TypicalSettings(false), {[](HWND dialog) {
        EXPECT_TRUE(Checked(dialog, IDC_FULLSCREEN));
        EXPECT_FALSE(Checked(dialog, IDC_WINDOW));
        EXPECT_THAT(Texts(dialog, IDC_ADAPTERFORMAT_COMBO), ElementsAre("D3DFMT_X8R8G8B8", "D3DFMT_R5G6B5"));
        EXPECT_EQ(SelectedText(dialog, IDC_ADAPTERFORMAT_COMBO), "D3DFMT_X8R8G8B8");
        // Each resolution once although the catalogue holds it once per refresh rate.
        EXPECT_THAT(Texts(dialog, IDC_RESOLUTION_COMBO), ElementsAre("640 by 480", "800 by 600", "1024 by 768"));
        EXPECT_EQ(SelectedText(dialog, IDC_RESOLUTION_COMBO), "800 by 600");
        // Only the rates of the selected format and resolution count: X8R8G8B8 at 800 x 600 has 60
        // and 75 Hz. The 85 Hz mode belongs to 1024 x 768 and must not show up.
        EXPECT_THAT(Texts(dialog, IDC_REFRESHRATE_COMBO), ElementsAre("60 Hz", "75 Hz"));
        EXPECT_EQ(SelectedText(dialog, IDC_REFRESHRATE_COMBO), "75 Hz");
        // The data attached to an item is checked apart from its text, as plain numbers: the
        // format's value, the packed resolution and the rate in hertz.
        EXPECT_EQ(SelectedData(dialog, IDC_ADAPTERFORMAT_COMBO), 22);         // D3DFMT_X8R8G8B8
        EXPECT_EQ(SelectedData(dialog, IDC_RESOLUTION_COMBO), 0x02580320);    // 600 high, 800 low
        EXPECT_EQ(SelectedData(dialog, IDC_REFRESHRATE_COMBO), 75);
        for (int id : {IDC_ADAPTERFORMAT_COMBO, IDC_RESOLUTION_COMBO, IDC_REFRESHRATE_COMBO})
          EXPECT_TRUE(Enabled(dialog, id)) << "list " << id;
        EXPECT_THAT(Texts(dialog, IDC_BACKBUFFERFORMAT_COMBO), ElementsAre("D3DFMT_A8R8G8B8", "D3DFMT_X8R8G8B8"));
        EXPECT_EQ(SelectedText(dialog, IDC_BACKBUFFERFORMAT_COMBO), "D3DFMT_A8R8G8B8");
        EXPECT_EQ(SelectedText(dialog, IDC_DEPTHSTENCILBUFFERFORMAT_COMBO), "D3DFMT_D16");
        // 4 samples conflicts with D16.
        EXPECT_THAT(Texts(dialog, IDC_MULTISAMPLE_COMBO), ElementsAre("D3DMULTISAMPLE_NONE", "D3DMULTISAMPLE_2_SAMPLES"));
        EXPECT_EQ(SelectedText(dialog, IDC_MULTISAMPLE_COMBO), "D3DMULTISAMPLE_NONE");
        // Without multisampling there is one quality level, so the list holds just "0".
        EXPECT_THAT(Texts(dialog, IDC_MULTISAMPLE_QUALITY_COMBO), ElementsAre("0"));
        EXPECT_EQ(SelectedText(dialog, IDC_VERTEXPROCESSING_COMBO), "PURE_HARDWARE_VP");
        EXPECT_EQ(SelectedData(dialog, IDC_VERTEXPROCESSING_COMBO), PURE_HARDWARE_VP);
        EXPECT_EQ(SelectedData(dialog, IDC_BACKBUFFERFORMAT_COMBO), 21);  // D3DFMT_A8R8G8B8
        EXPECT_EQ(SelectedData(dialog, IDC_DEPTHSTENCILBUFFERFORMAT_COMBO), 80);  // D3DFMT_D16
        // Fullscreen adds interval TWO to the three that the windowed test expects, since the HAL
        // device reports it.
        EXPECT_THAT(Texts(dialog, IDC_PRESENTINTERVAL_COMBO),
                    ElementsAre("D3DPRESENT_INTERVAL_IMMEDIATE", "D3DPRESENT_INTERVAL_DEFAULT", "D3DPRESENT_INTERVAL_ONE",
                                "D3DPRESENT_INTERVAL_TWO"));
        EXPECT_EQ(SelectedText(dialog, IDC_PRESENTINTERVAL_COMBO), "D3DPRESENT_INTERVAL_DEFAULT");
        PressKey(dialog, VK_ESCAPE);
      }});
}

TEST_F(SettingsDialogTest, OpeningOnTheSecondAdapterSelectsIt) {
  Enumerate();
  DeviceSettings settings = TypicalSettings(false);
  // Adapter, device and format set are replaced together, because the device and the format set
  // must belong to the chosen adapter.
  settings.fullscreenChoice.adapter = Adapter(1);
  settings.fullscreenChoice.device = Device(1, D3DDEVTYPE_HAL);
  // The false asks for a fullscreen set, the only kind adapter B has. The back buffer is X8R8G8B8
  // where the typical fullscreen record has A8R8G8B8, so the selection checked below cannot be
  // left over from that record.
  settings.fullscreenChoice.formatSet = FormatSet(1, D3DDEVTYPE_HAL, false, D3DFMT_X8R8G8B8, D3DFMT_X8R8G8B8);
  // The lookup gives null when no set matches, and this fatal check stops the test before such a
  // record reaches the dialog.
  ASSERT_NE(settings.fullscreenChoice.formatSet, nullptr);
  Run(settings, {[](HWND dialog) {
        EXPECT_EQ(SelectedText(dialog, IDC_ADAPTER_COMBO), "Scripted adapter B");
        // Adapter B has no REF device, so the device list is shorter than that of adapter A.
        EXPECT_THAT(Texts(dialog, IDC_DEVICE_COMBO), ElementsAre("D3DDEVTYPE_HAL"));
        EXPECT_EQ(SelectedText(dialog, IDC_BACKBUFFERFORMAT_COMBO), "D3DFMT_X8R8G8B8");
        PressKey(dialog, VK_ESCAPE);
      }});
}

// A consistent record comes back exactly as it went in: the cascade only re-selects it.
class UntouchedRecordTest : public SettingsDialogTest, public ::testing::WithParamInterface<bool> {};

// Enter is the first and only input, so any difference between the two records comes from opening
// the dialog or from OK itself.
TEST_P(UntouchedRecordTest, OkWithoutChangesHandsBackTheSameRecord) {
  Enumerate();
  DeviceSettings original = TypicalSettings(GetParam());
  DeviceSettings chosen;
  int result = Run(original, {[](HWND dialog) { PressKey(dialog, VK_RETURN); }}, &chosen);
  EXPECT_EQ(result, IDOK);
  ExpectSameSettings(chosen, original);
}

// Bool() supplies false and true, and the parameter goes straight to TypicalSettings, where true
// means windowed.
INSTANTIATE_TEST_SUITE_P(BothModes, UntouchedRecordTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Windowed" : "Fullscreen"; });

}  // namespace
}  // namespace settings_dialog_test
