// The fullscreen toggle, size changes and the device cursor in fullscreen operation.
#include "device_lifecycle_fixture.h"

namespace {

// Compared for equality, so any caption or border bit left over from the windowed style makes the
// test fail.
constexpr LONG kFullscreenStyle = WS_POPUP | WS_SYSMENU | WS_VISIBLE;

// Going there and back on one device needs only a Reset. Device objects are neither destroyed nor
// recreated, and the pause brackets the whole switch.
TEST_F(DeviceLifecycleTest, ToggleOnTheSameAdapterAndTypeResetsTheDeviceAndSwapsStyleAndMenu) {
  StartWithDevice();
  const HMENU menu = GetMenu(app->mainWindow);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(app->ToggleFullscreenMode(), S_OK);
  // The video objects are dropped before Reset because Direct3D 9 refuses to reset a device while
  // resources in the default pool are alive, and they are rebuilt after it.
  EXPECT_EQ(log, (Log{"SetPaused(true)", "InvalidateVideoObjects", "Reset", "RestoreVideoObjects", "SetPaused(false)"}));
  EXPECT_FALSE(app->isWindowed);
  EXPECT_FALSE(app->settings.windowed);
  EXPECT_EQ(Style(), kFullscreenStyle);
  EXPECT_EQ(GetMenu(app->mainWindow), nullptr);
  // The detached menu is kept here, since the window no longer refers to it; the second toggle
  // puts it back and clears the field.
  EXPECT_EQ(app->savedMenu, menu);
  EXPECT_EQ(app->backBufferDesc.Width, 1024u) << "the fullscreen mode's size";
  // If the flag stayed set, later size changes would be ignored.
  EXPECT_FALSE(app->suppressSizeChange);

  log.clear();
  ASSERT_EQ(app->ToggleFullscreenMode(), S_OK);
  EXPECT_EQ(log, (Log{"SetPaused(true)", "InvalidateVideoObjects", "Reset", "RestoreVideoObjects", "SetPaused(false)"}));
  EXPECT_TRUE(app->isWindowed);
  EXPECT_EQ(static_cast<DWORD>(Style()), app->windowStyle);
  EXPECT_EQ(GetMenu(app->mainWindow), menu);
  EXPECT_EQ(app->savedMenu, nullptr);
  RECT bounds = {};
  // Returning to a window restores its former position and size from windowRect.
  GetWindowRect(app->mainWindow, &bounds);
  EXPECT_EQ(bounds.left, app->windowRect.left);
  EXPECT_EQ(bounds.top, app->windowRect.top);
  EXPECT_EQ(bounds.right, app->windowRect.right);
  EXPECT_EQ(bounds.bottom, app->windowRect.bottom);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(DeviceLifecycleTest, ToggleToAnotherDeviceTypeReleasesAndRecreates) {
  StartUp();
  ASSERT_TRUE(app->PickFullscreenConfig(false, true)) << "a fullscreen reference configuration";
  // A successful fullscreen pick also switches the settings to fullscreen. Turning them back makes
  // the first device a windowed HAL one, with the REF configuration waiting in the other half.
  app->settings.windowed = true;
  ASSERT_EQ(app->InitializeDevice(), S_OK);
  log.clear();
  ASSERT_EQ(app->ToggleFullscreenMode(), S_OK);
  // A Reset cannot change the device type, so the old device goes completely, with its count
  // reaching 0, before the new one is created.
  EXPECT_EQ(log, (Log{"SetPaused(true)", "InvalidateVideoObjects", "DestroyDeviceObjects", "Release -> 0",
                      "CreateDevice(REF)", "CreateDeviceObjects", "RestoreVideoObjects", "SetPaused(false)"}));
  EXPECT_FALSE(direct3d->lastParameters.Windowed);
  EXPECT_EQ(direct3d->lastParameters.BackBufferWidth, 1024u);
  EXPECT_STREQ(app->deviceStatsText, "REF (sw vp)");
}

TEST_F(DeviceLifecycleTest, AFailedToggleIntoFullscreenReturnsToWindowedAndIsFatal) {
  StartUp();
  ASSERT_TRUE(app->PickFullscreenConfig(false, true));
  app->settings.windowed = true;
  ASSERT_EQ(app->InitializeDevice(), S_OK);
  // Set after the windowed HAL device exists and only for REF, so that just the creation inside
  // the toggle fails.
  direct3d->failures[D3DDEVTYPE_REF] = E_FAIL;
  // Copied because app->mainWindow is null once the notice has closed the window, and the handle
  // is still needed for the last check.
  const HWND window = app->mainWindow;
  // The E_FAIL from the device creation reaches the caller as a failed reset. Windowed mode is
  // back in force before the program ends.
  EXPECT_EQ(app->ToggleFullscreenMode(), FW_E_RESET_FAILED);
  EXPECT_TRUE(app->isWindowed);
  EXPECT_TRUE(app->settings.windowed);
  EXPECT_FALSE(app->suppressSizeChange);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Could not reset the Direct3D device.\n\nThis sample will now exit.");
  EXPECT_EQ(app->mainWindow, nullptr) << "the notice closed the program";
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(DeviceLifecycleTest, OutOfVideoMemoryIsReportedAsItselfWhenAToggleFails) {
  StartUp();
  ASSERT_TRUE(app->PickFullscreenConfig(false, true));
  app->settings.windowed = true;
  ASSERT_EQ(app->InitializeDevice(), S_OK);
  direct3d->failures[D3DDEVTYPE_REF] = D3DERR_OUTOFVIDEOMEMORY;
  // This code is passed through, whereas a plain E_FAIL is replaced by FW_E_RESET_FAILED, so the
  // user is told about the memory.
  EXPECT_EQ(app->ToggleFullscreenMode(), D3DERR_OUTOFVIDEOMEMORY);
  ASSERT_EQ(boxes.size(), 1u);
}

TEST_F(DeviceLifecycleTest, AToggleToAHalfNeverFilledIsRefused) {
  StartWithDevice();
  // An empty choice has no format set and so names no device to switch to. The toggle then does
  // nothing and still returns S_OK, so a caller cannot tell a refusal from the result.
  app->settings.fullscreenChoice = ModeChoice{};
  EXPECT_EQ(app->ToggleFullscreenMode(), S_OK);
  EXPECT_TRUE(log.empty()) << "nothing is paused, reset or recreated";
  EXPECT_TRUE(app->isWindowed);
  EXPECT_TRUE(app->settings.windowed);
  EXPECT_NE(app->device, nullptr);
}

TEST_F(DeviceLifecycleTest, ASizeChangeResetsTheDeviceToTheNewClientSize) {
  StartWithDevice();
  SetWindowPos(app->mainWindow, nullptr, 0, 0, 400, 260, SWP_NOMOVE | SWP_NOZORDER);
  log.clear();
  ASSERT_EQ(app->HandleSizeChange(), S_OK);
  EXPECT_EQ(log, (Log{"SetPaused(true)", "InvalidateVideoObjects", "Reset", "RestoreVideoObjects", "SetPaused(false)"}));
  RECT client = {};
  GetClientRect(app->mainWindow, &client);
  // 400 x 260 is the outer size of the window. The back buffer must follow the client area, which
  // is smaller by the frame and menu, so the expected values are read from the window.
  EXPECT_EQ(app->presentParams.BackBufferWidth, static_cast<UINT>(client.right));
  EXPECT_EQ(app->backBufferDesc.Width, static_cast<UINT>(client.right));
  EXPECT_EQ(app->backBufferDesc.Height, static_cast<UINT>(client.bottom));
}

TEST_F(DeviceLifecycleTest, AMoveOrASuppressedSizeChangeDoesNotResetTheDevice) {
  StartWithDevice();
  SetWindowPos(app->mainWindow, nullptr, 50, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  log.clear();
  EXPECT_EQ(app->HandleSizeChange(), S_OK);
  EXPECT_TRUE(log.empty()) << "a pure move";
  EXPECT_EQ(app->windowRect.left, 50) << "the window's bounds are read again";

  // This time the size does change, so only the flag can account for the empty log.
  SetWindowPos(app->mainWindow, nullptr, 0, 0, 420, 280, SWP_NOMOVE | SWP_NOZORDER);
  log.clear();
  app->suppressSizeChange = true;
  EXPECT_EQ(app->HandleSizeChange(), S_OK);
  EXPECT_TRUE(log.empty()) << "suppressed while a toggle runs";
}

TEST_F(DeviceLifecycleTest, AFailedResetAfterASizeChangeIsFatal) {
  StartWithDevice();
  // An outstanding buffer in the default pool makes Reset fail with D3DERR_INVALIDCALL. The
  // application does not know of it, so its InvalidateVideoObjects step cannot release it; the
  // test holds the reference and gives it up at the end.
  IDirect3DVertexBuffer9* blocking = nullptr;
  ASSERT_EQ(app->device->CreateVertexBuffer(16, 0, 0, D3DPOOL_DEFAULT, &blocking, nullptr), D3D_OK);
  SetWindowPos(app->mainWindow, nullptr, 0, 0, 420, 280, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(app->HandleSizeChange(), FW_E_RESET_FAILED) << "D3DERR_INVALIDCALL becomes a failed reset";
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Could not reset the Direct3D device.\n\nThis sample will now exit.");
  blocking->Release();
}

TEST_F(DeviceLifecycleTest, TheDeviceCursorIsSetUpAfterFullscreenCreationAndResetOnly) {
  StartUp();
  app->showCursorFullscreen = true;
  ASSERT_EQ(app->InitializeDevice(), S_OK);
  EXPECT_EQ(log, (Log{"CreateDevice(HAL)", "CreateDeviceObjects", "RestoreVideoObjects"})) << "windowed: untouched";
  log.clear();
  ASSERT_EQ(app->ToggleFullscreenMode(), S_OK);
  // The cursor is set up after the Reset and before the video objects are restored. The reset back
  // to a window makes neither cursor call.
  EXPECT_EQ(log, (Log{"SetPaused(true)", "InvalidateVideoObjects", "Reset", "SetCursorProperties", "ShowCursor(TRUE)",
                      "RestoreVideoObjects", "SetPaused(false)"}));
  log.clear();
  ASSERT_EQ(app->ToggleFullscreenMode(), S_OK);
  EXPECT_EQ(log, (Log{"SetPaused(true)", "InvalidateVideoObjects", "Reset", "RestoreVideoObjects", "SetPaused(false)"}));
}

TEST_F(DeviceLifecycleTest, TheCursorIsConfinedToTheWindowInFullscreenAndFreedInAWindow) {
  StartWithDevice();
  RECT unclipped = {};
  // Recorded first because the free area depends on the desktop the test runs on; the second
  // toggle must bring back exactly this rectangle.
  GetClipCursor(&unclipped);
  app->clipCursorFullscreen = true;
  ASSERT_EQ(app->ToggleFullscreenMode(), S_OK);
  RECT clip = {};
  RECT window = {};
  GetClipCursor(&clip);
  GetWindowRect(app->mainWindow, &window);
  EXPECT_EQ(clip.left, window.left);
  EXPECT_EQ(clip.top, window.top);
  EXPECT_EQ(clip.right, window.right);
  EXPECT_EQ(clip.bottom, window.bottom);
  ASSERT_EQ(app->ToggleFullscreenMode(), S_OK);
  GetClipCursor(&clip);
  EXPECT_EQ(clip.left, unclipped.left);
  EXPECT_EQ(clip.top, unclipped.top);
  EXPECT_EQ(clip.right, unclipped.right);
  EXPECT_EQ(clip.bottom, unclipped.bottom);
}

}  // namespace
