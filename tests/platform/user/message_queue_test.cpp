// The message queue: sent, posted and quit messages, peeking, and the default close.
#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "recording_window.h"

using ::testing::ElementsAre;

// Exercises the queue with windows of the recording fixture: messages are sent, posted or
// injected, then either taken by hand into a MSG or dispatched to the procedure, which logs them.
// A message taken by hand reaches the log only if the test dispatches it. Several tests drain the
// queue after Create, so that what creation left waiting is not mistaken for the messages under
// test.
class MessageQueueTest : public RecordingWindowTest {};

TEST_F(MessageQueueTest, SendMessageRunsTheProcedureAtOnceAndNestsInsideAHandler) {
  HWND window = Create();
  handler = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM, LRESULT* result) {
    if (message == WM_USER) {
      // A handler sending to its own window re-enters the procedure before it returns.
      *result = SendMessageA(hwnd, WM_USER + 1, wParam + 1, 0) + 100;
      return true;
    }
    if (message == WM_USER + 1) {
      *result = static_cast<LRESULT>(wParam) * 2;
      return true;
    }
    return false;
  };
  log.clear();
  // The outer message carries 4, the nested one 5 and returns 10, and the outer handler adds 100:
  // 110.
  EXPECT_EQ(SendMessageA(window, WM_USER, 4, 0), 110);
  // The outer message stands first because the procedure logs before it calls the handler.
  EXPECT_THAT(Messages({WM_USER, WM_USER + 1}), ElementsAre(WM_USER, WM_USER + 1));
}

TEST_F(MessageQueueTest, PostedMessagesArriveInOrderAndOnlyWhenTaken) {
  HWND window = Create();
  DrainQueue();
  log.clear();
  ASSERT_TRUE(PostMessageA(window, WM_USER + 1, 1, 0));
  ASSERT_TRUE(PostMessageA(window, WM_USER + 2, 2, 0));
  // A message posted to no window goes to the thread's queue, and a peek with a null window takes
  // it too.
  ASSERT_TRUE(PostMessageA(nullptr, WM_USER + 3, 3, 0));
  EXPECT_TRUE(log.empty());

  MSG message;
  std::vector<UINT> taken;
  while (PeekMessageA(&message, nullptr, WM_USER, WM_USER + 10, PM_REMOVE)) taken.push_back(message.message);
  EXPECT_THAT(taken, ElementsAre(WM_USER + 1, WM_USER + 2, WM_USER + 3));
}

TEST_F(MessageQueueTest, PeekWithoutRemovalLeavesTheMessageForTheNextCall) {
  HWND window = Create();
  DrainQueue();
  PostMessageA(window, WM_USER, 7, 8);
  MSG message{};
  ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(message.message, static_cast<UINT>(WM_USER));
  ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, static_cast<UINT>(WM_USER));
  EXPECT_EQ(message.hwnd, window);
  EXPECT_EQ(message.wParam, 7u);
  EXPECT_EQ(message.lParam, 8);
  // The earlier DrainQueue has already dealt with the first paint, so nothing else is left to
  // take.
  EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueueTest, PeekFiltersByWindowAndRange) {
  HWND first = Create();
  HWND second = Create();
  DrainQueue();
  PostMessageA(first, WM_USER, 0, 0);
  PostMessageA(second, WM_APP, 0, 0);
  MSG message;
  // The window filter passes over the WM_USER that was posted first, to the other window.
  ASSERT_TRUE(PeekMessageA(&message, second, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, static_cast<UINT>(WM_APP));
  // WM_APP has been removed, and the WM_USER still waiting is outside this range.
  EXPECT_FALSE(PeekMessageA(&message, nullptr, WM_APP, WM_APP, PM_REMOVE));
  ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_USER, WM_USER, PM_REMOVE));
  EXPECT_EQ(message.hwnd, first);
}

TEST_F(MessageQueueTest, GetMessageReturnsZeroForQuitAfterTheMessagesPostedBeforeIt) {
  HWND window = Create();
  DrainQueue();
  PostMessageA(window, WM_USER, 0, 0);
  PostQuitMessage(3);
  MSG message;
  EXPECT_EQ(GetMessageA(&message, nullptr, 0, 0), 1);
  EXPECT_EQ(message.message, static_cast<UINT>(WM_USER));
  // Zero is the signal to end a message loop, yet the MSG is still filled in: its wParam holds the
  // exit code 3.
  EXPECT_EQ(GetMessageA(&message, nullptr, 0, 0), 0);
  EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(message.wParam, 3u);
  EXPECT_FALSE(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
}

TEST_F(MessageQueueTest, GetMessageWaitsForABackendEvent) {
  HWND window = Create();
  DrainQueue();
  // GetMessageA waits while the queue is empty, so a failed injection must end the test here
  // instead of leaving it to hang.
  ASSERT_TRUE(platform::testing::InjectKey(window, VK_SPACE, true));
  MSG message;
  ASSERT_EQ(GetMessageA(&message, nullptr, 0, 0), 1);
  EXPECT_EQ(message.message, static_cast<UINT>(WM_KEYDOWN));
  EXPECT_EQ(message.wParam, static_cast<WPARAM>(VK_SPACE));
}

TEST_F(MessageQueueTest, DefaultCloseDestroysTheWindowWithDestroyMessages) {
  HWND window = Create();
  log.clear();
  // No handler is set, so DefWindowProcA answers WM_CLOSE, and its answer is to destroy the
  // window.
  EXPECT_EQ(SendMessageA(window, WM_CLOSE, 0, 0), 0);
  EXPECT_THAT(Messages({WM_CLOSE, WM_DESTROY, WM_NCDESTROY}), ElementsAre(WM_CLOSE, WM_DESTROY, WM_NCDESTROY));
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(MessageQueueTest, CloseButtonBecomesCloseThroughTheSystemCommand) {
  HWND window = Create();
  DrainQueue();
  log.clear();
  ASSERT_TRUE(platform::testing::InjectClose(window));
  // The close box arrives as WM_SYSCOMMAND; its default handling leads to WM_CLOSE, and the
  // default for that destroys the window.
  DrainQueue();
  EXPECT_THAT(Messages({WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}), ElementsAre(WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY));
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(MessageQueueTest, AStaleHandleIsRefusedEvenWhenItsSlotIsReused) {
  HWND stale = Create();
  ASSERT_TRUE(DestroyWindow(stale));
  HWND fresh = Create();
  // Were the two handles equal, the calls below would reach a live window and prove nothing.
  ASSERT_NE(fresh, stale);
  log.clear();
  // Cleared first, so that the error read below can only come from the SendMessageA in between.
  SetLastError(0);
  EXPECT_EQ(SendMessageA(stale, WM_USER, 0, 0), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  EXPECT_FALSE(PostMessageA(stale, WM_USER, 0, 0));
  EXPECT_FALSE(IsWindow(stale));
  EXPECT_FALSE(DestroyWindow(stale));
  RECT rect;
  EXPECT_FALSE(GetClientRect(stale, &rect));
  // An empty log shows that the new window was not handed messages meant for the old handle.
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(IsWindow(fresh));
}

TEST_F(MessageQueueTest, PaintComesAfterPostedMessagesAndStopsOnceValidated) {
  HWND window = Create();
  DrainQueue();
  InvalidateRect(window, nullptr, FALSE);
  PostMessageA(window, WM_USER, 0, 0);
  MSG message;
  // The posted message is taken first although the window was invalidated before it was posted.
  ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, static_cast<UINT>(WM_USER));
  ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, static_cast<UINT>(WM_PAINT));
  // Removing WM_PAINT does not validate; painting does.
  ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
  // The dispatch reaches DefWindowProcA, which validates the window, so no further WM_PAINT is
  // produced.
  DispatchMessageA(&message);
  EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueueTest, CreationSendsCreateAndSizeAndActivatesAVisibleWindow) {
  HWND window = Create();
  // The queue is not drained here: these messages reach the procedure while CreateWindowExA is
  // still running.
  EXPECT_THAT(Messages({WM_NCCREATE, WM_CREATE, WM_SIZE, WM_ACTIVATE, WM_SETFOCUS}),
              ElementsAre(WM_NCCREATE, WM_CREATE, WM_SIZE, WM_ACTIVATE, WM_SETFOCUS));
  EXPECT_EQ(GetActiveWindow(), window);
  EXPECT_TRUE(IsWindowVisible(window));
}

TEST_F(MessageQueueTest, CreationFailsWhenCreateAnswersMinusOne) {
  handler = [](HWND, UINT message, WPARAM, LPARAM, LRESULT* result) {
    if (message != WM_CREATE) return false;
    *result = -1;
    return true;
  };
  // Answering -1 to WM_CREATE makes CreateWindowExA destroy the unfinished window, hence the
  // WM_DESTROY, and return null.
  EXPECT_EQ(Create(), nullptr);
  EXPECT_THAT(Messages({WM_CREATE, WM_DESTROY}), ElementsAre(WM_CREATE, WM_DESTROY));
}
