// ResetDevice and ReleaseDevice, with the steps they share with device creation.
#include "app_framework.h"
#include "device_cursor.h"
#include "frame_timer.h"
#include "framework_errors.h"

HRESULT AppFramework::ResetDevice() {
  if (device == nullptr) return D3DERR_INVALIDCALL;
  if (objectsRestored) {
    objectsRestored = false;
    InvalidateVideoObjects();
  }
  HRESULT hr = device->Reset(&presentParams);
  if (FAILED(hr)) return hr;
  RefreshBackBufferAndCursor();
  hr = RestoreVideoObjectsOrUndo();
  if (FAILED(hr)) return hr;
  if (!animating) DrawOneFrameWhileFrozen();
  return S_OK;
}

// The device is null before the notice, whose closing of the window releases it again.
void AppFramework::ReleaseDevice() {
  if (device == nullptr) return;
  if (objectsRestored) {
    objectsRestored = false;
    InvalidateVideoObjects();
  }
  if (objectsCreated) {
    objectsCreated = false;
    DestroyDeviceObjects();
  }
  const ULONG references = device->Release();
  device = nullptr;
  if (references != 0) ShowError(FW_E_NONZERO_REFCOUNT, ErrorNotice::MustExit);
}

HRESULT AppFramework::RestoreVideoObjectsOrUndo() {
  const HRESULT hr = RestoreVideoObjects();
  if (FAILED(hr)) {
    InvalidateVideoObjects();
    return hr;
  }
  objectsRestored = true;
  return S_OK;
}

void AppFramework::RefreshBackBufferAndCursor() {
  IDirect3DSurface9* backBuffer = nullptr;
  device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer);
  if (backBuffer != nullptr) {
    backBuffer->GetDesc(&backBufferDesc);
    backBuffer->Release();
  }
  if (showCursorFullscreen && !isWindowed) {
    // Cursor handles fit in the 32 bits that GetClassLongA returns.
    const HCURSOR cursor = reinterpret_cast<HCURSOR>(static_cast<ULONG_PTR>(GetClassLongA(mainWindow, GCL_HCURSOR)));
    SetDeviceCursor(device, cursor, TRUE);
    device->ShowCursor(TRUE);
  }
  if (clipCursorFullscreen) {
    if (isWindowed) {
      ClipCursor(nullptr);
    } else {
      RECT rcWindow = {};
      GetWindowRect(mainWindow, &rcWindow);
      ClipCursor(&rcWindow);
    }
  }
}

// One update is drawn for the new device while the running time stays frozen.
void AppFramework::DrawOneFrameWhileFrozen() {
  stepOnce = true;
  FrameTimer(TimerOp::Start);
  FrameTimer(TimerOp::Stop);
}
