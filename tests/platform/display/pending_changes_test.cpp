// Telling the platform's own geometry changes from outside ones by what it asked for.
#include <gtest/gtest.h>

#include <vector>

#include "fake_clock.h"
#include "pending_changes.h"

using namespace platform::display;

namespace {

struct Asked {
  int a, b;
  // Decides the answer to an exact match: Own when set, Known when not.
  bool announce;
};
struct Reported {
  int a, b;
  DWORD laterMs;  // after the asking
  ChangeOrigin origin;
};
// Everything in `asked` is asked first and then the reports arrive in order. They share one
// PendingChanges, so what a report settles affects the ones after it.
struct Case {
  const char* what;
  std::vector<Asked> asked;
  std::vector<Reported> reported;
};

// An exact match without `announce` is normally Known. After the in-between report 300, 180,
// however, 300, 200 is Own as well, since a listener told only of the first would be left with the
// wrong values. When 400, 250 answers the later of two askings, the earlier one is settled too, so
// a 300, 200 that follows counts as Outside.
const Case kCases[] = {
    {"nothing asked: from outside", {}, {{300, 200, 0, ChangeOrigin::Outside}}},
    {"asked and known: dropped", {{300, 200, false}}, {{300, 200, 10, ChangeOrigin::Known}}},
    {"asked for platform/user to hear of", {{300, 200, true}}, {{300, 200, 10, ChangeOrigin::Own}}},
    {"a step on the way, then the asked one: both the platform's, both heard of",
     {{300, 200, false}},
     {{300, 180, 10, ChangeOrigin::Own}, {300, 200, 20, ChangeOrigin::Own}}},
    {"the window manager's own answer to the asking",
     {{300, 200, false}},
     {{301, 220, 10, ChangeOrigin::Own}}},
    {"one report for the later of two askings settles both",
     {{300, 200, false}, {400, 250, false}},
     {{400, 250, 10, ChangeOrigin::Known}, {300, 200, 20, ChangeOrigin::Outside}}},
    {"a report after the settling time is from outside",
     {{300, 200, false}},
     {{301, 220, kChangeSettleMilliseconds + 1, ChangeOrigin::Outside}}},
    {"once reported, the asking is settled: the next report is from outside",
     {{300, 200, false}},
     {{300, 200, 10, ChangeOrigin::Known}, {310, 210, 20, ChangeOrigin::Outside}}},
};

class PendingChangesTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override { platform::testing::InstallFakeClock(&clock); }
  // The fake clock is taken out before the fixture is destroyed, as the installed pointer refers
  // to its member.
  void TearDown() override { platform::testing::InstallFakeClock(nullptr); }
  platform::testing::FakeClock clock;
};

TEST_P(PendingChangesTest, ReportsAreClassedByWhatWasAsked) {
  const Case& c = GetParam();
  clock.milliseconds = 5000;
  PendingChanges pending;
  for (const Asked& asked : c.asked) ExpectChange(&pending, asked.a, asked.b, asked.announce);
  for (const Reported& report : c.reported) {
    // Times count from the common start at 5000, not from the previous report: delays of 10 and 20
    // set the clock to 5010 and 5020.
    clock.milliseconds = 5000 + report.laterMs;
    EXPECT_EQ(ClassifyChange(&pending, report.a, report.b), report.origin)
        << c.what << ": " << report.a << "," << report.b;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PendingChangesTest, ::testing::ValuesIn(kCases));

}  // namespace
