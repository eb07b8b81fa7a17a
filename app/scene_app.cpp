/*
 * Sets the window's start values, screens devices, and turns key input into the world matrix each
 * frame.
 */
#include "scene_app.h"

SceneApp::SceneApp() {
  initialWidth = 750;
  initialHeight = 450;
  windowTitle = "main";
  enumerator.needsDepthBuffer = true;
  startFullscreen = false;
  showCursorFullscreen = false;
}

HRESULT SceneApp::AcceptDevice(const D3DCAPS9* caps, DWORD behaviorFlags, D3DFORMAT) {
  const bool softwareVertices = (behaviorFlags & D3DCREATE_SOFTWARE_VERTEXPROCESSING) != 0;
  // Software vertex processing can run vertex shaders on the CPU, so it excuses a low hardware
  // version; pixel shaders have no such way out.
  if (caps->VertexShaderVersion < D3DVS_VERSION(1, 1) && !softwareVertices) return E_FAIL;
  if (caps->PixelShaderVersion < D3DPS_VERSION(2, 0)) return E_FAIL;
  return S_OK;
}

HRESULT SceneApp::InitScene() {
  // SendMessageA returns only after HandleMessage has run, so the loading text is painted while
  // isLoading is still TRUE.
  SendMessageA(mainWindow, WM_PAINT, 0, 0);
  isLoading = FALSE;
  return S_OK;
}

LRESULT SceneApp::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT && isLoading) {
    HDC dc = GetDC(window);
    char text[64];
    wsprintfA(text, "Loading... Please wait");
    RECT rectangle;
    GetClientRect(window, &rectangle);
    DrawTextA(dc, text, -1, &rectangle, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    ReleaseDC(window, dc);
  }
  return AppFramework::HandleMessage(window, message, wParam, lParam);
}

HRESULT SceneApp::UpdateFrame() {
  keys = ReadArrowKeys(isActive);
  TurnBox(keys, elapsedTime, yaw, pitch);
  world = BoxOrientation(yaw, pitch);
  return S_OK;
}

SceneApp::~SceneApp() { ShutdownScene(); }

HRESULT SceneApp::ShutdownScene() {
  delete font;
  // The destructor runs this again, so the pointers must be null by then.
  font = nullptr;
  delete quad;
  quad = nullptr;
  return S_OK;
}
