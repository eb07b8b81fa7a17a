// The counted pause: only zero is active; only the first pause stops the running time and only
// the last resume starts it; with the animation off the timer is left alone.
#include "framework_fixture.h"
#include "frame_timer.h"

namespace {

using PauseTest = FrameworkTest;

TEST_F(PauseTest, ConstructionHoldsOnePauseAndTheFirstResumeStartsTheRunningTime) {
  EXPECT_EQ(pauseCount, 1);
  EXPECT_FALSE(app.isActive);
  AdvanceClock(2.0);
  app.SetPaused(false);
  EXPECT_TRUE(app.isActive);
  AdvanceClock(0.5);
  EXPECT_FLOAT_EQ(FrameTimer(TimerOp::ReadRunning), 0.5f);
}

TEST_F(PauseTest, NestedPausesStopAtTheFirstAndStartAtTheLast) {
  app.SetPaused(false);
  ASSERT_TRUE(app.isActive);
  AdvanceClock(1.0);
  app.SetPaused(true);  // stops at 1 s
  EXPECT_FALSE(app.isActive);
  AdvanceClock(1.0);
  app.SetPaused(true);
  EXPECT_EQ(pauseCount, 2);
  AdvanceClock(1.0);
  app.SetPaused(false);  // still one pause: the timer must not start
  EXPECT_FALSE(app.isActive);
  AdvanceClock(1.0);
  EXPECT_FLOAT_EQ(FrameTimer(TimerOp::ReadRunning), 1.0f);
  app.SetPaused(false);  // the last resume starts it
  EXPECT_TRUE(app.isActive);
  EXPECT_EQ(pauseCount, 0);
  AdvanceClock(0.5);
  EXPECT_FLOAT_EQ(FrameTimer(TimerOp::ReadRunning), 1.5f);
  // A delta measures from the start, not from before the pause.
  EXPECT_FLOAT_EQ(FrameTimer(TimerOp::ReadDelta), 0.5f);
}

TEST_F(PauseTest, WithTheAnimationOffThePauseNeverTouchesTheTimer) {
  app.SetPaused(false);  // running from here
  app.animating = false;
  AdvanceClock(1.0);
  app.SetPaused(true);  // would freeze the running time
  EXPECT_FALSE(app.isActive);
  AdvanceClock(1.0);
  EXPECT_FLOAT_EQ(FrameTimer(TimerOp::ReadRunning), 2.0f);
  EXPECT_FLOAT_EQ(FrameTimer(TimerOp::ReadDelta), 2.0f);
  AdvanceClock(1.0);
  app.SetPaused(false);  // would move the delta origin to now
  EXPECT_TRUE(app.isActive);
  EXPECT_FLOAT_EQ(FrameTimer(TimerOp::ReadDelta), 1.0f);
}

TEST_F(PauseTest, AResumeWithoutAPauseLeavesTheProgramInactiveUntilTheCountReturnsToZero) {
  app.SetPaused(false);
  app.SetPaused(false);
  EXPECT_EQ(pauseCount, -1);
  EXPECT_FALSE(app.isActive);
  app.SetPaused(true);
  EXPECT_EQ(pauseCount, 0);
  EXPECT_TRUE(app.isActive);
}

}  // namespace
