// Window geometry: our non-client area is the menu strip only.
#include <windows.h>

#include <gtest/gtest.h>

#include "recording_window.h"
#include "user/windows/menu_hooks.h"
#include "window_events.h"

// Checks how window bounds, client area and menu strip relate: the strip takes its height from the
// top of the window, and no caption or border is counted. The tests compare AdjustWindowRect, the
// window and client rectangles, coordinate conversion, hit testing and the pixels read back, which
// must agree on that one height. It is the default height unless a barHeight hook is installed,
// and such a hook has to be removed again at the end of the test. Child placement, destruction
// order and window text are covered too.
class WindowGeometryTest : public RecordingWindowTest {
 protected:
  // A made-up handle value, not a loaded menu. These tests need only its presence, which adds the
  // strip, and its identity, which GetMenu must give back.
  HMENU someMenu = reinterpret_cast<HMENU>(uintptr_t{0x5000});
};

TEST_F(WindowGeometryTest, AdjustWindowRectAddsOnlyTheMenuStrip) {
  RECT withMenu{0, 0, 640, 480};
  ASSERT_TRUE(AdjustWindowRect(&withMenu, WS_OVERLAPPEDWINDOW, TRUE));
  EXPECT_EQ(withMenu.left, 0);
  // The strip grows the rectangle upwards only, so the top turns negative while the client
  // rectangle's other three edges stay put.
  EXPECT_EQ(withMenu.top, -platform::user::kDefaultMenuBarHeight);
  EXPECT_EQ(withMenu.right, 640);
  EXPECT_EQ(withMenu.bottom, 480);
  RECT withoutMenu{0, 0, 640, 480};
  ASSERT_TRUE(AdjustWindowRect(&withoutMenu, WS_OVERLAPPEDWINDOW, FALSE));
  EXPECT_EQ(withoutMenu.top, 0);
  EXPECT_FALSE(AdjustWindowRect(nullptr, WS_OVERLAPPEDWINDOW, TRUE));
}

TEST_F(WindowGeometryTest, AWindowSizedByAdjustWindowRectHasTheWantedClientArea) {
  RECT rect{0, 0, 640, 480};
  AdjustWindowRect(&rect, WS_OVERLAPPEDWINDOW | WS_VISIBLE, TRUE);
  HWND window = CreateWindowExA(0, "Recording", "Sized", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT,
                                CW_USEDEFAULT, rect.right - rect.left, rect.bottom - rect.top, nullptr, someMenu,
                                nullptr, nullptr);
  created.push_back(window);
  ASSERT_NE(window, nullptr);
  RECT client;
  ASSERT_TRUE(GetClientRect(window, &client));
  EXPECT_EQ(client.right, 640);
  EXPECT_EQ(client.bottom, 480);
  EXPECT_EQ(GetMenu(window), someMenu);
  RECT windowRect;
  GetWindowRect(window, &windowRect);
  // CW_USEDEFAULT centres the window on the 1024 x 768 headless display.
  EXPECT_EQ(windowRect.left, (1024 - 640) / 2);
  EXPECT_EQ(windowRect.bottom - windowRect.top, 480 + platform::user::kDefaultMenuBarHeight);

  // The client origin lies one strip height below the window's top edge, and converting the result
  // back must return exactly to 0, 0.
  POINT point{0, 0};
  ClientToScreen(window, &point);
  EXPECT_EQ(point.x, windowRect.left);
  EXPECT_EQ(point.y, windowRect.top + platform::user::kDefaultMenuBarHeight);
  ScreenToClient(window, &point);
  EXPECT_EQ(point.x, 0);
  EXPECT_EQ(point.y, 0);

  platform::testing::WindowPixels pixels;
  ASSERT_TRUE(platform::testing::ReadWindowPixels(window, &pixels));
  EXPECT_EQ(pixels.width, 640);
  EXPECT_EQ(pixels.height, 480 + platform::user::kDefaultMenuBarHeight);
  // The pixels cover the whole window, strip included, so the client area begins at the row equal
  // to the strip's height.
  EXPECT_EQ(pixels.clientTop, platform::user::kDefaultMenuBarHeight);
}

TEST_F(WindowGeometryTest, HitTestFindsClientAndMenuStrip) {
  HWND window = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 320, 240, someMenu);
  RECT rect;
  GetWindowRect(window, &rect);
  // Asks DefWindowProcA directly, with screen coordinates packed into lParam as WM_NCHITTEST
  // expects.
  auto hit = [&](LONG x, LONG y) { return DefWindowProcA(window, WM_NCHITTEST, 0, MAKELONG(x, y)); };
  EXPECT_EQ(hit(rect.left + 5, rect.top + 5), HTMENU);
  EXPECT_EQ(hit(rect.left + 5, rect.top + platform::user::kDefaultMenuBarHeight + 5), HTCLIENT);
  EXPECT_EQ(hit(rect.right + 5, rect.top + 5), HTNOWHERE);
}

// The outer height stays 240, so the client area gains the rows the strip had used. That is a
// change of client size, reported by exactly one WM_SIZE of 320 x 240.
TEST_F(WindowGeometryTest, RemovingTheMenuKeepsTheBoundsAndGrowsTheClientArea) {
  HWND window = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 320, 240, someMenu);
  RECT before;
  GetWindowRect(window, &before);
  log.clear();
  ASSERT_TRUE(SetMenu(window, nullptr));
  RECT after;
  GetWindowRect(window, &after);
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
  auto sizes = Entries(WM_SIZE);
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_EQ(sizes[0].lParam, MAKELONG(320, 240));
  EXPECT_EQ(GetMenu(window), nullptr);
}

TEST_F(WindowGeometryTest, TheMenuModuleDecidesTheStripHeight) {
  platform::user::MenuHooks hooks;
  hooks.barHeight = [](HWND, HMENU) { return 33; };
  platform::user::InstallMenuHooks(hooks);
  RECT rect{0, 0, 100, 100};
  AdjustWindowRect(&rect, WS_OVERLAPPEDWINDOW, TRUE);
  EXPECT_EQ(rect.top, -33);
  HWND window = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 200, someMenu);
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.bottom, 200 - 33);
  // Puts empty hooks back so the height of 33 does not outlast this test. The checks above are
  // EXPECTs, which do not return early, so a failed one cannot skip this line.
  platform::user::InstallMenuHooks({});
}

TEST_F(WindowGeometryTest, ChildWindowsLiveInTheirParentsClientArea) {
  HWND parent = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 320, 240, someMenu);
  // For a WS_CHILD window the menu argument carries the child's identifier, which is why 7 is read
  // back through GWL_ID.
  HWND child = CreateWindowExA(0, "Recording", "", WS_CHILD | WS_VISIBLE, 10, 20, 50, 30, parent,
                               reinterpret_cast<HMENU>(uintptr_t{7}), nullptr, nullptr);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(GetParent(child), parent);
  EXPECT_EQ(GetWindowLongA(child, GWL_ID), 7);
  POINT origin{0, 0};
  ClientToScreen(child, &origin);
  POINT parentOrigin{0, 0};
  ClientToScreen(parent, &parentOrigin);
  // The offset 10, 20 counts from the parent's client origin, below its menu strip, not from the
  // corner of its window.
  EXPECT_EQ(origin.x, parentOrigin.x + 10);
  EXPECT_EQ(origin.y, parentOrigin.y + 20);
  log.clear();
  DestroyWindow(parent);
  EXPECT_FALSE(IsWindow(child));
  auto destroys = Entries(WM_DESTROY);
  ASSERT_EQ(destroys.size(), 2u);
  // Destroying the parent takes the child with it, and the parent hears WM_DESTROY first.
  EXPECT_EQ(destroys[0].window, parent);
  EXPECT_EQ(destroys[1].window, child);
}

TEST_F(WindowGeometryTest, WindowTextRoundTrips) {
  HWND window = Create();
  char title[64];
  EXPECT_EQ(GetWindowTextA(window, title, sizeof title), 16);
  EXPECT_STREQ(title, "Recording window");
  ASSERT_TRUE(SetWindowTextA(window, "Renamed"));
  EXPECT_EQ(GetWindowTextLengthA(window), 7);
  char small[4];
  // Four bytes hold three characters and the terminating null; the returned count leaves the null
  // out.
  EXPECT_EQ(GetWindowTextA(window, small, sizeof small), 3);
  EXPECT_STREQ(small, "Ren");
}
