// Whatever the catalogue holds, OK hands back a choice whose adapter, device and format set
// belong together (the ones selected in the lists, for the mode in force), or OK is disabled
// and Enter does nothing.
#include <ostream>

#include "settings_dialog_fixture.h"

namespace settings_dialog_test {
namespace {

using test_doubles::Mode;

// Searches by address, not by content, so only a record that the array itself holds is found.
template <typename Record>
bool Holds(const GrowArray* array, const Record* wanted) {
  for (const Record* record : ElementsOf<Record>(array)) {
    if (record == wanted) return true;
  }
  return false;
}

::testing::AssertionResult BelongTogether(const DeviceEnumerator& enumerator, const DeviceSettings& settings) {
  const ModeChoice& choice = settings.windowed ? settings.windowedChoice : settings.fullscreenChoice;
  // The order of the checks matters: each pointer is found in its parent's array before the next
  // line dereferences it, so a null or foreign pointer ends in a failure message and not in a
  // crash.
  if (!Holds(enumerator.adapters, choice.adapter)) return ::testing::AssertionFailure() << "no adapter of the catalogue";
  if (!Holds(choice.adapter->devices, choice.device)) return ::testing::AssertionFailure() << "a device of another adapter";
  if (!Holds(choice.device->formatSets, choice.formatSet))
    return ::testing::AssertionFailure() << "a format set of another device";
  if (choice.formatSet->windowed != settings.windowed)
    return ::testing::AssertionFailure() << "a format set of the other mode";
  return ::testing::AssertionSuccess();
}

// Adapter B's HAL runs windowed only, and only in R5G6B5, which is not its desktop's format.
void WindowedOnlyInAnotherFormatOnB(test_doubles::Installation& installation) {
  installation.adapters[1].modes.push_back(Mode(800, 600, 60, D3DFMT_R5G6B5));
  // The former rule is copied, because the lambda outlives this function and replaces the rule it
  // calls; going through `installation.rules` instead would make it call itself.
  auto accepts = installation.rules.deviceType;
  installation.rules.deviceType = [accepts](const test_doubles::DeviceTypeQuery& query) {
    // Adapter 1 gets this answer whatever the device type; other adapters keep the former rule.
    if (query.adapter == 1) return query.windowed && query.adapterFormat == D3DFMT_R5G6B5 &&
                                   query.backBufferFormat == D3DFMT_R5G6B5;
    return accepts(query);
  };
}

struct ChoiceCase {
  const char* name;
  // Null leaves the installation as the fixture built it.
  void (*changeInstallation)(test_doubles::Installation&);
  bool startWindowed;
  Step choose;
  // Also decides the expected result: IDOK when true, IDCANCEL when false.
  bool okEnabled;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

class WholeChoiceTest : public SettingsDialogTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(WholeChoiceTest, OkHandsBackAChoiceThatBelongsTogetherOrIsDisabled) {
  if (GetParam().changeInstallation) GetParam().changeInstallation(installation);
  Enumerate();
  const DeviceSettings original = TypicalSettings(GetParam().startWindowed);
  // Static, so that the step below can write it without a capture. The cases share it, and each
  // run sets it again before it is read.
  static bool okEnabled;
  DeviceSettings chosen;
  std::vector<Step> steps = {GetParam().choose, [](HWND dialog) {
                               okEnabled = Enabled(dialog, IDOK);
                               PressKey(dialog, VK_RETURN);
                             }};
  // With OK disabled, Enter must not end the dialog, so a further step has to. If Enter did close
  // it, the result would not come from this Escape.
  if (!GetParam().okEnabled) steps.push_back([](HWND dialog) { PressKey(dialog, VK_ESCAPE); });  // still open
  int result = Run(original, steps, &chosen);
  EXPECT_EQ(okEnabled, GetParam().okEnabled);
  EXPECT_EQ(result, GetParam().okEnabled ? IDOK : IDCANCEL);
  // After a cancel there is no accepted choice to judge, so only the result is checked.
  if (result == IDOK) {
    EXPECT_TRUE(BelongTogether(enumerator, chosen));
  }
}

void SelectAdapterB(HWND dialog) { PressOnList(dialog, IDC_ADAPTER_COMBO, VK_DOWN); }

// In each case the first flag is the mode the dialog opens in and the last is whether OK should be
// enabled. The closing lambda makes the test's suffix from the name, so names must be unique and
// hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, WholeChoiceTest,
    ::testing::Values(
        ChoiceCase{"ADeviceWithNoSetForTheDesktopNorForFullscreen", WindowedOnlyInAnotherFormatOnB, true,
                   SelectAdapterB, false},
        ChoiceCase{"TheSameDeviceFromFullscreen", WindowedOnlyInAnotherFormatOnB, false, SelectAdapterB, false},
        ChoiceCase{"AFullscreenOnlyAdapter", nullptr, true, SelectAdapterB, true},
        ChoiceCase{"AWindowedOnlyDevice", nullptr, false,
                   [](HWND dialog) { PressOnList(dialog, IDC_DEVICE_COMBO, VK_DOWN); }, true},
        ChoiceCase{"FullscreenChosen", nullptr, true, [](HWND dialog) { ClickControl(dialog, IDC_FULLSCREEN); },
                   true},
        ChoiceCase{"NothingChanged", nullptr, true, [](HWND) {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The catalogue in force when the demo runs on this fault's device: both modes are disabled.
TEST_F(SettingsDialogTest, ADeviceThatRunsInNoModeDisablesBothRadioButtons) {
  WindowedOnlyInAnotherFormatOnB(installation);
  Enumerate();
  // Makes sure that the adapter's device is in the catalogue with a format set, so the disabled
  // controls below are not simply the result of an empty entry.
  ASSERT_NE(FormatSet(1, D3DDEVTYPE_HAL, true, D3DFMT_R5G6B5, D3DFMT_R5G6B5), nullptr);
  // The expectations sit inside the step, because the controls exist only while the dialog runs.
  // Escape then ends it, as OK is not available.
  Run(TypicalSettings(true), {SelectAdapterB, [](HWND dialog) {
        EXPECT_FALSE(Enabled(dialog, IDC_WINDOW));
        EXPECT_FALSE(Enabled(dialog, IDC_FULLSCREEN));
        EXPECT_FALSE(Enabled(dialog, IDOK));
        PressKey(dialog, VK_ESCAPE);
      }});
}

}  // namespace
}  // namespace settings_dialog_test
