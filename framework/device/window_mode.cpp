// The window's style, menu and bounds for windowed and fullscreen operation.
#include "app_framework.h"

namespace {
constexpr LONG kFullscreenStyle = WS_POPUP | WS_SYSMENU | WS_VISIBLE;
}

HRESULT AppFramework::ApplyWindowStyleForMode() {
  if (isWindowed) {
    SetWindowLongA(mainWindow, GWL_STYLE, static_cast<LONG>(windowStyle));
    // A non-null savedMenu means the menu is detached. Clearing it after reattaching lets the next
    // switch to fullscreen save it afresh.
    if (savedMenu != nullptr) {
      SetMenu(mainWindow, savedMenu);
      savedMenu = nullptr;
    }
  } else {
    SetWindowLongA(mainWindow, GWL_STYLE, kFullscreenStyle);
    // A repeated fullscreen call must not save again: GetMenu would now return null and the real
    // menu would be lost.
    if (savedMenu == nullptr) {
      savedMenu = GetMenu(mainWindow);
      SetMenu(mainWindow, nullptr);
    }
  }
  return S_OK;
}

void AppFramework::RestoreWindowBounds() {
  // HWND_NOTOPMOST also takes the window out of the topmost layer.
  SetWindowPos(mainWindow, HWND_NOTOPMOST, windowRect.left, windowRect.top, windowRect.right - windowRect.left,
               windowRect.bottom - windowRect.top, SWP_SHOWWINDOW);
}

void AppFramework::ReturnToWindowed() {
  // Set before the style call, which picks its branch by isWindowed.
  isWindowed = true;
  settings.windowed = true;
  ApplyWindowStyleForMode();
  RestoreWindowBounds();
}
