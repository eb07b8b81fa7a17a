/*
 * Gives the scene steps defaults that succeed, so an application overrides only what it needs. The
 * constructor publishes the object in frameworkInstance, and AcceptDeviceCallback, a plain
 * function, reaches the virtual AcceptDevice through it.
 */
#include "app_framework.h"

AppFramework* frameworkInstance = nullptr;

AppFramework::AppFramework() {
  frameworkInstance = this;
  // During construction this runs AppFramework's own SetPaused, not a derived override.
  SetPaused(true);
}

HRESULT AppFramework::AcceptDevice(const D3DCAPS9*, DWORD, D3DFORMAT) { return S_OK; }
HRESULT AppFramework::InitScene() { return S_OK; }
HRESULT AppFramework::CreateDeviceObjects() { return S_OK; }
HRESULT AppFramework::RestoreVideoObjects() { return S_OK; }
HRESULT AppFramework::UpdateFrame() { return S_OK; }
HRESULT AppFramework::RenderFrame() { return S_OK; }
HRESULT AppFramework::InvalidateVideoObjects() { return S_OK; }
HRESULT AppFramework::DestroyDeviceObjects() { return S_OK; }
HRESULT AppFramework::ShutdownScene() { return S_OK; }

bool AcceptDeviceCallback(const D3DCAPS9* caps, VertexProcessingType kind, D3DFORMAT backBufferFormat) {
  if (frameworkInstance == nullptr) return false;
  return SUCCEEDED(frameworkInstance->AcceptDevice(caps, VertexProcessingFlags(kind), backBufferFormat));
}
