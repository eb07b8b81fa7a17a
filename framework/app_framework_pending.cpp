// The window, message loop, pause and frame-statistics operations are not built yet. Until they
// are, each does nothing, and start-up reports E_NOTIMPL, so the class is complete enough to
// link and to choose settings. This file goes when those operations land.
#include "app_framework.h"

void AppFramework::RefreshFrameStats() {}
HRESULT AppFramework::CreateWindowAndDevice(HINSTANCE) { return E_NOTIMPL; }
int AppFramework::RunMessageLoop() { return 0; }
LRESULT AppFramework::HandleMessage(HWND, UINT, WPARAM, LPARAM) { return 0; }
void AppFramework::SetPaused(bool) {}
