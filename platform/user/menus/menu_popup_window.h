// A pop-up menu's window: a top-level pop-up of the menu window class, drawn from a view that
// the menu loop owns and updates.
#pragma once

#include <windows.h>

#include "menus/menu_metrics.h"

namespace platform::user {

inline constexpr char kMenuWindowClass[] = "#32768";

struct PopupView {
  HMENU menu = nullptr;
  PopupLayout layout;
  int hot = -1;  // the highlighted item
};

// The menu window class, one of the system classes.
WNDCLASSA MenuWindowClass();
// Shows the view's menu at a screen point, without taking the activation; null on failure.
// barHeight: how far to lift it when it must open above the bar instead of below.
HWND OpenPopupWindow(PopupView* view, POINT at, int barHeight);

}  // namespace platform::user
