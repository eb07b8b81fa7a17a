// GetSystemMetrics as a windowed program uses it: the headless display's size, the fixed sizes
// of icons, cursors and mouse, and non-client sizes that add up to what AdjustWindowRect and
// a real window with a menu show.
#include <windows.h>

#include <gtest/gtest.h>

#include <climits>

#include "recording_window.h"
#include "resource.h"

namespace {

class SystemMetricsTest : public RecordingWindowTest {};

struct MetricCase {
  int index;
  const char* name;
  int expected;
};

// The headless display is one 1024 x 768 screen.
constexpr MetricCase kHeadlessMetrics[] = {
    {SM_CXSCREEN, "SM_CXSCREEN", 1024},
    {SM_CYSCREEN, "SM_CYSCREEN", 768},
    {SM_CXFULLSCREEN, "SM_CXFULLSCREEN", 1024},
    {SM_CYFULLSCREEN, "SM_CYFULLSCREEN", 768},
    {SM_CXMAXIMIZED, "SM_CXMAXIMIZED", 1024},
    {SM_CYMAXIMIZED, "SM_CYMAXIMIZED", 768},
    {SM_CXMAXTRACK, "SM_CXMAXTRACK", 1024},
    {SM_CYMAXTRACK, "SM_CYMAXTRACK", 768},
    {SM_CXMINTRACK, "SM_CXMINTRACK", 1},
    {SM_CYMINTRACK, "SM_CYMINTRACK", 1},
    {SM_XVIRTUALSCREEN, "SM_XVIRTUALSCREEN", 0},
    {SM_YVIRTUALSCREEN, "SM_YVIRTUALSCREEN", 0},
    {SM_CXVIRTUALSCREEN, "SM_CXVIRTUALSCREEN", 1024},
    {SM_CYVIRTUALSCREEN, "SM_CYVIRTUALSCREEN", 768},
    {SM_CMONITORS, "SM_CMONITORS", 1},
    {SM_CXICON, "SM_CXICON", 32},
    {SM_CYICON, "SM_CYICON", 32},
    {SM_CXSMICON, "SM_CXSMICON", 16},
    {SM_CYSMICON, "SM_CYSMICON", 16},
    {SM_CXCURSOR, "SM_CXCURSOR", 32},
    {SM_CYCURSOR, "SM_CYCURSOR", 32},
    {SM_CXEDGE, "SM_CXEDGE", 2},
    {SM_CYEDGE, "SM_CYEDGE", 2},
    {SM_CXVSCROLL, "SM_CXVSCROLL", 16},
    {SM_CYHSCROLL, "SM_CYHSCROLL", 16},
    {SM_MOUSEPRESENT, "SM_MOUSEPRESENT", 1},
    {SM_MOUSEWHEELPRESENT, "SM_MOUSEWHEELPRESENT", 1},
    {SM_CMOUSEBUTTONS, "SM_CMOUSEBUTTONS", 3},
    {SM_SWAPBUTTON, "SM_SWAPBUTTON", 0},
    {SM_REMOTESESSION, "SM_REMOTESESSION", 0},
    // The window manager draws caption and borders outside the window's rectangle.
    {SM_CYCAPTION, "SM_CYCAPTION", 0},
    {SM_CYSMCAPTION, "SM_CYSMCAPTION", 0},
    {SM_CXBORDER, "SM_CXBORDER", 0},
    {SM_CYBORDER, "SM_CYBORDER", 0},
    {SM_CXFIXEDFRAME, "SM_CXFIXEDFRAME", 0},
    {SM_CYFIXEDFRAME, "SM_CYFIXEDFRAME", 0},
    {SM_CXSIZEFRAME, "SM_CXSIZEFRAME", 0},
    {SM_CYSIZEFRAME, "SM_CYSIZEFRAME", 0},
    // Unknown indices.
    {-1, "-1", 0},
    {9, "9 (not answered)", 0},
    {999, "999", 0},
    {INT_MAX, "INT_MAX", 0},
    {INT_MIN, "INT_MIN", 0},
};

TEST_F(SystemMetricsTest, HeadlessAnswersAsDocumentedForThisPlatform) {
  for (const MetricCase& c : kHeadlessMetrics) EXPECT_EQ(GetSystemMetrics(c.index), c.expected) << c.name;
}

// The screen of the display the main window is on; a window on the primary display.
TEST_F(SystemMetricsTest, ScreenIsTheMainWindowsDisplay) {
  HWND window = Create();
  RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  RECT bounds;
  ASSERT_TRUE(GetWindowRect(window, &bounds));
  EXPECT_GE(bounds.left, screen.left);
  EXPECT_LE(bounds.right, screen.right);
  EXPECT_EQ(screen.right, 1024);
  EXPECT_EQ(screen.bottom, 768);
}

// What a program computes from the metrics is what AdjustWindowRect gives.
TEST_F(SystemMetricsTest, NonClientSizesAddUpToAdjustWindowRect) {
  struct Case {
    DWORD style;
    BOOL menu;
  } cases[] = {
      {WS_OVERLAPPEDWINDOW, FALSE}, {WS_OVERLAPPEDWINDOW, TRUE}, {WS_POPUP, FALSE},
      {WS_POPUP | WS_CAPTION | WS_SYSMENU, TRUE}, {WS_CAPTION | WS_BORDER, FALSE},
  };
  for (const Case& c : cases) {
    RECT adjusted{100, 100, 740, 580};
    ASSERT_TRUE(AdjustWindowRect(&adjusted, c.style, c.menu));
    bool sizing = (c.style & WS_THICKFRAME) != 0;
    int frameX = GetSystemMetrics(sizing ? SM_CXSIZEFRAME : SM_CXFIXEDFRAME);
    int frameY = GetSystemMetrics(sizing ? SM_CYSIZEFRAME : SM_CYFIXEDFRAME);
    int caption = (c.style & WS_CAPTION) == WS_CAPTION ? GetSystemMetrics(SM_CYCAPTION) : 0;
    int menu = c.menu ? GetSystemMetrics(SM_CYMENU) : 0;
    EXPECT_EQ(adjusted.left, 100 - frameX) << "style " << c.style;
    EXPECT_EQ(adjusted.right, 740 + frameX) << "style " << c.style;
    EXPECT_EQ(adjusted.top, 100 - frameY - caption - menu) << "style " << c.style << " menu " << c.menu;
    EXPECT_EQ(adjusted.bottom, 580 + frameY) << "style " << c.style;
  }
}

// SM_CYMENU is the strip a window with a menu shows above its client area.
TEST_F(SystemMetricsTest, MenuHeightIsTheStripOfAWindowWithAMenu) {
  HMENU menu = LoadMenuA(nullptr, MAKEINTRESOURCEA(IDR_MENU));
  ASSERT_NE(menu, nullptr);
  HWND window = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 300, menu);
  RECT outer, client;
  ASSERT_TRUE(GetWindowRect(window, &outer));
  ASSERT_TRUE(GetClientRect(window, &client));
  EXPECT_EQ((outer.bottom - outer.top) - client.bottom, GetSystemMetrics(SM_CYMENU));
  EXPECT_GT(GetSystemMetrics(SM_CYMENU), 0);
}

}  // namespace
