// HandleMessage: keeps the pause count in step with menus, sizing and minimising, keeps the
// cursor and frame right in fullscreen mode, redraws a paused window, carries out the three
// commands and shuts the program down on WM_CLOSE.
#include "app_framework.h"
#include "framework_errors.h"

namespace {

constexpr WORD kCommandConfigDisplay = 40002;
constexpr WORD kCommandToggleFullscreen = 40003;
constexpr WORD kCommandExit = 40006;
constexpr LONG kMinimumTrackSize = 100;

void HandOnCursorPosition(AppFramework& app) {
  if (!app.isActive || app.device == nullptr) return;
  POINT cursor;
  GetCursorPos(&cursor);
  if (!app.isWindowed) ScreenToClient(app.mainWindow, &cursor);
  app.device->SetCursorPosition(cursor.x, cursor.y, 0);
}

// Swallowed in fullscreen mode: moving, sizing, maximising, the keyboard menu, monitor power.
bool IsBlockedInFullscreen(WPARAM command) {
  switch (command) {
    case SC_MOVE:
    case SC_SIZE:
    case SC_MAXIMIZE:
    case SC_KEYMENU:
    case SC_MONITORPOWER:
      return true;
    default:
      return false;
  }
}

void HideCursorInFullscreen(AppFramework& app) {
  SetCursor(nullptr);
  if (app.showCursorFullscreen && app.device != nullptr) app.device->ShowCursor(TRUE);
}

// Live dragging (restored while neither minimised nor maximised) waits for WM_EXITSIZEMOVE.
void TrackSize(AppFramework& app, WPARAM kind) {
  if (app.isWindowed && app.mainWindow != nullptr)
    app.windowStyle = static_cast<DWORD>(GetWindowLongA(app.mainWindow, GWL_STYLE));
  switch (kind) {
    case SIZE_MINIMIZED:
      if (app.clipCursorFullscreen && !app.isWindowed) ClipCursor(nullptr);
      app.SetPaused(true);
      app.isMinimized = true;
      app.isMaximized = false;
      break;
    case SIZE_MAXIMIZED:
      if (app.isMinimized) app.SetPaused(false);
      app.isMinimized = false;
      app.isMaximized = true;
      app.HandleSizeChange();
      break;
    case SIZE_RESTORED:
      if (app.isMaximized) {
        app.isMaximized = false;
        app.HandleSizeChange();
      } else if (app.isMinimized) {
        app.SetPaused(false);
        app.isMinimized = false;
        app.HandleSizeChange();
      }
      break;
    default:
      break;
  }
}

// While active the loop draws; a paused windowed program draws here, without an update.
void RepaintWhilePaused(AppFramework& app) {
  if (app.device == nullptr || app.isActive || !app.isWindowed || !app.objectsCreated || !app.objectsRestored)
    return;
  app.RenderFrame();
  app.device->Present(nullptr, nullptr, nullptr, nullptr);
}

bool RunCommand(AppFramework& app, HWND window, WORD command) {
  switch (command) {
    case kCommandConfigDisplay:
      app.SetPaused(true);
      app.ChangeDeviceFromDialog();
      app.SetPaused(false);
      return true;
    case kCommandToggleFullscreen:
      app.SetPaused(true);
      if (FAILED(app.ToggleFullscreenMode())) app.ShowError(FW_E_RESET_FAILED, ErrorNotice::MustExit);
      app.SetPaused(false);
      return true;
    case kCommandExit:
      SendMessageA(window, WM_CLOSE, 0, 0);
      return true;
    default:
      return false;
  }
}

void ShutDown(AppFramework& app, HWND window) {
  app.ReleaseDevice();
  // A fatal notice from the release closes the window itself, nested in the call above;
  // the rest of the shutdown has then run once already.
  if (!IsWindow(window)) return;
  if (app.direct3d != nullptr) {
    app.direct3d->Release();
    app.direct3d = nullptr;
  }
  app.ShutdownScene();
  if (HMENU menu = GetMenu(window)) DestroyMenu(menu);
  DestroyWindow(window);
  PostQuitMessage(0);
  app.mainWindow = nullptr;
}

}  // namespace

LRESULT AppFramework::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE:
      HandOnCursorPosition(*this);
      break;
    case WM_ENTERMENULOOP:
    case WM_ENTERSIZEMOVE:
      SetPaused(true);
      break;
    case WM_EXITMENULOOP:
      SetPaused(false);
      break;
    case WM_EXITSIZEMOVE:
      SetPaused(false);
      HandleSizeChange();
      break;
    case WM_POWERBROADCAST:
      if (wParam == PBT_APMQUERYSUSPEND || wParam == PBT_APMRESUMESUSPEND) return TRUE;
      break;
    case WM_SYSCOMMAND:
      if (!isWindowed && IsBlockedInFullscreen(wParam)) return 1;
      break;
    case WM_SETCURSOR:
      if (isActive && !isWindowed) {
        HideCursorInFullscreen(*this);
        return TRUE;
      }
      break;
    case WM_NCHITTEST:
      if (!isWindowed) return HTCLIENT;
      break;
    case WM_GETMINMAXINFO:
      if (lParam != 0)
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {kMinimumTrackSize, kMinimumTrackSize};
      break;
    case WM_SIZE:
      TrackSize(*this, wParam);
      break;
    case WM_PAINT:
      RepaintWhilePaused(*this);
      break;
    case WM_COMMAND:
      if (RunCommand(*this, window, LOWORD(wParam))) return 0;
      break;
    case WM_CLOSE:
      ShutDown(*this, window);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
