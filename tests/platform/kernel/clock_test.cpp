/*
 * Checks the performance counter and the millisecond clock, first against real sleeps and then
 * with a fake clock in their place. Installing a FakeClock redirects both clocks, and installing
 * null brings the real ones back. The installed clock is process-wide state, so a test that
 * installs one has to remove it before it ends.
 */
#include <windows.h>
#include <mmsystem.h>

#include <gtest/gtest.h>

#include "fake_clock.h"

TEST(Clock, PerformanceCounterIsMonotonicInNanosecondTicks) {
  LARGE_INTEGER frequency{}, first{}, second{};
  ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
  EXPECT_EQ(frequency.QuadPart, 1000000000);
  ASSERT_TRUE(QueryPerformanceCounter(&first));
  Sleep(2);
  ASSERT_TRUE(QueryPerformanceCounter(&second));
  // At 1,000,000,000 ticks a second, 2 ms are 2,000,000 ticks.
  EXPECT_GE(second.QuadPart - first.QuadPart, 2000000);
}

TEST(Clock, MillisecondClockAdvancesAcrossSleep) {
  const DWORD before = timeGetTime();
  Sleep(5);
  // Unsigned subtraction stays right even if the 32-bit clock wraps between the two readings.
  EXPECT_GE(timeGetTime() - before, 5u);
}

TEST(Clock, NullOutputsAreRefused) {
  EXPECT_FALSE(QueryPerformanceFrequency(nullptr));
  EXPECT_FALSE(QueryPerformanceCounter(nullptr));
}

TEST(Clock, FakeClockReplacesBothClocksUntilRemoved) {
  platform::testing::FakeClock fake;
  fake.frequency = 1000;
  fake.counter = 12345;
  fake.milliseconds = 77;
  platform::testing::InstallFakeClock(&fake);
  LARGE_INTEGER value{};
  EXPECT_TRUE(QueryPerformanceFrequency(&value));
  EXPECT_EQ(value.QuadPart, 1000);
  EXPECT_TRUE(QueryPerformanceCounter(&value));
  EXPECT_EQ(value.QuadPart, 12345);
  EXPECT_EQ(timeGetTime(), 77u);

  fake.hasCounter = false;
  EXPECT_FALSE(QueryPerformanceFrequency(&value));
  // The refused query overwrites the 12345 left from before.
  EXPECT_EQ(value.QuadPart, 0);

  // fake is a local, so it must be uninstalled before it goes out of scope.
  platform::testing::InstallFakeClock(nullptr);
  EXPECT_TRUE(QueryPerformanceFrequency(&value));
  EXPECT_EQ(value.QuadPart, 1000000000);
}
