/*
 * Turns the current settings and window state into presentParams, the block that both CreateDevice
 * and Reset read. InitializeDevice and ToggleFullscreenMode call it after setting isWindowed and
 * settings.windowed, which must agree: the Windowed field comes from the second, the choice of
 * size from the first.
 */
#include "app_framework.h"

// Starts from zero, so without a depth buffer AutoDepthStencilFormat is D3DFMT_UNKNOWN rather
// than whatever an earlier call left.
void AppFramework::BuildPresentParameters() {
  bool depthBuffer = enumerator.needsDepthBuffer;
  presentParams = {};
  presentParams.Windowed = settings.windowed;
  presentParams.BackBufferCount = 1;
  presentParams.MultiSampleType = settings.CurrentMultisampleType();
  presentParams.MultiSampleQuality = settings.CurrentMultisampleQuality();
  presentParams.SwapEffect = D3DSWAPEFFECT_DISCARD;
  presentParams.EnableAutoDepthStencil = depthBuffer;
  presentParams.hDeviceWindow = mainWindow;
  presentParams.Flags = depthBuffer ? D3DPRESENTFLAG_DISCARD_DEPTHSTENCIL : 0;
  if (depthBuffer) presentParams.AutoDepthStencilFormat = settings.CurrentDepthStencilFormat();
  if (isWindowed) {
    // The back buffer takes the size of the client area, so clientRect must be current;
    // HandleSizeChange later updates only these two fields.
    presentParams.BackBufferWidth = static_cast<UINT>(clientRect.right - clientRect.left);
    presentParams.BackBufferHeight = static_cast<UINT>(clientRect.bottom - clientRect.top);
    // Direct3D 9 requires a refresh rate of zero for a windowed device.
    presentParams.FullScreen_RefreshRateInHz = 0;
  } else {
    D3DDISPLAYMODE mode = settings.CurrentDisplayMode();
    presentParams.BackBufferWidth = mode.Width;
    presentParams.BackBufferHeight = mode.Height;
    presentParams.FullScreen_RefreshRateInHz = settings.fullscreenChoice.displayMode.RefreshRate;
  }
  presentParams.BackBufferFormat = settings.CurrentBackBufferFormat();
  presentParams.PresentationInterval = settings.CurrentPresentInterval();
}
