// RenderAndPresent: the order of one frame, the frame skipped whole when no time passed, the
// animation switch and single step, and the lost device.
#include "framework_fixture.h"
#include "frame_timer.h"
#include "scripted_direct3d.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives AppFramework::RenderAndPresent one call at a time on the fake clock and reads back what
// happened. SetUp attaches the recording device and ends the pause held since construction, so
// each test decides how much time a frame sees. The application's steps and the device's calls
// land in the same log, so one list proves their order across both. Device answers are scripted in
// advance and used up call by call. The derived fixture adds a scripted Direct3D object and a
// device that is ready to be reset.
class FrameCycleTest : public FrameworkTest {
 protected:
  void SetUp() override {
    app.device = &device;
    app.SetPaused(false);  // the timer runs from here
  }
};

TEST_F(FrameCycleTest, AFrameUpdatesRendersCountsAndPresentsInThatOrder) {
  AdvanceClock(0.25);
  EXPECT_EQ(app.RenderAndPresent(), S_OK);
  EXPECT_THAT(log, ElementsAre("UpdateFrame", "RenderFrame", "RefreshFrameStats", "Present(null, null, null, null)"));
  EXPECT_FLOAT_EQ(app.appTime, 0.25f);
  EXPECT_FLOAT_EQ(app.elapsedTime, 0.25f);
  // The second frame tells the two fields apart: appTime runs on to 0.25 + 0.5 = 0.75, while
  // elapsedTime holds the latest delta alone, 0.5.
  AdvanceClock(0.5);
  app.RenderAndPresent();
  EXPECT_FLOAT_EQ(app.appTime, 0.75f);
  EXPECT_FLOAT_EQ(app.elapsedTime, 0.5f);
}

TEST_F(FrameCycleTest, AFrameInWhichNoTimePassedIsSkippedWhole) {
  // The clock has not moved since the resume in SetUp, so the delta is zero. The skip still
  // returns S_OK, because a failure code would make the message loop close the program.
  EXPECT_EQ(app.RenderAndPresent(), S_OK);
  EXPECT_THAT(log, IsEmpty());
  EXPECT_EQ(statsFrameCount, 0u);
}

TEST_F(FrameCycleTest, WithTheAnimationOffAFrameIsDrawnWithoutAnUpdateEvenWithNoTimePassed) {
  // One animated frame first leaves 0.25 in both times, so the checks below can tell a kept value
  // from one that was never set.
  AdvanceClock(0.25);
  app.RenderAndPresent();
  log.clear();
  app.animating = false;
  AdvanceClock(0.5);
  EXPECT_EQ(app.RenderAndPresent(), S_OK);
  EXPECT_THAT(log, ElementsAre("RenderFrame", "RefreshFrameStats", "Present(null, null, null, null)"));
  EXPECT_FLOAT_EQ(app.appTime, 0.25f);  // kept from the last update
  EXPECT_FLOAT_EQ(app.elapsedTime, 0.25f);
  log.clear();
  app.RenderAndPresent();  // a zero delta draws too: only an animating frame is skipped
  EXPECT_THAT(log, ElementsAre("RenderFrame", "RefreshFrameStats", "Present(null, null, null, null)"));
}

TEST_F(FrameCycleTest, ARequestedSingleStepUpdatesOnceWithTheAnimationOff) {
  app.animating = false;
  app.stepOnce = true;
  AdvanceClock(0.125);
  app.RenderAndPresent();
  // The first call uses up the step and clears stepOnce; the second only draws, so elapsedTime
  // stays at the 0.125 of the step.
  app.RenderAndPresent();
  EXPECT_THAT(device.CallsTo("Present"), ::testing::SizeIs(2));
  EXPECT_EQ(std::count(log.begin(), log.end(), "UpdateFrame"), 1);
  EXPECT_FALSE(app.stepOnce);
  EXPECT_FLOAT_EQ(app.elapsedTime, 0.125f);
}

TEST_F(FrameCycleTest, AFailedUpdateOrRenderIsReturnedAndNothingIsPresented) {
  app.updateResult = E_OUTOFMEMORY;
  AdvanceClock(0.1);
  EXPECT_EQ(app.RenderAndPresent(), E_OUTOFMEMORY);
  EXPECT_THAT(log, ElementsAre("UpdateFrame"));
  log.clear();
  app.updateResult = S_OK;
  // The failed update returned before RenderFrame, so framesRendered is still 0 and the next
  // render is number 1.
  app.failRenderAtFrame = 1;
  AdvanceClock(0.1);
  EXPECT_EQ(app.RenderAndPresent(), E_FAIL);
  EXPECT_THAT(log, ElementsAre("UpdateFrame", "RenderFrame"));
}

TEST_F(FrameCycleTest, APresentThatLosesTheDeviceMarksItLostAndOtherFailuresAreIgnored) {
  // One answer per Present: the first frame gets E_FAIL, the second the lost device. Both frames
  // return S_OK; the loss is only noted in isDeviceLost for the next call to act on.
  device.presentResults = {E_FAIL, D3DERR_DEVICELOST};
  AdvanceClock(0.1);
  EXPECT_EQ(app.RenderAndPresent(), S_OK);
  EXPECT_FALSE(app.isDeviceLost);
  AdvanceClock(0.1);
  EXPECT_EQ(app.RenderAndPresent(), S_OK);
  EXPECT_TRUE(app.isDeviceLost);
}

TEST_F(FrameCycleTest, ALostDeviceDrawsNothingUntilTheCooperativeLevelIsBack) {
  app.isDeviceLost = true;
  device.cooperativeLevels = {D3DERR_DEVICELOST, D3DERR_DEVICELOST};
  // The clock moves only once for three calls. The two lost passes must leave this delta unread,
  // or the third would see zero time and be skipped.
  AdvanceClock(0.1);
  EXPECT_EQ(app.RenderAndPresent(), S_OK);
  EXPECT_EQ(app.RenderAndPresent(), S_OK);
  EXPECT_THAT(log, ElementsAre("TestCooperativeLevel", "TestCooperativeLevel"));
  log.clear();
  EXPECT_EQ(app.RenderAndPresent(), S_OK);  // D3D_OK: the device is back and the frame is drawn
  EXPECT_FALSE(app.isDeviceLost);
  EXPECT_THAT(log, ElementsAre("TestCooperativeLevel", "UpdateFrame", "RenderFrame", "RefreshFrameStats",
                               "Present(null, null, null, null)"));
}

TEST_F(FrameCycleTest, AnyOtherCooperativeLevelFailureIsReturned) {
  app.isDeviceLost = true;
  device.cooperativeLevels = {D3DERR_DRIVERINTERNALERROR};
  EXPECT_EQ(app.RenderAndPresent(), D3DERR_DRIVERINTERNALERROR);
  EXPECT_TRUE(app.isDeviceLost);
  EXPECT_THAT(log, ElementsAre("TestCooperativeLevel"));
}

// The device can be reset: in windowed mode the desktop's format is read again first, so a
// desktop whose depth changed while the device was lost gets a back buffer of its new format.
class ResettableDeviceTest : public FrameCycleTest {
 protected:
  void SetUp() override {
    FrameCycleTest::SetUp();
    test_doubles::Installation installation;
    installation.adapters.resize(2);
    // The desktop is 16-bit while both choices below say X8R8G8B8, so the format found afterwards
    // shows whether the desktop was read again.
    installation.adapters[1].desktop = test_doubles::Mode(1280, 1024, 75, D3DFMT_R5G6B5);
    direct3d = std::make_unique<test_doubles::ScriptedDirect3D>(installation);
    app.direct3d = direct3d.get();
    adapter.adapterOrdinal = 1;
    for (ModeChoice* choice : {&app.settings.windowedChoice, &app.settings.fullscreenChoice}) {
      choice->adapter = &adapter;
      choice->displayMode = test_doubles::Mode(1280, 1024, 75, D3DFMT_X8R8G8B8);
    }
    app.presentParams.BackBufferFormat = D3DFMT_X8R8G8B8;
    app.isDeviceLost = true;
    // The device is no longer lost but needs a reset before it can draw.
    device.cooperativeLevels = {D3DERR_DEVICENOTRESET};
  }
  void TearDown() override {
    // The Direct3D double belongs to this derived fixture and is destroyed before app in the base,
    // so app must let go of the pointer first.
    app.direct3d = nullptr;
    FrameCycleTest::TearDown();
  }

  std::unique_ptr<test_doubles::ScriptedDirect3D> direct3d;
  EnumAdapter adapter;
};

TEST_F(ResettableDeviceTest, WindowedTheDesktopFormatIsReadAgainBeforeTheResetAndNothingIsDrawn) {
  app.isWindowed = true;
  app.settings.windowed = true;
  app.RenderAndPresent();
  EXPECT_THAT(direct3d->CallsTo("GetAdapterDisplayMode"), ElementsAre("GetAdapterDisplayMode(1, out)"));
  EXPECT_EQ(app.settings.windowedChoice.displayMode.Format, D3DFMT_R5G6B5);
  EXPECT_EQ(app.settings.windowedChoice.displayMode.Width, 1280u);
  EXPECT_EQ(app.presentParams.BackBufferFormat, D3DFMT_R5G6B5);
  // The log is not empty here, since the cooperative level test is recorded too; the check
  // therefore counts the render steps.
  EXPECT_EQ(std::count(log.begin(), log.end(), "RenderFrame"), 0);
  EXPECT_THAT(device.CallsTo("Present"), IsEmpty());
}

TEST_F(ResettableDeviceTest, FullscreenTheChosenModeIsKept) {
  app.isWindowed = false;
  app.settings.windowed = false;
  app.RenderAndPresent();
  EXPECT_THAT(direct3d->CallsTo("GetAdapterDisplayMode"), IsEmpty());
  EXPECT_EQ(app.presentParams.BackBufferFormat, D3DFMT_X8R8G8B8);
  EXPECT_EQ(app.settings.windowedChoice.displayMode.Format, D3DFMT_X8R8G8B8);
  EXPECT_EQ(std::count(log.begin(), log.end(), "RenderFrame"), 0);
}

}  // namespace
