// The device follows the window: size changes and the fullscreen toggle.
#include "app_framework.h"
#include "framework_errors.h"
#include "reset_failure_code.h"

namespace {

LONG Width(const RECT& rect) { return rect.right - rect.left; }
LONG Height(const RECT& rect) { return rect.bottom - rect.top; }

}  // namespace

HRESULT AppFramework::HandleSizeChange() {
  const RECT rcClientOld = clientRect;
  if (suppressSizeChange) return S_OK;
  GetWindowRect(mainWindow, &windowRect);
  GetClientRect(mainWindow, &clientRect);
  if (Width(clientRect) == Width(rcClientOld) && Height(clientRect) == Height(rcClientOld)) return S_OK;
  SetPaused(true);
  presentParams.BackBufferWidth = static_cast<UINT>(Width(clientRect));
  presentParams.BackBufferHeight = static_cast<UINT>(Height(clientRect));
  HRESULT hr = S_OK;
  if (device != nullptr) {
    hr = ResetDevice();
    if (FAILED(hr)) {
      hr = ResetFailureCode(hr);
      ShowError(hr, ErrorNotice::MustExit);
    }
  }
  SetPaused(false);
  return hr;
}

// A half of settings that no search and no dialog ever filled cannot be switched to; the
// switch is refused and everything stays as it is.
HRESULT AppFramework::ToggleFullscreenMode() {
  const ModeChoice& target = isWindowed ? settings.fullscreenChoice : settings.windowedChoice;
  if (target.formatSet == nullptr) return S_OK;
  const UINT oldAdapter = settings.CurrentAdapterOrdinal();
  const D3DDEVTYPE oldDeviceType = settings.CurrentDeviceType();
  SetPaused(true);
  suppressSizeChange = true;
  isWindowed = !isWindowed;
  settings.windowed = isWindowed;
  ApplyWindowStyleForMode();
  HRESULT hr;
  if (settings.CurrentAdapterOrdinal() == oldAdapter && settings.CurrentDeviceType() == oldDeviceType) {
    BuildPresentParameters();
    hr = ResetDevice();
  } else {
    ReleaseDevice();
    hr = InitializeDevice();
  }
  suppressSizeChange = false;
  if (SUCCEEDED(hr)) {
    if (isWindowed) RestoreWindowBounds();
    SetPaused(false);
    return S_OK;
  }
  if (!isWindowed) ReturnToWindowed();
  return ShowError(ResetFailureCode(hr), ErrorNotice::MustExit);
}
