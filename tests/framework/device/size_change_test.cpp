// Maximising, restoring and minimising the window: the device follows the client size, and a
// minimised window holds one pause until it is restored.
#include "device_lifecycle_fixture.h"
#include "window_events.h"

namespace {

const Log kResetToNewSize = {"SetPaused(true)", "InvalidateVideoObjects", "Reset", "RestoreVideoObjects",
                             "SetPaused(false)"};

SIZE ClientSize(HWND window) {
  RECT client = {};
  GetClientRect(window, &client);
  return {client.right - client.left, client.bottom - client.top};
}

TEST_F(DeviceLifecycleTest, MaximisingAndRestoringResetTheDeviceToTheNewClientSize) {
  StartWithDevice();
  Pump();
  log.clear();
  const SIZE original = ClientSize(app->mainWindow);

  // The dummy video driver does not resize a window on a maximise event; the window's own
  // maximise does.
  ShowWindow(app->mainWindow, SW_MAXIMIZE);
  Pump();
  const SIZE maximised = ClientSize(app->mainWindow);
  ASSERT_GT(maximised.cx, original.cx);
  EXPECT_EQ(log, kResetToNewSize);
  EXPECT_TRUE(app->isMaximized);
  EXPECT_EQ(app->backBufferDesc.Width, static_cast<UINT>(maximised.cx));
  EXPECT_EQ(app->backBufferDesc.Height, static_cast<UINT>(maximised.cy));
  EXPECT_EQ(app->clientRect.right, maximised.cx);

  log.clear();
  ShowWindow(app->mainWindow, SW_RESTORE);
  Pump();
  EXPECT_EQ(log, kResetToNewSize);
  EXPECT_FALSE(app->isMaximized);
  EXPECT_EQ(app->backBufferDesc.Width, static_cast<UINT>(original.cx));
  EXPECT_EQ(app->backBufferDesc.Height, static_cast<UINT>(original.cy));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(DeviceLifecycleTest, AMinimisedWindowHoldsItsPauseUntilRestoredAndKeepsTheDevice) {
  StartWithDevice();
  Pump();
  log.clear();
  const int pauses = pauseCount;
  ASSERT_TRUE(platform::testing::InjectMinimize(app->mainWindow));
  Pump();
  EXPECT_EQ(pauseCount, pauses + 1);
  EXPECT_TRUE(app->isMinimized);
  // A pause taken and lifted meanwhile leaves the minimised window's own.
  SendMessageA(app->mainWindow, WM_ENTERMENULOOP, FALSE, 0);
  SendMessageA(app->mainWindow, WM_EXITMENULOOP, FALSE, 0);
  EXPECT_EQ(pauseCount, pauses + 1);
  EXPECT_FALSE(app->isActive);

  ASSERT_TRUE(platform::testing::InjectRestore(app->mainWindow));
  Pump();
  EXPECT_EQ(pauseCount, pauses);
  EXPECT_FALSE(app->isMinimized);
  EXPECT_EQ(log, (Log{"SetPaused(true)", "SetPaused(true)", "SetPaused(false)", "SetPaused(false)"}))
      << "the size is back where it was: no reset";
}

}  // namespace
