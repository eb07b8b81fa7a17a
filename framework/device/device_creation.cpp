// InitializeDevice: the device for the current choice, its application objects, and the
// fall-back to a windowed reference device.
#include "app_framework.h"
#include "device_stats_text.h"
#include "framework_errors.h"

HRESULT AppFramework::InitializeDevice() {
  if (direct3d == nullptr) return D3DERR_INVALIDCALL;  // the window has closed and taken it
  const EnumDevice* deviceRecord = settings.CurrentDevice();
  isWindowed = settings.windowed;
  ApplyWindowStyleForMode();
  BuildPresentParameters();
  if (deviceRecord->caps.PrimitiveMiscCaps & D3DPMISCCAPS_NULLREFERENCE) ShowError(FW_E_NULL_REF_DEVICE, ErrorNotice::None);
  const DWORD flags = VertexProcessingFlags(settings.CurrentVertexProcessing());
  HRESULT hr = direct3d->CreateDevice(settings.CurrentAdapterOrdinal(), deviceRecord->deviceType, focusWindow, flags,
                                      &presentParams, &device);
  if (SUCCEEDED(hr)) {
    hr = SetUpCreatedDevice(flags);
    if (SUCCEEDED(hr)) return S_OK;
    ReleaseDevice();
  }
  return FallBackToReference(hr, deviceRecord->deviceType);
}

HRESULT AppFramework::SetUpCreatedDevice(DWORD flags) {
  if (isWindowed) RestoreWindowBounds();
  device->GetDeviceCaps(&deviceCaps);
  behaviorFlags = flags;
  FormatDeviceStatsText(settings.CurrentDevice()->deviceType, flags, settings.CurrentAdapter()->identifier.Description,
                        deviceStatsText);
  RefreshBackBufferAndCursor();
  const HRESULT hr = CreateDeviceObjects();
  if (FAILED(hr)) {
    DestroyDeviceObjects();
    return hr;
  }
  objectsCreated = true;
  return RestoreVideoObjectsOrUndo();
}

// Missing media stays missing on any device, and only a hardware device has a reference
// device to fall back to. A release that closed the window leaves nothing to fall back with.
HRESULT AppFramework::FallBackToReference(HRESULT failure, D3DDEVTYPE failedType) {
  if (failure == FW_E_MEDIA_NOT_FOUND || failure == HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)) return failure;
  if (failedType != D3DDEVTYPE_HAL || direct3d == nullptr) return failure;
  if (!PickWindowedConfig(false, true)) return failure;
  ReturnToWindowed();
  ShowError(failure, ErrorNotice::SwitchedToReference);
  return InitializeDevice();
}
