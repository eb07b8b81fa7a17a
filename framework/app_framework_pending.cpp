// Operations of the device lifecycle that are not built yet. Until they are, each does nothing
// and the ones with a result report E_NOTIMPL (the window style S_OK, as it always does), so
// the class links and start-up stops at device creation. Each entry goes when its real body
// lands; then this file goes.
#include "app_framework.h"

HRESULT AppFramework::ApplyWindowStyleForMode() { return S_OK; }
HRESULT AppFramework::InitializeDevice() { return E_NOTIMPL; }
HRESULT AppFramework::ResetDevice() { return E_NOTIMPL; }
void AppFramework::ReleaseDevice() {}
HRESULT AppFramework::HandleSizeChange() { return E_NOTIMPL; }
HRESULT AppFramework::ToggleFullscreenMode() { return E_NOTIMPL; }
HRESULT AppFramework::ChangeDeviceFromDialog() { return E_NOTIMPL; }
