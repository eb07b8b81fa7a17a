// Mouse messages, the cursor position and its confinement, the class cursor.
#include <windows.h>
#include <windowsx.h>

#include <gtest/gtest.h>

#include "recording_window.h"
#include "window_events.h"

using namespace platform::testing;

// Checks how injected mouse input becomes window messages, key state and a cursor position, using
// one visible window with a menu. The input tests inject an event, drain the queue so that the
// window procedure records what arrives, and read the log back through Entries. SetUp drains and
// clears the log after creating the window, so the exact message counts below cover only what the
// test itself injected.
class CursorTest : public RecordingWindowTest {
 protected:
  void SetUp() override {
    RecordingWindowTest::SetUp();
    window = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 320, 240, reinterpret_cast<HMENU>(uintptr_t{0x5000}));
    DrainQueue();
    log.clear();
  }
  HWND window = nullptr;
};

TEST_F(CursorTest, MouseMovesCarryClientCoordinatesAndMoveTheCursor) {
  ASSERT_TRUE(InjectMouseMove(window, 30, 40));
  DrainQueue();
  auto moves = Entries(WM_MOUSEMOVE);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(GET_X_LPARAM(moves[0].lParam), 30);
  EXPECT_EQ(GET_Y_LPARAM(moves[0].lParam), 40);
  POINT cursor;
  ASSERT_TRUE(GetCursorPos(&cursor));
  // GetCursorPos reports screen coordinates, so they are converted before the comparison with the
  // injected client point.
  ScreenToClient(window, &cursor);
  EXPECT_EQ(cursor.x, 30);
  EXPECT_EQ(cursor.y, 40);
  // WM_SETCURSOR came first and set the class cursor.
  auto setCursor = Entries(WM_SETCURSOR);
  ASSERT_EQ(setCursor.size(), 1u);
  EXPECT_EQ(LOWORD(setCursor[0].lParam), HTCLIENT);
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
}

TEST_F(CursorTest, ButtonsGiveButtonMessagesAndKeyState) {
  InjectMouseButton(window, VK_LBUTTON, true, 5, 6);
  DrainQueue();
  // The down state is the sign bit of the returned SHORT, so a held button reads as negative; the
  // check after the release accepts 0 or more and so ignores the low bit.
  EXPECT_LT(GetAsyncKeyState(VK_LBUTTON), 0);
  InjectMouseButton(window, VK_LBUTTON, false, 5, 6);
  DrainQueue();
  auto downs = Entries(WM_LBUTTONDOWN);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].wParam & MK_LBUTTON, static_cast<WPARAM>(MK_LBUTTON));
  EXPECT_EQ(downs[0].lParam, MAKELONG(5, 6));
  EXPECT_EQ(Entries(WM_LBUTTONUP).size(), 1u);
  EXPECT_GE(GetAsyncKeyState(VK_LBUTTON), 0);
}

TEST_F(CursorTest, ClipCursorConfinesThePointerUntilReleased) {
  RECT window_rect;
  GetWindowRect(window, &window_rect);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  // The right and bottom edges are exclusive. The area is 100 by 50 from the client origin, so a
  // move to (300, 200) stops at client (99, 49).
  RECT confine{origin.x, origin.y, origin.x + 100, origin.y + 50};
  ASSERT_TRUE(ClipCursor(&confine));
  RECT current;
  GetClipCursor(&current);
  EXPECT_EQ(current.right, confine.right);
  InjectMouseMove(window, 300, 200);
  DrainQueue();
  POINT cursor;
  GetCursorPos(&cursor);
  EXPECT_EQ(cursor.x, confine.right - 1);
  EXPECT_EQ(cursor.y, confine.bottom - 1);
  auto moves = Entries(WM_MOUSEMOVE);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].lParam, MAKELONG(99, 49));
  ASSERT_TRUE(ClipCursor(nullptr));
  InjectMouseMove(window, 300, 200);
  DrainQueue();
  GetCursorPos(&cursor);
  EXPECT_EQ(cursor.x, origin.x + 300);
}

TEST_F(CursorTest, MenuStripMovesAreNonClient) {
  InjectMouseMove(window, 10, -5);  // five rows into the menu strip
  DrainQueue();
  EXPECT_TRUE(Entries(WM_MOUSEMOVE).empty());
  auto moves = Entries(WM_NCMOUSEMOVE);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].wParam, static_cast<WPARAM>(HTMENU));
}

TEST_F(CursorTest, ShowCursorCountsAndSetCursorReturnsThePrevious) {
  // ShowCursor returns the new display count. The two hides and two shows cancel out, which leaves
  // the count at 0 for later tests in the process.
  EXPECT_EQ(ShowCursor(FALSE), -1);
  EXPECT_EQ(ShowCursor(FALSE), -2);
  EXPECT_EQ(ShowCursor(TRUE), -1);
  EXPECT_EQ(ShowCursor(TRUE), 0);
  HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  ASSERT_NE(arrow, nullptr);
  SetCursor(arrow);
  EXPECT_EQ(SetCursor(nullptr), arrow);
  EXPECT_EQ(GetCursor(), nullptr);
  EXPECT_EQ(LoadCursorA(nullptr, IDC_WAIT), nullptr);
}
