// RunMessageLoop: draws while active and the queue is empty, waits while paused, turns
// accelerator keys into commands, closes when a frame fails, naps while the device is lost.
#include "framework_fixture.h"
#include "window_events.h"

#include <gmock/gmock.h>

#include <chrono>

namespace {

using ::testing::ElementsAre;

class MessageLoopTest : public FrameworkTest {
 protected:
  void SetUp() override {
    ASSERT_NE(CreateMainWindow(), nullptr);
    app.device = &device;
  }
};

TEST_F(MessageLoopTest, AFailingFrameClosesTheProgramThroughWmClose) {
  app.SetPaused(false);
  app.animating = false;  // frames are drawn although the fake clock stands still
  app.failRenderAtFrame = 3;
  EXPECT_EQ(app.RunMessageLoop(), 0);
  EXPECT_EQ(app.framesRendered, 3);
  EXPECT_THAT(device.CallsTo("Present"), ::testing::SizeIs(2));
  EXPECT_EQ(log.back(), "ShutdownScene");
  EXPECT_EQ(app.mainWindow, nullptr);
}

TEST_F(MessageLoopTest, WhilePausedTheLoopWaitsForMessagesAndDrawsNothing) {
  ASSERT_FALSE(app.isActive);
  PostMessageA(app.mainWindow, WM_USER, 0, 0);
  PostQuitMessage(7);
  EXPECT_EQ(app.RunMessageLoop(), 7);
  EXPECT_EQ(app.framesRendered, 0);
  EXPECT_THAT(device.Calls(), ::testing::IsEmpty());
  EXPECT_NE(app.mainWindow, nullptr);  // the window was not closed: only the loop ended
}

TEST_F(MessageLoopTest, EscapeIsTheExitCommandThroughTheAcceleratorTable) {
  ASSERT_TRUE(platform::testing::InjectKey(app.mainWindow, VK_ESCAPE, true));
  EXPECT_EQ(app.RunMessageLoop(), 0);  // paused: GetMessageA takes the key
  EXPECT_THAT(log, ElementsAre("Release -> 0", "ShutdownScene"));  // the close releases the device first
  EXPECT_EQ(app.mainWindow, nullptr);
}

TEST_F(MessageLoopTest, AltXIsTheExitCommandToo) {
  app.SetPaused(false);
  app.animating = false;
  app.failRenderAtFrame = 1000000;  // a safety net: the key must end the loop long before
  ASSERT_TRUE(platform::testing::InjectKey(app.mainWindow, VK_MENU, true));
  ASSERT_TRUE(platform::testing::InjectKey(app.mainWindow, 'X', true));
  EXPECT_EQ(app.RunMessageLoop(), 0);
  EXPECT_LT(app.framesRendered, 1000000);
  EXPECT_EQ(app.mainWindow, nullptr);
  platform::testing::InjectKey(nullptr, VK_MENU, false);
}

// A drag ends while the loop waits in GetMessageA (the quiet period passes on the real clock);
// its reset fails, and the fatal notice closes the program inside that wait. The loop ends on
// the WM_QUIT without drawing again.
TEST_F(MessageLoopTest, AFatalNoticeWhileWaitingForAMessageEndsTheLoopWithoutAnotherFrame) {
  platform::testing::InstallFakeClock(nullptr);
  app.SetPaused(false);
  app.animating = false;  // every idle pass draws, whatever the timer says
  GetClientRect(app.mainWindow, &app.clientRect);
  app.objectsCreated = app.objectsRestored = true;
  device.resetResult = D3DERR_INVALIDCALL;
  // Taken by the loop's first look at the queue: the drag begins, and pauses the program.
  ASSERT_TRUE(platform::testing::InjectResize(app.mainWindow, 400, 300));
  EXPECT_EQ(app.RunMessageLoop(), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_THAT(boxes[0].text, ::testing::HasSubstr("Could not reset the Direct3D device."));
  EXPECT_EQ(app.framesRendered, 0);
  EXPECT_THAT(device.CallsTo("Present"), ::testing::IsEmpty());
  EXPECT_EQ(log.back(), "ShutdownScene");
  EXPECT_EQ(app.mainWindow, nullptr);
}

TEST_F(MessageLoopTest, ALostDeviceNapsATenthOfASecondPerIdlePassAndDrawsNothing) {
  app.SetPaused(false);
  app.isDeviceLost = true;
  device.cooperativeLevels = {D3DERR_DEVICELOST, D3DERR_DEVICELOST, D3DERR_DEVICELOST};
  device.cooperativeLevel = E_FAIL;  // then a failure that ends the program
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(app.RunMessageLoop(), 0);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_GE(elapsed, std::chrono::milliseconds(400));  // four lost passes, each after its nap
  EXPECT_THAT(device.CallsTo("TestCooperativeLevel"), ::testing::SizeIs(4));
  EXPECT_EQ(app.framesRendered, 0);
  EXPECT_EQ(log.back(), "ShutdownScene");
}

}  // namespace
