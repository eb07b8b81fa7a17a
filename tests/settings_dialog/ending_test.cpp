// How the dialog ends: OK and Enter hand back the working copy, Cancel, Esc and the close box
// leave the caller's record as it was; the process-wide instance; a dialog that cannot open.
#include <ostream>

#include "settings_dialog_fixture.h"
#include "window_events.h"

namespace settings_dialog_test {
namespace {

// One way to close the dialog: end runs as the last step on the open dialog, and result is the
// value the run must then return. The name becomes the suffix of the test's name.
struct EndingCase {
  const char* name;
  std::function<void(HWND)> end;
  int result;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the bytes of the struct.
void PrintTo(const EndingCase& c, std::ostream* out) {
  *out << c.name;
}

class EndingTest : public SettingsDialogTest, public ::testing::WithParamInterface<EndingCase> {};

// As the framework does: the record is replaced only when the dialog returns IDOK.
TEST_P(EndingTest, OnlyOkReplacesTheCallersRecord) {
  Enumerate();
  const DeviceSettings original = TypicalSettings(true);
  DeviceSettings record = original;
  DeviceSettings working;
  // The first step moves the selection from adapter A to B, so the working copy already differs
  // from the record when the ending under test runs.
  int result = Run(record, {[](HWND dialog) { PressOnList(dialog, IDC_ADAPTER_COMBO, VK_DOWN); }, GetParam().end},
                   &working);
  EXPECT_EQ(result, GetParam().result);
  EXPECT_EQ(working.fullscreenChoice.adapter, Adapter(1));  // the change was made either way
  if (result == IDOK) record = working;
  if (GetParam().result == IDOK) {
    // The record started windowed, but adapter B offers only fullscreen operation, so choosing it
    // also switches the mode.
    EXPECT_FALSE(record.windowed);
    EXPECT_EQ(record.fullscreenChoice.adapter, Adapter(1));
  } else {
    ExpectSameSettings(record, original);
  }
}

// The last argument builds test names from the case names, which must therefore be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(
    Endings, EndingTest,
    ::testing::Values(EndingCase{"Enter", [](HWND dialog) { PressKey(dialog, VK_RETURN); }, IDOK},
                      EndingCase{"OkButton", [](HWND dialog) { ClickControl(dialog, IDOK); }, IDOK},
                      EndingCase{"Escape", [](HWND dialog) { PressKey(dialog, VK_ESCAPE); }, IDCANCEL},
                      EndingCase{"CancelButton", [](HWND dialog) { ClickControl(dialog, IDCANCEL); }, IDCANCEL},
                      EndingCase{"CloseBox", [](HWND dialog) { platform::testing::InjectClose(dialog); }, IDCANCEL}),
    [](const auto& info) { return std::string(info.param.name); });

// The first run moves to adapter B and is cancelled. The second must open on adapter A and
// windowed again, so nothing of the abandoned choice may survive between runs.
TEST_F(SettingsDialogTest, EachRunStartsAgainFromTheRecordItIsGiven) {
  Enumerate();
  DeviceSettings original = TypicalSettings(true);
  Run(original, {[](HWND dialog) { PressOnList(dialog, IDC_ADAPTER_COMBO, VK_DOWN); },
                 [](HWND dialog) { PressKey(dialog, VK_ESCAPE); }});
  DeviceSettings chosen;
  Run(original, {[](HWND dialog) {
        EXPECT_EQ(SelectedText(dialog, IDC_ADAPTER_COMBO), "Scripted adapter A");
        EXPECT_TRUE(Checked(dialog, IDC_WINDOW));
        PressKey(dialog, VK_RETURN);
      }},
      &chosen);
  ExpectSameSettings(chosen, original);
}

TEST_F(SettingsDialogTest, TheInstanceNamesTheDialogForItsLifetimeOnly) {
  Enumerate();
  EXPECT_EQ(settingsDialogInstance, nullptr);
  {
    // The inner scope ends the dialog's lifetime, so the check after it sees the state left by the
    // destructor.
    DeviceSettingsDialog dialog(&enumerator, TypicalSettings(true));
    EXPECT_EQ(settingsDialogInstance, &dialog);
  }
  EXPECT_EQ(settingsDialogInstance, nullptr);
}

TEST_F(SettingsDialogTest, ADialogThatCannotBeCreatedReturnsTheFailureValueAndKeepsItsCopy) {
  Enumerate();
  // Creates a window only to destroy it, which leaves a handle that no longer names a window and
  // makes opening the dialog fail.
  HWND gone = CreateWindowExA(0, "SettingsDialogOwner", "Gone", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(gone, nullptr);
  DestroyWindow(gone);
  DeviceSettings original = TypicalSettings(true);
  DeviceSettingsDialog dialog(&enumerator, original);
  EXPECT_EQ(dialog.RunModal(gone), -1);
  // The settings must still be readable after the failed run, equal to those passed to the
  // constructor.
  DeviceSettings chosen;
  dialog.GetChosenSettings(chosen);
  ExpectSameSettings(chosen, original);
}

}  // namespace
}  // namespace settings_dialog_test
