// Present intervals: IMMEDIATE never waits, the others wait out whole refreshes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "d3d9/present_pacing.h"
#include "device_fixture.h"
#include "fake_present_clock.h"

namespace {

using std::chrono::nanoseconds;
using ::testing::ElementsAreArray;

// Multiplying before dividing, in 64 bits, leaves one truncation of less than a nanosecond:
// Refreshes(2, 60) is 33333333, not twice the 16666666 of Refreshes(1, 60).
nanoseconds Refreshes(int count, int hz) { return nanoseconds(1000000000LL * count / hz); }

struct PacingCase {
  const char* name;
  UINT interval;
  int refreshHz;  // as the display reports it; 0 when it does not say
  // Points on the clock to sleep until, not lengths of sleep, so they grow from one entry to the
  // next. The first present does not wait, which leaves two entries for three presents. Interval
  // two at 50 Hz gives 40 ms and 80 ms.
  std::vector<nanoseconds> expectedSleeps;  // three presents at one instant
};

TEST(PresentPacingTest, ThreePresentsAtOneInstantWaitOutTheirRefreshes) {
  const PacingCase cases[] = {
      {"immediate", D3DPRESENT_INTERVAL_IMMEDIATE, 60, {}},
      {"one at 60 Hz", D3DPRESENT_INTERVAL_ONE, 60, {Refreshes(1, 60), Refreshes(2, 60)}},
      {"default at 75 Hz", D3DPRESENT_INTERVAL_DEFAULT, 75, {Refreshes(1, 75), Refreshes(2, 75)}},
      {"one with an unknown refresh", D3DPRESENT_INTERVAL_ONE, 0, {Refreshes(1, 60), Refreshes(2, 60)}},
      {"two at 50 Hz", D3DPRESENT_INTERVAL_TWO, 50, {Refreshes(2, 50), Refreshes(4, 50)}},
  };
  for (const PacingCase& c : cases) {
    // Each case gets its own clock and pacing, so no cadence carries over from the case before.
    FakePresentClock clock;
    platform::d3d9::PresentPacing pacing;
    for (int i = 0; i < 3; ++i) pacing.Wait(c.interval, c.refreshHz, clock);
    // A fatal check, because the loop below indexes both lists by the expected size.
    ASSERT_EQ(clock.sleeps.size(), c.expectedSleeps.size()) << c.name;
    for (size_t i = 0; i < c.expectedSleeps.size(); ++i)
      EXPECT_NEAR(clock.sleeps[i].count(), c.expectedSleeps[i].count(), 1000) << c.name << " sleep " << i;
  }
}

TEST(PresentPacingTest, ALateFrameStartsANewCadenceInsteadOfABurst) {
  FakePresentClock clock;
  platform::d3d9::PresentPacing pacing;
  pacing.Wait(D3DPRESENT_INTERVAL_ONE, 100, clock);
  // At 100 Hz a refresh lasts 10 ms. The second present comes at 50 ms, past its due time, and
  // goes straight out. The third waits until 60 ms, one refresh after the late frame; a cadence
  // still counted from the first frame would let it through at once.
  clock.now = nanoseconds(50000000);  // five refreshes late
  pacing.Wait(D3DPRESENT_INTERVAL_ONE, 100, clock);
  EXPECT_TRUE(clock.sleeps.empty());
  pacing.Wait(D3DPRESENT_INTERVAL_ONE, 100, clock);
  EXPECT_THAT(clock.sleeps, ElementsAreArray({nanoseconds(60000000)}));
}

// Runs a real device against the fake clock. The clock is taken out before the device is torn down
// and before the member itself is destroyed, so the installed pointer never outlives it.
class DevicePacingTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    platform::d3d9::testing::InstallPresentClock(&clock);
  }
  void TearDown() override {
    platform::d3d9::testing::InstallPresentClock(nullptr);
    DeviceTest::TearDown();
  }
  void PresentThreeTimesWith(UINT interval) {
    D3DPRESENT_PARAMETERS p = WindowedParameters();
    p.PresentationInterval = interval;
    // The interval is a presentation parameter, so it reaches the device through a Reset.
    ASSERT_EQ(device->Reset(&p), D3D_OK);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
  }
  FakePresentClock clock;
};

TEST_F(DevicePacingTest, AnImmediateDeviceNeverWaits) {
  PresentThreeTimesWith(D3DPRESENT_INTERVAL_IMMEDIATE);
  EXPECT_TRUE(clock.sleeps.empty());
}

TEST_F(DevicePacingTest, ADefaultOrOneIntervalDeviceWaitsForEachRefreshOfTheDisplay) {
  // The headless display reports no refresh rate, so a refresh is taken as 1/60 s.
  for (UINT interval : {D3DPRESENT_INTERVAL_DEFAULT, D3DPRESENT_INTERVAL_ONE}) {
    // Both rounds share one clock and one device, so the recorded sleeps are cleared and the time
    // is moved on before each.
    clock.sleeps.clear();
    clock.now += std::chrono::seconds(1);  // long after any earlier frame
    const nanoseconds start = clock.now;
    PresentThreeTimesWith(interval);
    ASSERT_EQ(clock.sleeps.size(), 2u) << interval;
    // The first wake has only a lower bound, a refresh after the start; the gap between the two
    // wakes must match a refresh to within a microsecond.
    EXPECT_GE((clock.sleeps[0] - start).count(), Refreshes(1, 60).count() - 1000) << interval;
    EXPECT_NEAR((clock.sleeps[1] - clock.sleeps[0]).count(), Refreshes(1, 60).count(), 1000) << interval;
  }
}

}  // namespace
