// HandleMessage with a real window headless: pause bookkeeping of minimise, restore, maximise,
// sizing and menus; the fullscreen frame and cursor; repaint while paused; the exit command
// and the shutdown on WM_CLOSE.
#include "framework_fixture.h"
#include "scripted_direct3d.h"
#include "window_events.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace platform::testing;

// Sends window messages to a real window whose procedure is the framework's own and checks the
// application's flags, the pause count and the calls on the recording device. SetUp releases the
// construction pause, so a test starts active at count 0, and only a count of exactly 0 is active.
// Send reaches the procedure at once, while the Inject functions need DrainQueue before their
// effect can be seen. ShutdownTest builds its own window with a menu and a counted Direct3D object
// to follow the order of the shutdown.
class MessageHandlerTest : public FrameworkTest {
 protected:
  void SetUp() override {
    window = CreateMainWindow();
    ASSERT_NE(window, nullptr);
    app.SetPaused(false);
    ASSERT_TRUE(app.isActive);
  }
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageA(window, message, wParam, lParam);
  }
  // Kept apart from app.mainWindow, which a close sets to null, so that IsWindow can still be
  // asked about the old handle.
  HWND window = nullptr;
};

TEST_F(MessageHandlerTest, MinimiseHoldsOnePauseUntilRestored) {
  ASSERT_TRUE(InjectMinimize(window));
  DrainQueue();
  EXPECT_TRUE(app.isMinimized);
  EXPECT_FALSE(app.isActive);
  EXPECT_EQ(pauseCount, 1);
  ASSERT_TRUE(InjectRestore(window));
  DrainQueue();
  EXPECT_FALSE(app.isMinimized);
  EXPECT_TRUE(app.isActive);
  EXPECT_EQ(pauseCount, 0);
}

TEST_F(MessageHandlerTest, MaximisingFromMinimisedResumesOnceNotTwice) {
  // The count goes to 1 here and back to 0 on maximising. A second resume at the later restore
  // would take it to -1, which is not active.
  Send(WM_SIZE, SIZE_MINIMIZED);
  Send(WM_SIZE, SIZE_MAXIMIZED);
  EXPECT_EQ(pauseCount, 0);
  EXPECT_TRUE(app.isMaximized);
  EXPECT_FALSE(app.isMinimized);
  Send(WM_SIZE, SIZE_RESTORED);  // from maximised: no resume
  EXPECT_EQ(pauseCount, 0);
  EXPECT_FALSE(app.isMaximized);
  EXPECT_TRUE(app.isActive);
}

TEST_F(MessageHandlerTest, RestoredWhileNeitherMinimisedNorMaximisedChangesNoState) {
  // Without a pause to end, a resume here would leave the count at -1 and stop the program.
  Send(WM_SIZE, SIZE_RESTORED, MAKELONG(200, 100));
  Send(WM_SIZE, SIZE_MAXSHOW);
  EXPECT_EQ(pauseCount, 0);
  EXPECT_FALSE(app.isMinimized);
  EXPECT_FALSE(app.isMaximized);
}

TEST_F(MessageHandlerTest, WindowedSizeMessagesKeepTheLatestWindowedStyle) {
  SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE));
  Send(WM_SIZE, SIZE_RESTORED);
  EXPECT_EQ(app.windowStyle, static_cast<DWORD>(WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE));
  // From here the window has a fullscreen popup style; windowStyle must still hold the windowed
  // one read before the switch.
  app.isWindowed = false;
  SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(WS_POPUP | WS_VISIBLE));
  Send(WM_SIZE, SIZE_RESTORED);
  EXPECT_EQ(app.windowStyle, static_cast<DWORD>(WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE));
}

TEST_F(MessageHandlerTest, MinimisingInFullscreenFreesAClippedCursor) {
  app.isWindowed = false;
  app.clipCursorFullscreen = true;
  // The box is 40 wide, so any other width afterwards means the clip was lifted; the free
  // rectangle itself depends on the screen.
  RECT box = {10, 10, 50, 50};
  ClipCursor(&box);
  Send(WM_SIZE, SIZE_MINIMIZED);
  RECT clip;
  GetClipCursor(&clip);
  EXPECT_NE(clip.right - clip.left, 40);
  EXPECT_EQ(pauseCount, 1);
}

TEST_F(MessageHandlerTest, SizingAndMenusPauseForTheirLoopOnly) {
  // Each exit must bring the count back to 0, or the second pair would start with a pause left
  // over from the first.
  for (auto [enter, exit] : {std::pair{WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE}, std::pair{WM_ENTERMENULOOP, WM_EXITMENULOOP}}) {
    Send(enter);
    EXPECT_FALSE(app.isActive) << enter;
    EXPECT_EQ(pauseCount, 1);
    Send(exit);
    EXPECT_TRUE(app.isActive) << exit;
    EXPECT_EQ(pauseCount, 0);
  }
}

TEST_F(MessageHandlerTest, AnInteractiveResizeIsBracketedByOnePause) {
  ASSERT_TRUE(InjectResize(window, 400, 300));
  DrainQueue();
  EXPECT_EQ(pauseCount, 1);  // dragging
  EXPECT_FALSE(app.isActive);
  // The platform layer ends the drag by its millisecond clock, which AdvanceClock does not move.
  // The queue has to be drained again for the end to be noticed.
  clock.milliseconds += 300;  // the drag ends after a quiet period
  DrainQueue();
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 400);
  EXPECT_EQ(pauseCount, 0);
  EXPECT_TRUE(app.isActive);
}

TEST_F(MessageHandlerTest, SuspendQueriesAreGrantedWithoutDeviceWork) {
  // Attached only so that a call to the device would show up in its record.
  app.device = &device;
  EXPECT_EQ(Send(WM_POWERBROADCAST, PBT_APMQUERYSUSPEND), TRUE);
  EXPECT_EQ(Send(WM_POWERBROADCAST, PBT_APMRESUMESUSPEND), TRUE);
  EXPECT_EQ(Send(WM_POWERBROADCAST, 0x000A), 0);  // anything else is the default's
  EXPECT_THAT(device.Calls(), IsEmpty());
}

TEST_F(MessageHandlerTest, FullscreenSwallowsMoveSizeMaximiseKeyMenuAndMonitorPower) {
  app.isWindowed = false;
  // The answer 1 marks a command as handled, so the default procedure never sees it; that is why
  // the window is not zoomed afterwards.
  for (WPARAM command : {SC_MOVE, SC_SIZE, SC_MAXIMIZE, SC_KEYMENU, SC_MONITORPOWER})
    EXPECT_EQ(Send(WM_SYSCOMMAND, command), 1) << command;
  EXPECT_FALSE(IsZoomed(window));
  Send(WM_SYSCOMMAND, SC_MINIMIZE);  // passed on
  EXPECT_TRUE(IsIconic(window));
}

TEST_F(MessageHandlerTest, WindowedSystemCommandsTakeTheirDefault) {
  // The default procedure maximises the window, and the size message that follows sets
  // isMaximized.
  Send(WM_SYSCOMMAND, SC_MAXIMIZE);
  EXPECT_TRUE(IsZoomed(window));
  EXPECT_TRUE(app.isMaximized);
}

TEST_F(MessageHandlerTest, FullscreenTheWholeWindowIsClientArea) {
  POINT onCaption = {10, -5};  // above the client area
  // WM_NCHITTEST carries screen coordinates, so the client point has to be converted before it is
  // packed into the parameter.
  ClientToScreen(window, &onCaption);
  const LPARAM where = MAKELONG(onCaption.x, onCaption.y);
  EXPECT_NE(Send(WM_NCHITTEST, 0, where), HTCLIENT);  // windowed: the default answers
  app.isWindowed = false;
  EXPECT_EQ(Send(WM_NCHITTEST, 0, where), HTCLIENT);
}

TEST_F(MessageHandlerTest, TheWindowCannotBeTrackedSmallerThan100By100) {
  // Zeroed first, so the 100s can only come from the handling of the message.
  MINMAXINFO limits = {};
  Send(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  EXPECT_EQ(limits.ptMinTrackSize.x, 100);
  EXPECT_EQ(limits.ptMinTrackSize.y, 100);
}

TEST_F(MessageHandlerTest, FullscreenTheCursorIsHiddenAndTheDeviceShowsItsOwn) {
  app.device = &device;
  app.isWindowed = false;
  app.showCursorFullscreen = true;
  EXPECT_EQ(Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(window), HTCLIENT), TRUE);
  EXPECT_EQ(GetCursor(), nullptr);
  EXPECT_THAT(device.CallsTo("ShowCursor"), ElementsAre("ShowCursor(1)"));
  app.showCursorFullscreen = false;
  Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(window), HTCLIENT);
  // The list still holds the one call from before: the second message added none.
  EXPECT_THAT(device.CallsTo("ShowCursor"), ElementsAre("ShowCursor(1)"));
}

TEST_F(MessageHandlerTest, WindowedOrPausedTheCursorMessageTakesTheDefault) {
  app.device = &device;
  // The option stays on for both messages, so what holds the device call back is first the
  // windowed mode and then the pause.
  app.showCursorFullscreen = true;
  Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(window), HTCLIENT);
  app.isWindowed = false;
  app.SetPaused(true);
  Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(window), HTCLIENT);
  EXPECT_THAT(device.CallsTo("ShowCursor"), IsEmpty());
}

TEST_F(MessageHandlerTest, MouseMovesHandTheCursorToTheDeviceInScreenOrClientCoordinates) {
  app.device = &device;
  // Three moves with different points: windowed, the device gets screen coordinates; fullscreen,
  // the client ones unchanged; paused, nothing. The differing numbers show which move led to which
  // call.
  ASSERT_TRUE(InjectMouseMove(window, 30, 40));
  DrainQueue();
  POINT screen = {30, 40};
  ClientToScreen(window, &screen);
  app.isWindowed = false;
  ASSERT_TRUE(InjectMouseMove(window, 31, 41));
  DrainQueue();
  app.SetPaused(true);
  ASSERT_TRUE(InjectMouseMove(window, 32, 42));
  DrainQueue();
  EXPECT_THAT(device.CallsTo("SetCursorPosition"),
              ElementsAre("SetCursorPosition(" + std::to_string(screen.x) + ", " + std::to_string(screen.y) + ", 0)",
                          "SetCursorPosition(31, 41, 0)"));
}

TEST_F(MessageHandlerTest, APausedWindowedProgramRepaintsOneFrameWithoutAnUpdate) {
  app.device = &device;
  app.objectsCreated = app.objectsRestored = true;
  Send(WM_PAINT);  // active: the loop draws
  EXPECT_THAT(log, IsEmpty());
  app.SetPaused(true);
  Send(WM_PAINT);
  // Neither an update nor a statistics step appears, so this repaint does not run the normal frame
  // cycle.
  EXPECT_THAT(log, ElementsAre("RenderFrame", "Present(null, null, null, null)"));
  log.clear();
  // Takes away one condition at a time and puts it back, so each of the three is shown to prevent
  // the repaint by itself.
  for (bool* condition : {&app.objectsCreated, &app.objectsRestored, &app.isWindowed}) {
    *condition = false;
    Send(WM_PAINT);
    *condition = true;
  }
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(MessageHandlerTest, OtherCommandsTakeTheDefault) {
  EXPECT_EQ(Send(WM_COMMAND, 40001), 0);
  EXPECT_TRUE(IsWindow(window));
  EXPECT_EQ(pauseCount, 0);
}

// Shutdown: the Direct3D object is released before the application's final clean-up, the
// menu and the window are destroyed and WM_QUIT 0 is posted.
class ShutdownTest : public MessageHandlerTest {
 protected:
  // Does not call the base SetUp, because the window has to be created with the menu attached.
  void SetUp() override {
    // Notes the state from inside ShutdownScene, since the order of the release and the window's
    // destruction can no longer be seen once the close has returned. The Direct3D object is read
    // only when this runs, so it may be created further down.
    app.onShutdown = [this] {
      referencesAtShutdown = direct3d->ReferenceCount();
      windowAtShutdown = IsWindow(window) != FALSE;
    };
    menu = LoadMenuA(nullptr, MAKEINTRESOURCEA(141));
    ASSERT_NE(menu, nullptr);
    window = CreateMainWindow(menu);
    ASSERT_NE(window, nullptr);
    app.SetPaused(false);
    direct3d = std::make_unique<test_doubles::ScriptedDirect3D>(test_doubles::Installation{});
    // The count is now 2, and the application's release takes it to 1.
    direct3d->AddRef();  // the test keeps one reference to read the count afterwards
    app.direct3d = direct3d.get();
  }
  HMENU menu = nullptr;
  std::unique_ptr<test_doubles::ScriptedDirect3D> direct3d;
  // Both starting values differ from what the tests expect, so a callback that never ran cannot
  // pass for a correct order.
  ULONG referencesAtShutdown = 0;
  bool windowAtShutdown = false;
};

TEST_F(ShutdownTest, TheExitCommandClosesTheProgram) {
  EXPECT_EQ(Send(WM_COMMAND, 40006), 0);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(app.mainWindow, nullptr);
  // A value other than 0, so that the 0 checked below must come from the WM_QUIT message.
  WPARAM code = 99;
  EXPECT_TRUE(QuitPosted(&code));
  EXPECT_EQ(code, 0u);
  // No device is attached, so no release steps come before the scene's shutdown.
  EXPECT_THAT(log, ElementsAre("ShutdownScene"));
}

TEST_F(ShutdownTest, CloseReleasesDirect3DBeforeTheSceneShutsDownThenDestroysMenuAndWindow) {
  EXPECT_EQ(direct3d->ReferenceCount(), 2u);
  EXPECT_EQ(Send(WM_CLOSE), 0);
  EXPECT_EQ(app.direct3d, nullptr);
  EXPECT_EQ(direct3d->ReferenceCount(), 1u);
  EXPECT_THAT(log, ElementsAre("ShutdownScene"));
  EXPECT_EQ(referencesAtShutdown, 1u);  // released before the scene's clean-up
  EXPECT_TRUE(windowAtShutdown);        // destroyed after it
  EXPECT_FALSE(DestroyMenu(menu));  // already destroyed
  EXPECT_FALSE(IsWindow(window));
  WPARAM code = 99;
  EXPECT_TRUE(QuitPosted(&code));
  EXPECT_EQ(code, 0u);
}

TEST_F(ShutdownTest, CloseReleasesTheDeviceAfterItsOwedStepsThenDirect3DThenShutsTheSceneDown) {
  app.device = &device;
  app.objectsCreated = app.objectsRestored = true;
  Send(WM_CLOSE);
  // The restored objects go before the created ones, and both before the device's last reference.
  EXPECT_THAT(log, ElementsAre("InvalidateVideoObjects", "DestroyDeviceObjects", "Release -> 0", "ShutdownScene"));
  EXPECT_EQ(app.device, nullptr);
  EXPECT_EQ(referencesAtShutdown, 1u);
  EXPECT_FALSE(app.objectsCreated);
  EXPECT_FALSE(app.objectsRestored);
}

TEST_F(ShutdownTest, ADeviceLeftWithReferencesShowsOneFatalNoticeAndTheSceneShutsDownOnce) {
  // The count is now 2, so the application's own release leaves 1, and that remainder brings up
  // the notice.
  device.AddRef();  // a reference the application forgot
  app.device = &device;
  Send(WM_CLOSE);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text.rfind("A D3D object has a non-zero reference", 0), 0u);
  // The fatal notice closes the program too, while this close is already under way; the scene must
  // still be shut down only once.
  EXPECT_EQ(std::count(log.begin(), log.end(), "ShutdownScene"), 1);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(app.direct3d, nullptr);
  EXPECT_EQ(direct3d->ReferenceCount(), 1u);
}

}  // namespace
