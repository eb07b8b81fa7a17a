// A top-level window shows its class icon in the window system.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "window_events.h"

namespace {

// Registers two window classes that differ only in name and icon, makes a window of each and reads
// back what the backend holds for it. The window whose class has an icon must show the icon's 24 x
// 16 size, and the other must show a width of 0. MakeIcon builds the icon in memory, so no
// resource is needed, and the test destroys it after both windows.
LRESULT CALLBACK PlainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

// A 24 x 16 colour icon, opaque.
HICON MakeIcon() {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = 24;
  // A negative height makes the bitmap top-down; the icon is still 16 rows high.
  info.bmiHeader.biHeight = -16;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP color = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!color || !bits) return nullptr;
  for (int i = 0; i < 24 * 16; ++i) static_cast<uint32_t*>(bits)[i] = 0xFF3060A0u;
  HBITMAP mask = CreateBitmap(24, 16, 1, 1, nullptr);
  ICONINFO icon{TRUE, 0, 0, mask, color};
  HICON made = CreateIconIndirect(&icon);
  // CreateIconIndirect copies both bitmaps, so they remain this function's to delete, whether or
  // not the icon was made.
  DeleteObject(mask);
  DeleteObject(color);
  return made;
}

TEST(WindowIconTest, TheClassIconIsHandedToTheWindowSystem) {
  setenv("PLATFORM_HEADLESS", "1", 1);
  HICON icon = MakeIcon();
  ASSERT_NE(icon, nullptr);
  WNDCLASSA withIcon{};
  withIcon.lpfnWndProc = PlainProcedure;
  withIcon.hIcon = icon;
  withIcon.lpszClassName = "With icon";
  ASSERT_NE(RegisterClassA(&withIcon), 0);
  WNDCLASSA without = withIcon;
  without.hIcon = nullptr;
  without.lpszClassName = "Without icon";
  ASSERT_NE(RegisterClassA(&without), 0);

  HWND shown = CreateWindowExA(0, "With icon", "icon", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                               nullptr, nullptr);
  HWND plain = CreateWindowExA(0, "Without icon", "no icon", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                               nullptr, nullptr, nullptr);
  platform::testing::BackendWindowState state;
  ASSERT_TRUE(platform::testing::ReadBackendWindowState(shown, &state));
  EXPECT_EQ(state.iconWidth, 24);
  EXPECT_EQ(state.iconHeight, 16);
  ASSERT_TRUE(platform::testing::ReadBackendWindowState(plain, &state));
  EXPECT_EQ(state.iconWidth, 0);
  DestroyWindow(shown);
  DestroyWindow(plain);
  DestroyIcon(icon);
}

}  // namespace
