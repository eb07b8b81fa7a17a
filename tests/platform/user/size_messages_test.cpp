// Size messages: minimise, maximise, restore, and the size-move bracket around a drag.
#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "fake_clock.h"
#include "recording_window.h"
#include "display/display.h"
#include "window_events.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace platform::testing;

// Drives one window through state, size, move and focus changes and checks the messages that reach
// the recording log. Changes come either from the backend, through the Inject calls, or from the
// program, through ShowWindow, SetWindowPos, SetWindowLongA and system commands. Injected events
// are checked after DrainQueue has run, while the ShowWindow tests look at the log straight after
// the call. A drag ends by time, so tests move the fake clock forward and drain again to close its
// bracket. SetUp clears the log after creation, so index 0 of Entries is the first such message
// the test itself caused.
class SizeMessagesTest : public RecordingWindowTest {
 protected:
  void SetUp() override {
    RecordingWindowTest::SetUp();
    InstallFakeClock(&clock);
    window = Create();
    DrainQueue();
    log.clear();
  }
  // The clock is a member of this fixture, so its pointer must be withdrawn before the fixture is
  // destroyed. The base class is torn down first, while the clock is still installed.
  void TearDown() override {
    RecordingWindowTest::TearDown();
    InstallFakeClock(nullptr);
  }

  // Reads the wParam of the logged WM_SIZE messages in order of arrival, so a test can check the
  // sequence of states and the absence of extra messages in one comparison.
  std::vector<WPARAM> SizeKinds() {
    std::vector<WPARAM> kinds;
    for (const Recorded& entry : Entries(WM_SIZE)) kinds.push_back(entry.wParam);
    return kinds;
  }

  FakeClock clock;
  HWND window = nullptr;
};

TEST_F(SizeMessagesTest, UserMinimiseRestoreAndMaximiseGiveTheirSizeKinds) {
  ASSERT_TRUE(InjectMinimize(window));
  DrainQueue();
  EXPECT_TRUE(IsIconic(window));
  ASSERT_TRUE(InjectRestore(window));
  DrainQueue();
  EXPECT_FALSE(IsIconic(window));
  ASSERT_TRUE(InjectMaximize(window));
  DrainQueue();
  EXPECT_TRUE(IsZoomed(window));
  ASSERT_TRUE(InjectRestore(window));
  DrainQueue();
  EXPECT_THAT(SizeKinds(), ElementsAre(SIZE_MINIMIZED, SIZE_RESTORED, SIZE_MAXIMIZED, SIZE_RESTORED));
  // A minimised window reports an empty client area in its WM_SIZE.
  EXPECT_EQ(Entries(WM_SIZE)[0].lParam, 0);
  // The low word of lParam is the client width and the high word its height: restoring brings back
  // the 320 x 240 the window had before it was minimised.
  EXPECT_EQ(Entries(WM_SIZE)[1].lParam, MAKELONG(320, 240));
}

TEST_F(SizeMessagesTest, RepeatedBackendStateEventsSendNoSecondSize) {
  InjectMinimize(window);
  InjectMinimize(window);
  // Both events are already queued before this single drain, so the second finds the window
  // minimised by the first and must add nothing to the log.
  DrainQueue();
  EXPECT_THAT(SizeKinds(), ElementsAre(SIZE_MINIMIZED));
}

TEST_F(SizeMessagesTest, ProgramShowWindowCallsSendSizeAtOnce) {
  ShowWindow(window, SW_MINIMIZE);
  // There is no DrainQueue before this check: WM_SIZE has to be in the log by the time ShowWindow
  // returns.
  EXPECT_THAT(SizeKinds(), ElementsAre(SIZE_MINIMIZED));
  EXPECT_TRUE(platform::display::IsWindowMinimized(window));
  ShowWindow(window, SW_RESTORE);
  ShowWindow(window, SW_SHOWMAXIMIZED);
  EXPECT_THAT(SizeKinds(), ElementsAre(SIZE_MINIMIZED, SIZE_RESTORED, SIZE_MAXIMIZED));
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 1024);  // the headless display is 1024 x 768
  ShowWindow(window, SW_RESTORE);
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 320);
  EXPECT_EQ(client.bottom, 240);
}

TEST_F(SizeMessagesTest, SystemCommandsMinimiseMaximiseAndRestore) {
  SendMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  SendMessageA(window, WM_SYSCOMMAND, SC_RESTORE, 0);
  SendMessageA(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  EXPECT_THAT(SizeKinds(), ElementsAre(SIZE_MINIMIZED, SIZE_RESTORED, SIZE_MAXIMIZED));
}

// The quiet period counts from the latest change, not the first. Sizes arrive at 0 and 100 ms; at
// 300 ms only 200 ms have passed since the second, so the bracket stays open. At 360 ms the gap is
// 260 ms and it closes. The limit therefore has to lie above 200 ms and at or below 260 ms for
// this test to pass.
TEST_F(SizeMessagesTest, ADragIsBracketedAndTheBracketClosesAfterTheQuietPeriod) {
  ASSERT_TRUE(InjectResize(window, 400, 300));
  DrainQueue();
  clock.milliseconds += 100;
  ASSERT_TRUE(InjectResize(window, 500, 350));
  DrainQueue();
  clock.milliseconds += 200;  // 200 ms after the last change: still dragging
  DrainQueue();
  EXPECT_THAT(Messages({WM_ENTERSIZEMOVE, WM_SIZE, WM_EXITSIZEMOVE}),
              ElementsAre(WM_ENTERSIZEMOVE, WM_SIZE, WM_SIZE));
  clock.milliseconds += 60;
  DrainQueue();
  EXPECT_THAT(Messages({WM_ENTERSIZEMOVE, WM_SIZE, WM_EXITSIZEMOVE}),
              ElementsAre(WM_ENTERSIZEMOVE, WM_SIZE, WM_SIZE, WM_EXITSIZEMOVE));
  EXPECT_EQ(Entries(WM_SIZE)[1].lParam, MAKELONG(500, 350));
  EXPECT_EQ(Entries(WM_SIZE)[1].wParam, static_cast<WPARAM>(SIZE_RESTORED));
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 500);
  EXPECT_EQ(client.bottom, 350);
}

// Stands guard over a wait that should end by itself: after the limit it presses a key in the
// window, so a wait that never ends fails instead of hanging.
class WaitGuard {
 public:
  explicit WaitGuard(HWND window)
      : guard([this, window] {
          std::unique_lock<std::mutex> lock(mutex);
          // The predicate handles spurious wakeups and a done flag set before the wait began. The
          // wait yields false only when 30 real seconds pass with done still false, and only then
          // is the key pressed; the fake clock plays no part here.
          if (!woken.wait_for(lock, std::chrono::seconds(30), [this] { return done; })) InjectKey(window, VK_F12, true);
        }) {}
  // Sets done under the mutex so the waiting thread cannot miss it, then releases the lock before
  // waking that thread. The join keeps the mutex, condition variable and flag alive until the
  // thread has finished with them.
  ~WaitGuard() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      done = true;
    }
    woken.notify_one();
    guard.join();
  }

 private:
  std::mutex mutex;
  std::condition_variable woken;
  bool done = false;
  // Must stay the last member: members are built in declaration order, and the thread starts using
  // the mutex, condition variable and flag as soon as it is constructed.
  std::thread guard;
};

// WM_EXITSIZEMOVE is logged by the window procedure, and a sent message does not make GetMessageA
// return. The wait ends because a WM_NULL for the window can be retrieved as well.
TEST_F(SizeMessagesTest, TheBracketClosingHandsAWaitingGetMessageSomethingToReturn) {
  ASSERT_TRUE(InjectResize(window, 400, 300));
  DrainQueue();
  clock.milliseconds += 300;  // the drag has ended; nothing else will come
  MSG message{};
  {
    // The inner scope ends the guard right after the wait, also when the assertion leaves the test
    // early. If the guard had to press its key, the WM_NULL check below would fail.
    WaitGuard guard(window);
    ASSERT_EQ(GetMessageA(&message, nullptr, 0, 0), 1);
  }
  EXPECT_EQ(message.message, static_cast<UINT>(WM_NULL));
  EXPECT_EQ(message.hwnd, window);
  EXPECT_THAT(Messages({WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE}), ElementsAre(WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE));
}

TEST_F(SizeMessagesTest, AUserMoveIsBracketedToo) {
  ASSERT_TRUE(InjectMove(window, 200, 150));
  DrainQueue();
  clock.milliseconds += 300;
  DrainQueue();
  EXPECT_THAT(Messages({WM_ENTERSIZEMOVE, WM_MOVE, WM_EXITSIZEMOVE}),
              ElementsAre(WM_ENTERSIZEMOVE, WM_MOVE, WM_EXITSIZEMOVE));
  RECT rect;
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.left, 200);
  EXPECT_EQ(rect.top, 150);
}

TEST_F(SizeMessagesTest, TheProgramsOwnResizeSendsSizeWithoutABracket) {
  SetWindowPos(window, nullptr, 0, 0, 640, 480, SWP_NOMOVE | SWP_NOZORDER);
  clock.milliseconds += 300;
  DrainQueue();
  EXPECT_THAT(Messages({WM_ENTERSIZEMOVE, WM_SIZE, WM_EXITSIZEMOVE}), ElementsAre(WM_SIZE));
  EXPECT_EQ(Entries(WM_SIZE)[0].lParam, MAKELONG(640, 480));
}

// A window system may reach what the program asked for in steps, or settle on its own answer
// (a window manager's placement, a frame added or taken away): that report is still the
// program's change, never a drag. A report long after is one again.
TEST_F(SizeMessagesTest, WhatTheWindowSystemReportsOfTheProgramsOwnChangeIsNoDrag) {
  struct OwnChange {
    const char* what;
    std::function<void(HWND)> make;
    // Plays the window system's answer, which differs from what make asked for: the first row
    // requests 640 x 480 and is told 630 x 450.
    std::function<bool(HWND)> report;
  };
  const OwnChange changes[] = {
      {"a size by SetWindowPos", [](HWND w) { SetWindowPos(w, nullptr, 0, 0, 640, 480, SWP_NOMOVE | SWP_NOZORDER); },
       [](HWND w) { return InjectResize(w, 630, 450); }},
      {"a move by SetWindowPos", [](HWND w) { SetWindowPos(w, nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER); },
       [](HWND w) { return InjectMove(w, 301, 220); }},
      {"a style without a frame", [](HWND w) { SetWindowLongA(w, GWL_STYLE, WS_POPUP | WS_VISIBLE); },
       [](HWND w) { return InjectMove(w, 11, 40); }},
      {"going fullscreen",
       [](HWND w) {
         SetWindowLongA(w, GWL_STYLE, WS_POPUP | WS_SYSMENU | WS_VISIBLE);
         SetWindowPos(w, nullptr, 0, 0, 1024, 768, SWP_NOZORDER);  // the headless display
       },
       [](HWND w) { return InjectMove(w, 0, 20); }},
  };
  for (const OwnChange& change : changes) {
    // Each row gets a fresh window, so a change made for an earlier row cannot affect how this
    // window's reports are judged.
    HWND own = Create();
    DrainQueue();
    log.clear();
    change.make(own);
    ASSERT_TRUE(change.report(own)) << change.what;
    DrainQueue();
    clock.milliseconds += 300;
    DrainQueue();
    EXPECT_THAT(Messages({WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE}), IsEmpty()) << change.what;
    // With the 300 ms above, 2300 ms have passed since the program's change, so the next move
    // counts as the user's and gets a bracket.
    clock.milliseconds += 2000;  // long settled
    ASSERT_TRUE(InjectMove(own, 123, 45));
    DrainQueue();
    clock.milliseconds += 300;
    DrainQueue();
    EXPECT_THAT(Messages({WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE}), ElementsAre(WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE))
        << change.what << ": then a move from outside";
  }
}

// The program's own change ends a drag in progress: the size-move loop is over for it, and the
// bracket's end comes before the change, not in the middle of what the program does next.
TEST_F(SizeMessagesTest, TheProgramsOwnChangeDuringADragEndsTheDragFirst) {
  const std::function<void(HWND)> changes[] = {
      [](HWND w) { SetWindowPos(w, nullptr, 0, 0, 640, 480, SWP_NOMOVE | SWP_NOZORDER); },
      [](HWND w) { SetWindowLongA(w, GWL_STYLE, WS_POPUP | WS_VISIBLE); },
  };
  for (const auto& change : changes) {
    HWND dragged = Create();
    DrainQueue();
    ASSERT_TRUE(InjectMove(dragged, 200, 150));
    DrainQueue();
    log.clear();
    change(dragged);
    // Checked without draining: the bracket must close inside the program's own call. The test for
    // the log's first entry then proves that it closed ahead of any message the change itself
    // caused.
    EXPECT_THAT(Messages({WM_EXITSIZEMOVE}), ElementsAre(WM_EXITSIZEMOVE));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front().message, static_cast<UINT>(WM_EXITSIZEMOVE));
    // Passing the quiet period as well shows that the timed ending does not close the same bracket
    // a second time.
    clock.milliseconds += 300;
    DrainQueue();
    EXPECT_THAT(Messages({WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE}), ElementsAre(WM_EXITSIZEMOVE)) << "closed once";
  }
}

TEST_F(SizeMessagesTest, TheMinimumTrackSizeBoundsTheCreatedWindow) {
  handler = [](HWND, UINT message, WPARAM, LPARAM lParam, LRESULT*) {
    if (message == WM_GETMINMAXINFO) reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = POINT{100, 100};
    return false;
  };
  // The fixture's own window was made before the handler was set, so a new one is needed for the
  // limit to apply at creation. The requested 50 x 60 is raised to 100 x 100.
  HWND small = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 60);
  RECT rect;
  GetWindowRect(small, &rect);
  EXPECT_EQ(rect.right - rect.left, 100);
  EXPECT_EQ(rect.bottom - rect.top, 100);
}

// The window system holds a resize from outside at the minimum track size too.
TEST_F(SizeMessagesTest, TheMinimumTrackSizeBoundsAResizeFromOutside) {
  handler = [](HWND, UINT message, WPARAM, LPARAM lParam, LRESULT*) {
    if (message == WM_GETMINMAXINFO) reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = POINT{100, 100};
    return false;
  };
  HWND bounded = Create();
  DrainQueue();
  // Both sides are under the limit, so 60 x 40 must end up as 100 x 100.
  ASSERT_TRUE(InjectResize(bounded, 60, 40));
  DrainQueue();
  clock.milliseconds += 300;
  DrainQueue();
  RECT rect;
  GetWindowRect(bounded, &rect);
  EXPECT_EQ(rect.right - rect.left, 100);
  EXPECT_EQ(rect.bottom - rect.top, 100);
}

TEST_F(SizeMessagesTest, FocusEventsActivateAndDeactivate) {
  ASSERT_TRUE(InjectFocus(window, false));
  DrainQueue();
  EXPECT_EQ(GetActiveWindow(), nullptr);
  EXPECT_FALSE(platform::display::WindowHasFocus(window));
  ASSERT_TRUE(InjectFocus(window, true));
  DrainQueue();
  EXPECT_EQ(GetActiveWindow(), window);
  EXPECT_EQ(GetFocus(), window);
  EXPECT_TRUE(platform::display::WindowHasFocus(window));
  // In both directions WM_ACTIVATE comes before the focus message that belongs to it.
  EXPECT_THAT(Messages({WM_ACTIVATE, WM_SETFOCUS, WM_KILLFOCUS}),
              ElementsAre(WM_ACTIVATE, WM_KILLFOCUS, WM_ACTIVATE, WM_SETFOCUS));
  EXPECT_EQ(Entries(WM_ACTIVATE)[0].wParam, static_cast<WPARAM>(WA_INACTIVE));
  EXPECT_EQ(Entries(WM_ACTIVATE)[1].wParam, static_cast<WPARAM>(WA_ACTIVE));
}
