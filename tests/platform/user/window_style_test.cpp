// Style changes: a display-sized popup goes fullscreen; the overlapped style comes back with
// its frame and bounds.
#include <windows.h>

#include <gtest/gtest.h>

#include "display/display.h"
#include "recording_window.h"
#include "window_events.h"

using platform::testing::BackendWindowState;
using platform::testing::ReadBackendWindowState;

// Each test makes a window through the recording fixture, changes it with the Win32 style calls or
// the display layer, and then compares two views of the result: what the Win32 getters report and
// what the backend holds for the same window. A style change and the SetWindowPos after it are
// judged together, so the state is read once both are done. The message log matters only to the
// last test.
class WindowStyleTest : public RecordingWindowTest {};

TEST_F(WindowStyleTest, PopupCoveringTheDisplayIsFullscreenAndOverlappedRestoresTheWindow) {
  HWND window = Create();
  RECT windowed;
  GetWindowRect(window, &windowed);
  // The style and rectangle are kept because the second half feeds them back as the restore
  // request.
  DWORD windowedStyle = GetWindowLongA(window, GWL_STYLE);
  EXPECT_EQ(windowedStyle, static_cast<DWORD>(WS_OVERLAPPEDWINDOW | WS_VISIBLE));

  SetWindowLongA(window, GWL_STYLE, WS_POPUP | WS_SYSMENU | WS_VISIBLE);
  SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 1024, 768, SWP_SHOWWINDOW);
  BackendWindowState state;
  ASSERT_TRUE(ReadBackendWindowState(window, &state));
  EXPECT_FALSE(state.decorated);
  EXPECT_TRUE(state.fullscreen);
  EXPECT_EQ(state.width, 1024);
  EXPECT_EQ(state.height, 768);
  RECT client;
  GetClientRect(window, &client);
  // A popup has no frame here, so its client area is as large as the whole window.
  EXPECT_EQ(client.right, 1024);
  EXPECT_EQ(client.bottom, 768);

  SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(windowedStyle));
  // SetWindowPos takes a width and a height, not edges, hence the subtractions.
  SetWindowPos(window, HWND_NOTOPMOST, windowed.left, windowed.top, windowed.right - windowed.left,
               windowed.bottom - windowed.top, SWP_SHOWWINDOW);
  ASSERT_TRUE(ReadBackendWindowState(window, &state));
  EXPECT_TRUE(state.decorated);
  EXPECT_FALSE(state.fullscreen);
  EXPECT_TRUE(state.visible);
  EXPECT_EQ(state.x, windowed.left);
  EXPECT_EQ(state.y, windowed.top);
  EXPECT_EQ(state.width, windowed.right - windowed.left);
  EXPECT_EQ(state.height, windowed.bottom - windowed.top);
  RECT rect;
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.left, windowed.left);
  EXPECT_EQ(rect.right, windowed.right);
  EXPECT_EQ(GetWindowLongA(window, GWL_STYLE), static_cast<LONG>(windowedStyle));
}

TEST_F(WindowStyleTest, PopupSmallerThanTheDisplayIsBorderlessButNotFullscreen) {
  HWND window = Create();
  SetWindowLongA(window, GWL_STYLE, WS_POPUP | WS_VISIBLE);
  // With SWP_NOZORDER the null insert-after handle is ignored. 300 x 200 does not cover the 1024 x
  // 768 display.
  SetWindowPos(window, nullptr, 5, 5, 300, 200, SWP_NOZORDER);
  BackendWindowState state;
  ASSERT_TRUE(ReadBackendWindowState(window, &state));
  EXPECT_FALSE(state.decorated);
  EXPECT_FALSE(state.fullscreen);
  EXPECT_EQ(state.width, 300);
}

TEST_F(WindowStyleTest, ClearingTheVisibleStyleHidesTheWindow) {
  HWND window = Create();
  // Only the missing WS_VISIBLE bit asks for hiding; ShowWindow is not called.
  SetWindowLongA(window, GWL_STYLE, WS_OVERLAPPEDWINDOW);
  EXPECT_FALSE(IsWindowVisible(window));
  BackendWindowState state;
  ASSERT_TRUE(ReadBackendWindowState(window, &state));
  EXPECT_FALSE(state.visible);
}

TEST_F(WindowStyleTest, PointerIndicesHaveNo32BitForm) {
  HWND window = Create();
  // Zero can also be a valid result, so the last error is cleared first to show that the call
  // itself set it.
  SetLastError(0);
  EXPECT_EQ(GetWindowLongA(window, GWL_WNDPROC), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
  EXPECT_EQ(GetWindowLongPtrA(window, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&Procedure));
  // The 32-bit value is widened as unsigned, so a high bit is not sign-extended into the handle.
  EXPECT_EQ(reinterpret_cast<HCURSOR>(static_cast<uintptr_t>(GetClassLongA(window, GCL_HCURSOR))),
            LoadCursorA(nullptr, IDC_ARROW));
}

TEST_F(WindowStyleTest, ModeFullscreenResizesTheWindowWithoutASizeMoveBracket) {
  HWND window = Create();
  // Messages left from creation must go first, or their WM_SIZE entries would be counted below.
  DrainQueue();
  log.clear();
  ASSERT_TRUE(platform::display::SetWindowFullscreen(window, 0, nullptr));
  DrainQueue();
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 1024);
  EXPECT_EQ(client.bottom, 768);
  // Index -1 leaves fullscreen and brings back the 320 x 240 client area.
  ASSERT_TRUE(platform::display::SetWindowFullscreen(window, -1, nullptr));
  DrainQueue();
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 320);
  EXPECT_EQ(client.bottom, 240);
  EXPECT_TRUE(Entries(WM_ENTERSIZEMOVE).empty());
  auto sizes = Entries(WM_SIZE);
  // One WM_SIZE for each switch, with the width in the low word and the height in the high word.
  // The ASSERT guards the indexing that follows.
  ASSERT_EQ(sizes.size(), 2u);
  EXPECT_EQ(sizes[0].lParam, MAKELONG(1024, 768));
  EXPECT_EQ(sizes[1].lParam, MAKELONG(320, 240));
}
