// Commands 40002 (the settings dialog) and 40003 (the fullscreen toggle) as the window gets
// them, with the real dialog driven from inside its modal loop.
#include "device_lifecycle_fixture.h"
#include "dialog_script.h"
#include "resource.h"

namespace {

constexpr char kResetFailed[] = "Could not reset the Direct3D device.\n\nThis sample will now exit.";

// SendMessageA to a window of the same thread runs its window procedure before it returns. A
// command that opens the modal dialog therefore returns only after the dialog has ended, and the
// checks that follow see the finished result.
void Command(HWND window, WORD id) { SendMessageA(window, WM_COMMAND, id, 0); }

void ExpectSameChoice(const ModeChoice& actual, const ModeChoice& expected) {
  EXPECT_EQ(actual.adapter, expected.adapter);
  EXPECT_EQ(actual.device, expected.device);
  EXPECT_EQ(actual.formatSet, expected.formatSet);
  EXPECT_EQ(actual.displayMode.Width, expected.displayMode.Width);
  EXPECT_EQ(actual.displayMode.Height, expected.displayMode.Height);
  EXPECT_EQ(actual.displayMode.RefreshRate, expected.displayMode.RefreshRate);
  EXPECT_EQ(actual.displayMode.Format, expected.displayMode.Format);
  EXPECT_EQ(actual.depthStencilFormat, expected.depthStencilFormat);
  EXPECT_EQ(actual.multisampleType, expected.multisampleType);
  EXPECT_EQ(actual.vertexProcessing, expected.vertexProcessing);
  EXPECT_EQ(actual.presentInterval, expected.presentInterval);
}

// The installation has a HAL and a REF device, so one step down the list moves the choice from HAL
// to REF.
const DialogStep kChooseReferenceDevice = [](HWND dialog) { PressOnList(dialog, IDC_DEVICE_COMBO, VK_DOWN); };
const DialogStep kOk = [](HWND dialog) { PressKey(dialog, VK_RETURN); };
const DialogStep kCancel = [](HWND dialog) { PressKey(dialog, VK_ESCAPE); };

TEST_F(DeviceLifecycleTest, CancellingTheSettingsDialogKeepsTheDeviceAndTheSettings) {
  StartWithDevice();
  Pump();
  // The pointer is kept only for comparison: a device released and made again would be a new
  // wrapper at another address. The settings are copied by value, so a change made in place would
  // show.
  const IDirect3DDevice9* before = app->device;
  const DeviceSettings settings = app->settings;
  const int pauses = pauseCount;
  {
    // The script must be in place before the command is sent, because the send does not return
    // while the dialog is open. The inner scope ends it before the checks: its destructor verifies
    // that both steps ran and gives the window its own procedure back.
    DialogScript script(app->mainWindow, {kChooseReferenceDevice, kCancel});
    Command(app->mainWindow, IDM_CHANGEDEVICE);
  }
  EXPECT_EQ(log, (Log{"SetPaused(true)", "SetPaused(false)"}));
  EXPECT_EQ(app->device, before);
  EXPECT_EQ(app->settings.windowed, settings.windowed);
  ExpectSameChoice(app->settings.windowedChoice, settings.windowedChoice);
  ExpectSameChoice(app->settings.fullscreenChoice, settings.fullscreenChoice);
  EXPECT_EQ(pauseCount, pauses);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(DeviceLifecycleTest, OkWithAnotherDeviceReleasesTheDeviceAndMakesTheChosenOneWhilePaused) {
  StartWithDevice();
  Pump();
  const int pauses = pauseCount;
  {
    DialogScript script(app->mainWindow, {kChooseReferenceDevice, kOk});
    Command(app->mainWindow, IDM_CHANGEDEVICE);
  }
  // "Release -> 0" shows that the old device was really gone before the new one was asked for. The
  // whole exchange lies inside one pause pair.
  EXPECT_EQ(log, (Log{"SetPaused(true)", "InvalidateVideoObjects", "DestroyDeviceObjects", "Release -> 0",
                      "CreateDevice(REF)", "CreateDeviceObjects", "RestoreVideoObjects", "SetPaused(false)"}));
  EXPECT_EQ(app->settings.CurrentDeviceType(), D3DDEVTYPE_REF);
  EXPECT_TRUE(app->isWindowed);
  EXPECT_STREQ(app->deviceStatsText, "REF (sw vp)");
  EXPECT_TRUE(app->objectsCreated);
  EXPECT_TRUE(app->objectsRestored);
  EXPECT_EQ(pauseCount, pauses);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(DeviceLifecycleTest, OkWithADeviceThatCannotBeMadeIsOneFatalNotice) {
  StartWithDevice();
  Pump();
  // Set after the start, so the HAL device already exists and only the change to REF fails.
  direct3d->failures[D3DDEVTYPE_REF] = E_FAIL;
  // The fatal notice destroys the window and clears `app->mainWindow`, so the handle is kept here
  // for the IsWindow check.
  const HWND window = app->mainWindow;
  {
    DialogScript script(app->mainWindow, {kChooseReferenceDevice, kOk});
    Command(window, IDM_CHANGEDEVICE);
  }
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, kResetFailed);
  EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_ICONERROR));
  EXPECT_EQ(app->device, nullptr);
  EXPECT_EQ(app->mainWindow, nullptr) << "the notice closed the program";
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(log.front(), "SetPaused(true)");
  EXPECT_EQ(log.back(), "SetPaused(false)");
}

TEST_F(DeviceLifecycleTest, TheToggleCommandPausesAroundTheToggle) {
  StartWithDevice();
  const int pauses = pauseCount;
  Command(app->mainWindow, IDM_TOGGLEFULLSCREEN);
  // The pauses nest: the command's pair encloses the toggle's own, and `pauseCount` ends where it
  // began. Both modes use the HAL device here, so a Reset is enough and no device is released or
  // created.
  EXPECT_EQ(log, (Log{"SetPaused(true)", "SetPaused(true)", "InvalidateVideoObjects", "Reset", "RestoreVideoObjects",
                      "SetPaused(false)", "SetPaused(false)"}));
  EXPECT_FALSE(app->isWindowed);
  EXPECT_EQ(pauseCount, pauses);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(DeviceLifecycleTest, AFailedToggleCommandShowsOneResetNoticeAndCloses) {
  StartUp();
  ASSERT_TRUE(app->PickFullscreenConfig(false, true)) << "a fullscreen reference configuration";
  // The fullscreen choice is now REF while the start is windowed on HAL. The toggle then has to
  // change the device type, which goes through CreateDevice and meets the failure scripted below;
  // a toggle within one type would only call Reset.
  app->settings.windowed = true;
  ASSERT_EQ(app->InitializeDevice(), S_OK);
  direct3d->failures[D3DDEVTYPE_REF] = E_FAIL;
  log.clear();
  const HWND window = app->mainWindow;
  Command(window, IDM_TOGGLEFULLSCREEN);
  ASSERT_EQ(boxes.size(), 1u) << "the command's own notice after the toggle's adds nothing";
  EXPECT_EQ(boxes[0].text, kResetFailed);
  EXPECT_EQ(app->mainWindow, nullptr);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_TRUE(app->isWindowed) << "back in windowed mode";
  // Even when the toggle fails and the window closes, the log begins with a pause and ends with
  // its release.
  EXPECT_EQ(log.front(), "SetPaused(true)");
  EXPECT_EQ(log.back(), "SetPaused(false)");
}

}  // namespace
