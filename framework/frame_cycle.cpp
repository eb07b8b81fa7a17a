// RenderAndPresent: one frame, after bringing a lost device back when it can be reset.
#include "app_framework.h"
#include "frame_timer.h"

namespace {

// The desktop may have changed depth while the device was lost; a windowed reset must use
// the format it has now.
void ReadDesktopFormatAgain(AppFramework& framework) {
  ModeChoice& windowed = framework.settings.windowedChoice;
  framework.direct3d->GetAdapterDisplayMode(framework.settings.CurrentAdapter()->adapterOrdinal,
                                            &windowed.displayMode);
  framework.presentParams.BackBufferFormat = windowed.displayMode.Format;
}

}  // namespace

HRESULT AppFramework::RenderAndPresent() {
  if (isDeviceLost) {
    const HRESULT level = device->TestCooperativeLevel();
    if (level == D3DERR_DEVICELOST) return S_OK;
    if (level == D3DERR_DEVICENOTRESET) {
      if (isWindowed) ReadDesktopFormatAgain(*this);
      return ResetDevice();
    }
    if (FAILED(level)) return level;
    isDeviceLost = false;
  }

  const float running = FrameTimer(TimerOp::ReadRunning);
  const float delta = FrameTimer(TimerOp::ReadDelta);
  if (delta == 0.0f && animating) return S_OK;

  if (animating || stepOnce) {
    appTime = running;
    elapsedTime = delta;
    const HRESULT updated = UpdateFrame();
    if (FAILED(updated)) return updated;
    stepOnce = false;
  }

  const HRESULT rendered = RenderFrame();
  if (FAILED(rendered)) return rendered;
  RefreshFrameStats();
  if (device->Present(nullptr, nullptr, nullptr, nullptr) == D3DERR_DEVICELOST) isDeviceLost = true;
  return S_OK;
}
