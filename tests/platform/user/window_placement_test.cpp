// GetWindowPlacement: the show state and the restored rectangle through minimise, maximise and
// restore; a wrong length or a stale handle fails.
#include <windows.h>

#include <gtest/gtest.h>

#include "recording_window.h"

namespace {

// Follows GetWindowPlacement through a series of ShowWindow calls on one window, then checks the
// calls that must fail. The state has to change with each step, while the restored rectangle stays
// what it was before the first.
class WindowPlacementTest : public RecordingWindowTest {};

WINDOWPLACEMENT PlacementOf(HWND window) {
  WINDOWPLACEMENT placement{};
  // The length must be filled in before the call, which rejects a wrong one.
  placement.length = sizeof placement;
  EXPECT_TRUE(GetWindowPlacement(window, &placement));
  return placement;
}

TEST_F(WindowPlacementTest, ShowStateAndRestoredRectangleFollowShowWindow) {
  HWND window = Create();
  RECT normal;
  ASSERT_TRUE(GetWindowRect(window, &normal));
  struct Step {
    int command;
    // The state expected afterwards, which need not equal the command: SW_RESTORE is reported as
    // SW_SHOWNORMAL.
    UINT showCmd;
  } steps[] = {{SW_SHOWNORMAL, SW_SHOWNORMAL}, {SW_MAXIMIZE, SW_SHOWMAXIMIZED}, {SW_RESTORE, SW_SHOWNORMAL},
               {SW_MINIMIZE, SW_SHOWMINIMIZED}, {SW_RESTORE, SW_SHOWNORMAL}};
  for (const Step& step : steps) {
    ShowWindow(window, step.command);
    WINDOWPLACEMENT placement = PlacementOf(window);
    EXPECT_EQ(placement.showCmd, step.showCmd) << "after ShowWindow " << step.command;
    EXPECT_EQ(placement.rcNormalPosition.left, normal.left) << "after ShowWindow " << step.command;
    EXPECT_EQ(placement.rcNormalPosition.top, normal.top) << "after ShowWindow " << step.command;
    EXPECT_EQ(placement.rcNormalPosition.right, normal.right) << "after ShowWindow " << step.command;
    EXPECT_EQ(placement.rcNormalPosition.bottom, normal.bottom) << "after ShowWindow " << step.command;
  }
}

TEST_F(WindowPlacementTest, AWrongLengthOrAStaleHandleFails) {
  HWND window = Create();
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement - 1;
  SetLastError(0);
  EXPECT_FALSE(GetWindowPlacement(window, &placement));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_FALSE(GetWindowPlacement(window, nullptr));
  DestroyWindow(window);
  // With the length now right, only the destroyed window's handle can make the call fail.
  placement.length = sizeof placement;
  EXPECT_FALSE(GetWindowPlacement(window, &placement));
}

}  // namespace
