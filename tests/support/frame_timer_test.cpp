/*
 * Checks the operations of FrameTimer against a clock that the tests move by hand. The timer keeps
 * its state between calls, so each test is a sequence whose order matters, and the fixture resets
 * the timer before and after it. Running time leaves out stopped spans, delta time counts from the
 * last delta read or Start, and absolute time is the clock itself. The first fixture offers a
 * performance counter; the derived one withdraws it, so that the same operations run on the
 * millisecond clock.
 */
#include "frame_timer.h"
#include "frame_timer_testing.h"

#include <gtest/gtest.h>

#include "fake_clock.h"

namespace {

// A counter of 1000 ticks per second, or the millisecond clock, under the test's control.
class FrameTimerTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetFrameTimerForTesting();
    platform::testing::InstallFakeClock(&clock);
  }
  void TearDown() override {
    // The timer code holds the address of this fixture's `clock`, so it has to be withdrawn before
    // the fixture is destroyed.
    platform::testing::InstallFakeClock(nullptr);
    ResetFrameTimerForTesting();
  }
  // Moves both clocks by the same span, so a test need not know which one the timer chose.
  // Fractions of a tick are cut off: 0.25 s is 250 ticks and 250 ms.
  void AdvanceSeconds(double seconds) {
    clock.counter += static_cast<int64_t>(seconds * static_cast<double>(clock.frequency));
    clock.milliseconds += static_cast<uint32_t>(seconds * 1000.0);
  }
  static float Run(TimerOp op) { return FrameTimer(op); }

  // Both clocks start at 5 seconds (5000 at 1000 per second), so a read that forgot to subtract
  // its base would be off by 5.
  platform::testing::FakeClock clock{true, 1000, 5000, 5000};
};

TEST_F(FrameTimerTest, FirstStartBeginsRunningTimeAtZero) {
  EXPECT_EQ(Run(TimerOp::Start), 0.0f);
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadRunning), 0.0f);
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadDelta), 0.0f);
  AdvanceSeconds(1.5);
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadRunning), 1.5f);
  // Still 1.5 although the running time was just read: only ReadDelta moves the delta's origin,
  // which is why the next delta is 0.25 and not 1.75.
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadDelta), 1.5f);
  AdvanceSeconds(0.25);
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadDelta), 0.25f);
}

TEST_F(FrameTimerTest, BeforeAnyStartReadsCountFromTheClocksZero) {
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadRunning), 5.0f);
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadDelta), 5.0f);
}

TEST_F(FrameTimerTest, StoppedTimerReadsConstantRunningTimeAndZeroDelta) {
  Run(TimerOp::Start);
  AdvanceSeconds(2.0);
  Run(TimerOp::Stop);
  AdvanceSeconds(3.0);
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadRunning), 2.0f);
  // Two seconds ran between Start and Stop without a delta read, yet a stopped timer answers 0 and
  // not 2.
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadDelta), 0.0f);
  AdvanceSeconds(1.0);
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadRunning), 2.0f);
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadDelta), 0.0f);
}

TEST_F(FrameTimerTest, StoppedSpanDoesNotCountAfterStart) {
  Run(TimerOp::Start);
  AdvanceSeconds(2.0);
  Run(TimerOp::Stop);
  AdvanceSeconds(10.0);
  Run(TimerOp::Start);
  // The clock reads 17 here. Less the starting 5 and the 10 stopped seconds, 2 remain.
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadRunning), 2.0f);
  AdvanceSeconds(0.5);
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadDelta), 0.5f) << "the first delta measures from the Start";
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadRunning), 2.5f);
}

TEST_F(FrameTimerTest, SecondStopKeepsTheFirstStopMoment) {
  Run(TimerOp::Start);
  AdvanceSeconds(1.0);
  Run(TimerOp::Stop);
  AdvanceSeconds(1.0);
  Run(TimerOp::Stop);
  AdvanceSeconds(1.0);
  Run(TimerOp::Start);
  // The clock reads 8 and the stop counts from 6, so 8 - 5 - 2 = 1. Had the second Stop moved the
  // moment to 7, the answer would be 2.
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadRunning), 1.0f);
}

TEST_F(FrameTimerTest, SecondStartKeepsTheBaseAndMovesTheDeltaOrigin) {
  Run(TimerOp::Start);
  AdvanceSeconds(1.0);
  Run(TimerOp::Start);
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadRunning), 1.0f);
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadDelta), 0.0f);
}

TEST_F(FrameTimerTest, StartThenStopKeepsRunningTimeContinuous) {
  Run(TimerOp::Start);
  AdvanceSeconds(1.0);
  Run(TimerOp::Stop);
  AdvanceSeconds(4.0);
  Run(TimerOp::Start);
  Run(TimerOp::Stop);
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadDelta), 0.0f);
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadRunning), 1.0f);
}

TEST_F(FrameTimerTest, ReadAbsoluteIgnoresTheStop) {
  Run(TimerOp::Start);
  Run(TimerOp::Stop);
  AdvanceSeconds(2.0);
  // The clock's own reading, 5 + 2, without regard to the Start or the Stop.
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadAbsolute), 7.0f);
  AdvanceSeconds(1.0);
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadAbsolute), 8.0f);
}

TEST_F(FrameTimerTest, AdvanceOnAStoppedTimerAddsATenth) {
  Run(TimerOp::Start);
  AdvanceSeconds(1.0);
  Run(TimerOp::Stop);
  Run(TimerOp::Advance);
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadDelta), 0.1f);
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadRunning), 1.1f);
  AdvanceSeconds(5.0);
  Run(TimerOp::Start);
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadRunning), 1.1f) << "a later Start keeps the advance";
}

TEST_F(FrameTimerTest, AdvanceOnARunningTimerMovesTimeForwardAndKeepsRunning) {
  Run(TimerOp::Start);
  AdvanceSeconds(1.0);
  Run(TimerOp::Advance);
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadRunning), 1.1f);
  // The second since Start plus the tenth that was added; reading it moves the origin, so the
  // later delta is only 0.5.
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadDelta), 1.1f);
  AdvanceSeconds(0.5);
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadRunning), 1.6f) << "still running on the live clock";
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadDelta), 0.5f);
}

TEST_F(FrameTimerTest, ResetRestartsRunningTimeAndRuns) {
  Run(TimerOp::Start);
  AdvanceSeconds(3.0);
  Run(TimerOp::Stop);
  EXPECT_EQ(Run(TimerOp::Reset), 0.0f);
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadRunning), 0.0f);
  AdvanceSeconds(0.5);
  // Time moves on without a Start, although the timer was stopped before the Reset.
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadRunning), 0.5f);
}

TEST_F(FrameTimerTest, CodesOutsideTheTableReturnMinusOneAndChangeNothing) {
  Run(TimerOp::Start);
  AdvanceSeconds(1.0);
  Run(TimerOp::Stop);
  for (int code : {7, -1, 100}) EXPECT_EQ(Run(static_cast<TimerOp>(code)), -1.0f) << code;
  AdvanceSeconds(1.0);
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadRunning), 1.0f) << "still stopped at the same moment";
  Run(TimerOp::Start);
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadRunning), 1.0f);
}

TEST_F(FrameTimerTest, InvalidCodeOnFirstCallStillChoosesTheClock) {
  // Both clocks hold 5000, so the choice only shows when they are moved apart, as is done below.
  clock.hasCounter = false;
  EXPECT_EQ(Run(static_cast<TimerOp>(7)), -1.0f);
  clock.hasCounter = true;  // too late: the clock was chosen on the first call
  Run(TimerOp::Start);
  clock.counter += 500;  // moves only the counter
  EXPECT_EQ(Run(TimerOp::ReadRunning), 0.0f);
  clock.milliseconds += 500;
  EXPECT_FLOAT_EQ(Run(TimerOp::ReadRunning), 0.5f);
}

class MillisecondFrameTimerTest : public FrameTimerTest {
 protected:
  void SetUp() override {
    // Must come before the first FrameTimer call, because that call settles which clock is used
    // until the next reset.
    clock.hasCounter = false;
    FrameTimerTest::SetUp();
  }
};

TEST_F(MillisecondFrameTimerTest, TimesStepInMillisecondsAndDeltasCanBeZero) {
  Run(TimerOp::Start);
  clock.milliseconds += 16;
  EXPECT_NEAR(Run(TimerOp::ReadDelta), 0.016f, 1e-6);
  EXPECT_EQ(Run(TimerOp::ReadDelta), 0.0f) << "two frames in the same millisecond";
  clock.milliseconds += 1;
  EXPECT_NEAR(Run(TimerOp::ReadRunning), 0.017f, 1e-6);
}

TEST_F(MillisecondFrameTimerTest, StopAndStartOnTheMillisecondPath) {
  Run(TimerOp::Start);
  clock.milliseconds += 1000;
  Run(TimerOp::Stop);
  clock.milliseconds += 9000;
  EXPECT_NEAR(Run(TimerOp::ReadRunning), 1.0f, 1e-6);
  Run(TimerOp::Start);
  clock.milliseconds += 250;
  EXPECT_NEAR(Run(TimerOp::ReadRunning), 1.25f, 1e-6);
  // 5 at the beginning, then 1 + 9 + 0.25 seconds, the stopped span included.
  EXPECT_NEAR(Run(TimerOp::ReadAbsolute), 15.25f, 1e-5);
}

TEST_F(MillisecondFrameTimerTest, AdvanceAddsTheSinglePrecisionTenth) {
  Run(TimerOp::Start);
  clock.milliseconds += 1000;
  Run(TimerOp::Stop);
  Run(TimerOp::Advance);
  // This is the float 0.1 written out as a double, so the cast gives back exactly that float and
  // EXPECT_EQ can demand equality without a tolerance.
  const double expected = 0.10000000149011612;
  EXPECT_EQ(Run(TimerOp::ReadDelta), static_cast<float>(expected));
}

}  // namespace
