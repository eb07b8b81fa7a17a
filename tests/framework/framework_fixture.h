// A framework test starts from the process state at program load (no pause, no fatal notice,
// no statistics, a stopped timer on a fake clock), watches message boxes, and drives an
// application that logs its steps into the same log as its recording device.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app_framework.h"
#include "fake_clock.h"
#include "frame_stats.h"
#include "frame_timer_testing.h"
#include "message_boxes.h"
#include "recording_device.h"

// An application whose steps log themselves and answer from a script.
class LoggingApp : public AppFramework {
 public:
  explicit LoggingApp(std::vector<std::string>* sharedLog) : log(sharedLog) {}
  HRESULT InitScene() override { return Step("InitScene", initSceneResult); }
  HRESULT UpdateFrame() override { return Step("UpdateFrame", updateResult); }
  HRESULT RenderFrame() override {
    return Step("RenderFrame", ++framesRendered == failRenderAtFrame ? E_FAIL : S_OK);
  }
  HRESULT InvalidateVideoObjects() override { return Step("InvalidateVideoObjects", S_OK); }
  HRESULT DestroyDeviceObjects() override { return Step("DestroyDeviceObjects", S_OK); }
  HRESULT ShutdownScene() override {
    if (onShutdown) onShutdown();
    return Step("ShutdownScene", S_OK);
  }
  void RefreshFrameStats() override {
    log->push_back("RefreshFrameStats");
    AppFramework::RefreshFrameStats();
  }

  std::vector<std::string>* log;
  HRESULT initSceneResult = S_OK;
  HRESULT updateResult = S_OK;
  int framesRendered = 0;
  int failRenderAtFrame = 0;  // 0: never
  std::function<void()> onShutdown;

 private:
  HRESULT Step(const char* name, HRESULT result) {
    log->push_back(name);
    return result;
  }
};

// Resets the process-wide state before the framework object is constructed.
struct LoadTimeState {
  LoadTimeState() {
    setenv("PLATFORM_HEADLESS", "1", 1);
    setenv("LP_NUM_THREADS", "2", 0);
    platform::testing::InstallFakeClock(&clock);
    ResetFrameTimerForTesting();
    pauseCount = 0;
    fatalNoticeShown = false;
    statsFrameCount = 0;
    statsLastTime = 0.0f;
    platform::testing::SetMessageBoxObserver([this](const platform::testing::MessageBoxSeen& box) {
      boxes.push_back(box);
      return IDOK;
    });
  }
  ~LoadTimeState() {
    platform::testing::SetMessageBoxObserver({});
    platform::testing::InstallFakeClock(nullptr);
  }
  void AdvanceClock(double seconds) {
    clock.counter += static_cast<int64_t>(seconds * static_cast<double>(clock.frequency));
  }

  platform::testing::FakeClock clock;
  std::vector<platform::testing::MessageBoxSeen> boxes;
};

class FrameworkTest : public ::testing::Test, protected LoadTimeState {
 protected:
  // A window of the framework's own procedure, made the main window.
  HWND CreateMainWindow(HMENU menu = nullptr) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = FrameworkWndProc;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = "Framework test window";
    RegisterClassA(&windowClass);
    app.mainWindow = CreateWindowExA(0, "Framework test window", app.windowTitle, WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                     40, 30, 320, 240, nullptr, menu, nullptr, nullptr);
    app.windowStyle = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    DrainQueue();
    return app.mainWindow;
  }
  void TearDown() override {
    if (app.mainWindow != nullptr) DestroyWindow(app.mainWindow);
    app.mainWindow = nullptr;
    app.device = nullptr;  // the test owns the double
    DrainQueue();
  }
  static void DrainQueue() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) continue;
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
  // WM_QUIT is not delivered to a window; finds it (and its code) in the queue.
  static bool QuitPosted(WPARAM* code) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        *code = message.wParam;
        return true;
      }
    }
    return false;
  }

  std::vector<std::string> log;
  test_doubles::RecordingDevice device{&log};
  LoggingApp app{&log};
};
