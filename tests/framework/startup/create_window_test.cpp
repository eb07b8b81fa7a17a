// A successful start-up: the window class, the window, what is read back from it, and the
// order of the application's steps.
#include "startup_fixture.h"

#include <cstdint>

#include "frame_timer.h"

namespace {

// Command IDs by position in the popup, as GetMenuItemID returns them. 40006 is also the command
// the last test posts to end the program. The menu test uses the literal 3 for the item count and
// its loop, so a new entry needs both changed.
constexpr UINT kMenuItemsOfFile[] = {40002, 0, 40006};  // 0: the separator

// The colour image of an icon, row by row.
std::vector<uint32_t> IconPixels(HICON icon) {
  // Returns an empty vector when the icon cannot be read, so a caller has to check for that before
  // comparing two results.
  ICONINFO info = {};
  if (!GetIconInfo(icon, &info)) return {};
  BITMAP bitmap = {};
  GetObjectA(info.hbmColor, sizeof bitmap, &bitmap);
  BITMAPINFO format = {};
  format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  format.bmiHeader.biWidth = bitmap.bmWidth;
  // The negative height asks for top-down rows. At 32 bits a pixel the rows need no padding, so
  // width × height elements hold the image exactly: 32 × 32 needs 1024.
  format.bmiHeader.biHeight = -bitmap.bmHeight;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  std::vector<uint32_t> pixels(static_cast<size_t>(bitmap.bmWidth) * bitmap.bmHeight);
  HDC screen = GetDC(nullptr);
  GetDIBits(screen, info.hbmColor, 0, bitmap.bmHeight, pixels.data(), &format, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  // GetIconInfo makes two new bitmaps that the caller owns; without these calls each read would
  // leak both. The icon itself is left to the caller.
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return pixels;
}

TEST_F(StartUpTest, RegistersTheFrameworksWindowClass) {
  ASSERT_EQ(app.CreateWindowAndDevice(instance), S_OK);
  const HWND window = app.mainWindow;
  EXPECT_EQ(FindWindowA("D3D Window", "D3D9 Application"), window);
  EXPECT_EQ(GetClassLongA(window, GCL_STYLE), 0u);
  EXPECT_EQ(GetWindowLongPtrA(window, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(FrameworkWndProc));
  EXPECT_EQ(GetClassLongPtrA(window, GCLP_HCURSOR), reinterpret_cast<ULONG_PTR>(LoadCursorA(nullptr, IDC_ARROW)));
  EXPECT_EQ(GetClassLongPtrA(window, GCL_HBRBACKGROUND), reinterpret_cast<ULONG_PTR>(GetStockObject(WHITE_BRUSH)));
  const HICON classIcon = reinterpret_cast<HICON>(GetClassLongPtrA(window, GCLP_HICON));
  ASSERT_NE(classIcon, nullptr);
  const HICON icon101 = LoadIconA(instance, MAKEINTRESOURCEA(101));
  ASSERT_NE(icon101, nullptr);
  // Compares pixels instead of handles, as two loads of one icon need not give the same handle.
  // The check that the expected image is not empty keeps two failed reads from counting as a
  // match.
  const std::vector<uint32_t> expected = IconPixels(icon101);
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(IconPixels(classIcon), expected) << "icon group 101";
  DestroyIcon(icon101);
}

TEST_F(StartUpTest, MakesAVisibleOverlappedWindowWithTheMenuAndTheInitialClientSize) {
  // Start-up reads the size and title, so they are set before the call. 512 × 288 differs from the
  // 400 × 300 that another test expects without setting a size, so a fixed size could not pass
  // both.
  app.initialWidth = 512;
  app.initialHeight = 288;
  app.windowTitle = "Start-up test";
  ASSERT_EQ(app.CreateWindowAndDevice(instance), S_OK);
  const HWND window = app.mainWindow;
  char caption[64] = {};
  GetWindowTextA(window, caption, sizeof caption);
  EXPECT_STREQ(caption, "Start-up test");
  // The mask leaves out style bits that Windows adds on its own, such as WS_CLIPSIBLINGS.
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)) & (WS_OVERLAPPEDWINDOW | WS_VISIBLE),
            static_cast<DWORD>(WS_OVERLAPPEDWINDOW | WS_VISIBLE));
  EXPECT_TRUE(IsWindowVisible(window));
  RECT client = {};
  GetClientRect(window, &client);
  EXPECT_EQ(client.right - client.left, 512);
  EXPECT_EQ(client.bottom - client.top, 288);
  // AdjustWindowRect grows a client rectangle to the outer one, and its TRUE adds the menu bar.
  // Left and top become negative, so widths and heights are compared, not corners.
  RECT frame = {0, 0, 512, 288};
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW | WS_VISIBLE, TRUE);
  RECT bounds = {};
  GetWindowRect(window, &bounds);
  EXPECT_EQ(bounds.right - bounds.left, frame.right - frame.left);
  EXPECT_EQ(bounds.bottom - bounds.top, frame.bottom - frame.top) << "the frame counts the menu bar";

  const HMENU menu = GetMenu(window);
  ASSERT_NE(menu, nullptr) << "menu 141";
  ASSERT_EQ(GetMenuItemCount(menu), 1);
  const HMENU file = GetSubMenu(menu, 0);
  ASSERT_EQ(GetMenuItemCount(file), 3);
  for (int item = 0; item < 3; ++item) EXPECT_EQ(GetMenuItemID(file, item), kMenuItemsOfFile[item]) << item;
}

TEST_F(StartUpTest, ReadsBackTheWindowAndMakesItTheFocusWindow) {
  ASSERT_EQ(app.CreateWindowAndDevice(instance), S_OK);
  EXPECT_EQ(app.focusWindow, app.mainWindow);
  EXPECT_EQ(app.windowStyle, static_cast<DWORD>(GetWindowLongA(app.mainWindow, GWL_STYLE)));
  RECT bounds = {};
  GetWindowRect(app.mainWindow, &bounds);
  EXPECT_EQ(app.windowRect.left, bounds.left);
  EXPECT_EQ(app.windowRect.top, bounds.top);
  EXPECT_EQ(app.windowRect.right, bounds.right);
  EXPECT_EQ(app.windowRect.bottom, bounds.bottom);
  EXPECT_EQ(app.clientRect.left, 0);
  EXPECT_EQ(app.clientRect.top, 0);
  // No size was set here, so this is the default client area; the back buffer below must have the
  // same size.
  EXPECT_EQ(app.clientRect.right, 400);
  EXPECT_EQ(app.clientRect.bottom, 300);
  EXPECT_EQ(app.backBufferDesc.Width, 400u);
  EXPECT_EQ(app.backBufferDesc.Height, 300u);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(StartUpTest, KeepsAFocusWindowTheApplicationChose) {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.lpszClassName = "Start-up focus window";
  RegisterClassA(&windowClass);
  const HWND focus = CreateWindowExA(0, "Start-up focus window", "focus", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                                     nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(focus, nullptr);
  app.focusWindow = focus;
  ASSERT_EQ(app.CreateWindowAndDevice(instance), S_OK);
  EXPECT_NE(app.mainWindow, focus);
  EXPECT_EQ(app.focusWindow, focus);
  // Closes the application while its focus window still exists. Left to the fixture's destructor,
  // the close would come after the DestroyWindow below.
  SendMessageA(app.mainWindow, WM_CLOSE, 0, 0);
  DestroyWindow(focus);
}

TEST_F(StartUpTest, EnumeratesBeforeTheWindowThenChoosesStartsTheTimerInitialisesCreatesAndResumes) {
  struct AtInitScene {
    bool settingsChosen = false;
    bool timerRunning = false;
    bool windowReadBack = false;
    int pauses = 0;
  } seen;
  // The state is recorded inside InitScene because it is different afterwards: the pause count is
  // 1 there and 0 once start-up has returned.
  app.atInitScene = [&] {
    seen.settingsChosen = app.settings.windowedChoice.formatSet != nullptr;
    // A stopped timer would give the same value twice, so growth after a quarter of a second on
    // the test clock shows that it runs.
    const float before = FrameTimer(TimerOp::ReadRunning);
    AdvanceClock(0.25);
    seen.timerRunning = FrameTimer(TimerOp::ReadRunning) > before;
    seen.windowReadBack = app.mainWindow != nullptr && app.clientRect.right == 400 && app.clientRect.bottom == 300;
    seen.pauses = pauseCount;
  };
  ASSERT_EQ(app.CreateWindowAndDevice(instance), S_OK);
  EXPECT_EQ(log, (Log{"AcceptDevice", "WM_CREATE", "InitScene", "CreateDeviceObjects", "RestoreVideoObjects",
                      "SetPaused(false)"}));
  EXPECT_FALSE(app.windowDuringEnumeration);
  EXPECT_TRUE(seen.settingsChosen);
  EXPECT_TRUE(seen.timerRunning) << "the running time begins before InitScene";
  EXPECT_TRUE(seen.windowReadBack);
  EXPECT_EQ(seen.pauses, 1) << "still paused from construction";
  EXPECT_EQ(pauseCount, 0);
  EXPECT_TRUE(app.isActive);
  EXPECT_NE(app.device, nullptr);
  EXPECT_TRUE(app.objectsCreated);
  EXPECT_TRUE(app.objectsRestored);
}

TEST_F(StartUpTest, AProgramThatStartedEndsWithExitCodeZeroWhenItsWindowCloses) {
  ASSERT_EQ(app.CreateWindowAndDevice(instance), S_OK);
  // Posted rather than sent, so the command waits in the queue and it is RunMessageLoop that
  // dispatches it and returns the exit code.
  PostMessageA(app.mainWindow, WM_COMMAND, 40006, 0);
  EXPECT_EQ(app.RunMessageLoop(), 0);
  EXPECT_EQ(app.mainWindow, nullptr);
  EXPECT_EQ(app.direct3d, nullptr);
  EXPECT_EQ(app.device, nullptr);
  EXPECT_EQ(log.back(), "ShutdownScene");
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
