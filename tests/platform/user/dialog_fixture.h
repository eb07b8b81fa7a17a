// A dialog run from a test template: the dialog procedure records WM_COMMAND and runs the
// test's script at WM_INITDIALOG (injected input waits in the window system's queue until
// the dialog's own loop takes it).
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "resource_lookup/resource_table.h"
#include "window_events.h"

// Drives a modal dialog from inside its own message loop, because the call that shows it returns
// only when the dialog has ended. A test sets onInit, Procedure stores the window and runs that
// script, and the commands collected on the way are read afterwards. The state is static because a
// dialog procedure is a plain function without an object, so SetUp has to reset it for each test.
class DialogFixture : public ::testing::Test {
 public:
  static inline std::vector<WPARAM> commands;
  static inline std::function<void(HWND)> onInit;
  static inline HWND dialog = nullptr;

  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
      dialog = window;
      if (onInit) onInit(window);
      return TRUE;
    }
    if (message == WM_COMMAND) {
      commands.push_back(wParam);
      // Clicked ids 1 to 999 end the dialog with the id as its result: 301 returns 301, while a
      // radio button with id 1016 leaves it open.
      if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) != 0 && LOWORD(wParam) < 1000) EndDialog(window, LOWORD(wParam));
      return TRUE;
    }
    return FALSE;
  }

  static void Key(int vk) {
    platform::testing::InjectKey(dialog, vk, true);
    platform::testing::InjectKey(dialog, vk, false);
  }

  static void ClickControl(int id) {
    RECT rect;
    GetWindowRect(GetDlgItem(dialog, id), &rect);
    POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ScreenToClient(dialog, &centre);
    platform::testing::InjectMouseButton(dialog, VK_LBUTTON, true, centre.x, centre.y);
    platform::testing::InjectMouseButton(dialog, VK_LBUTTON, false, centre.x, centre.y);
  }

  static std::vector<WPARAM> CommandsWithCode(WORD code) {
    std::vector<WPARAM> found;
    for (WPARAM command : commands) {
      if (HIWORD(command) == code) found.push_back(command);
    }
    return found;
  }


 protected:
  void SetUp() override {
    setenv("PLATFORM_HEADLESS", "1", 1);
    commands.clear();
    onInit = nullptr;
    dialog = nullptr;
  }
  // A script may capture a test's locals by reference, so it must not outlive the test.
  void TearDown() override { onInit = nullptr; }
};
