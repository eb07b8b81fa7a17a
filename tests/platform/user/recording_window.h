// A window class whose procedure records every message and can be given a handler per test.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "window_events.h"

// Gives tests a window whose procedure logs each message before anything handles it. A test makes
// windows with Create, may install a handler, dispatches what waits with DrainQueue and reads the
// log back through Messages or Entries. The log and the handler are static because the window
// procedure is a plain callback with no fixture object to reach, so SetUp resets both.
struct Recorded {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

class RecordingWindowTest : public ::testing::Test {
 public:
  static inline std::vector<Recorded> log;
  // Runs before the default handling; return true when it answered the message.
  static inline std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT*)> handler;

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    log.push_back({window, message, wParam, lParam});
    LRESULT result = 0;
    if (handler && handler(window, message, wParam, lParam, &result)) return result;
    return DefWindowProcA(window, message, wParam, lParam);
  }

 protected:
  void SetUp() override {
    setenv("PLATFORM_HEADLESS", "1", 1);
    log.clear();
    handler = nullptr;
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = "Recording";
    RegisterClassA(&windowClass);  // once per process; later calls find it registered
  }

  void TearDown() override {
    // Dropped first, so that the messages of destruction do not run a lambda whose captured locals
    // are gone.
    handler = nullptr;
    // The list may hold windows the test has already destroyed; for those the call merely fails.
    for (HWND window : created) DestroyWindow(window);
  }

  HWND Create(DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, int width = 320, int height = 240,
              HMENU menu = nullptr) {
    HWND window = CreateWindowExA(0, "Recording", "Recording window", style, 10, 20, width, height, nullptr,
                                  menu, nullptr, nullptr);
    created.push_back(window);
    return window;
  }

  // Dispatches everything waiting, as a message loop would.
  static void DrainQueue() {
    MSG message;
    // The loop ends only if WM_PAINT gets validated, so a handler that answers it without painting
    // would keep this running.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) continue;
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }

  // The result follows the order of the log, not that of the list.
  static std::vector<UINT> Messages(std::initializer_list<UINT> only) {
    std::vector<UINT> messages;
    for (const Recorded& entry : log) {
      for (UINT wanted : only) {
        if (entry.message == wanted) messages.push_back(entry.message);
      }
    }
    return messages;
  }

  static std::vector<Recorded> Entries(UINT message) {
    std::vector<Recorded> entries;
    for (const Recorded& entry : log) {
      if (entry.message == message) entries.push_back(entry);
    }
    return entries;
  }

  std::vector<HWND> created;
};
