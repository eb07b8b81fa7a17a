// SIGINT and SIGTERM as the main window's close command: taken by a poll, and waking a wait
// that has no time limit.
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <thread>

#include "backend_window_test.h"
#include "display/video.h"

using namespace platform::display;

// The parameter is the signal number, so each TEST_P runs once for SIGINT and once for SIGTERM.
class CloseSignalsTest : public BackendWindowTest,
                         public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    BackendWindowTest::SetUp();
    System();  // installs the handlers
    // Creating the window may queue events. They are removed so that the first event a test gets
    // is the signal's.
    DrainEvents();
  }
};

TEST_P(CloseSignalsTest, ASignalBecomesOneCloseCommandForTheMainWindow) {
  // raise returns only after the handler has run, so the poll that follows must already find the
  // command. Without the handlers from SetUp the signal would end the test process.
  ASSERT_EQ(raise(GetParam()), 0);
  Event event;
  ASSERT_TRUE(PollEvent(&event));
  EXPECT_EQ(event.kind, EventKind::CloseCommand);
  EXPECT_EQ(event.window, window);
  while (PollEvent(&event)) EXPECT_NE(event.kind, EventKind::CloseCommand) << "one command per signal";
}

TEST_P(CloseSignalsTest, ASignalWakesAWaitWithoutLimit) {
  // The signal goes to the whole process and may come before or during the wait, on either thread.
  // The wait has to end in each case.
  std::thread sender([] { kill(getpid(), GetParam()); });
  Event event;
  bool woke = WaitEvent(&event, -1);
  // The thread is joined before anything is asserted, because leaving the test with a joinable
  // thread would terminate the program.
  sender.join();
  ASSERT_TRUE(woke);
  EXPECT_EQ(event.kind, EventKind::CloseCommand);
  EXPECT_EQ(event.window, window);
}

using CloseSignalsWithoutWindowTest = BackendWindowTest;

TEST_F(CloseSignalsWithoutWindowTest, ASignalWaitsForTheNextMainWindow) {
  System();
  DestroyBackendWindow(window);
  ASSERT_EQ(raise(SIGTERM), 0);
  // These polls happen while there is no window. The signal must outlast them and go to the window
  // created next.
  DrainEvents();
  WindowGeometry geometry;
  geometry.width = 50;
  geometry.height = 40;
  HWND next = reinterpret_cast<HWND>(uintptr_t{0x4321});
  ASSERT_TRUE(CreateBackendWindow(next, "Next", geometry, true));
  Event event;
  bool closed = false;
  while (PollEvent(&event)) closed = closed || (event.kind == EventKind::CloseCommand && event.window == next);
  EXPECT_TRUE(closed);
  DestroyBackendWindow(next);
  ASSERT_TRUE(CreateBackendWindow(window, "Backend window", geometry, true));  // for TearDown
}

INSTANTIATE_TEST_SUITE_P(SigintAndSigterm, CloseSignalsTest, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) { return info.param == SIGINT ? "Sigint" : "Sigterm"; });
