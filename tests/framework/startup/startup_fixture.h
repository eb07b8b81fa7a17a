// Start-up as the entry function runs it: the real Direct3D runtime on Mesa (headless), the
// real window of the framework's class, and an application that logs its steps and notes what
// it saw at InitScene, so the order of start-up can be checked.
#pragma once

#include <windows.h>
#include <d3d9.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "allocation_probe.h"
#include "app_framework.h"
#include "../framework_fixture.h"

using Log = std::vector<std::string>;

class StartUpApp : public AppFramework {
 public:
  explicit StartUpApp(Log* log) : log(log) {}

  // Logs the first question of the enumeration only; the window must not exist yet.
  HRESULT AcceptDevice(const D3DCAPS9*, DWORD, D3DFORMAT) override {
    if (log->empty() || log->back() != "AcceptDevice") log->push_back("AcceptDevice");
    if (heldDirect3D == nullptr) HoldDirect3D();
    windowDuringEnumeration = windowDuringEnumeration || FindWindowA("D3D Window", nullptr) != nullptr;
    // The next allocation is the list that keeps the accepted kind: the enumeration runs out of memory.
    if (failEnumeration && !enumerationFailure) enumerationFailure.emplace(0);
    return acceptResult;
  }
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CREATE) log->push_back("WM_CREATE");
    return AppFramework::HandleMessage(window, message, wParam, lParam);
  }
  HRESULT InitScene() override {
    if (atInitScene) atInitScene();
    return Step("InitScene", initSceneResult);
  }
  HRESULT CreateDeviceObjects() override {
    if (keepDeviceReference) {
      leakedDevice = device;
      leakedDevice->AddRef();
    }
    return Step("CreateDeviceObjects", createResult);
  }
  HRESULT RestoreVideoObjects() override { return Step("RestoreVideoObjects", S_OK); }
  HRESULT InvalidateVideoObjects() override { return Step("InvalidateVideoObjects", S_OK); }
  HRESULT DestroyDeviceObjects() override { return Step("DestroyDeviceObjects", S_OK); }
  HRESULT ShutdownScene() override { return Step("ShutdownScene", S_OK); }
  void SetPaused(bool pause) override {
    log->push_back(pause ? "SetPaused(true)" : "SetPaused(false)");
    AppFramework::SetPaused(pause);
  }

  HRESULT acceptResult = S_OK;
  HRESULT initSceneResult = S_OK;
  HRESULT createResult = S_OK;
  bool failEnumeration = false;
  bool keepDeviceReference = false;  // CreateDeviceObjects leaks one device reference
  bool windowDuringEnumeration = false;
  std::function<void()> atInitScene;
  // Two references of the test's own on the Direct3D object, so that a release too many
  // shows in its count instead of destroying it.
  IDirect3D9* heldDirect3D = nullptr;
  IDirect3DDevice9* leakedDevice = nullptr;

 private:
  void HoldDirect3D() {
    heldDirect3D = direct3d;
    heldDirect3D->AddRef();
    heldDirect3D->AddRef();
  }
  HRESULT Step(const char* name, HRESULT result) {
    log->push_back(name);
    return result;
  }

  Log* log;
  std::optional<allocation_probe::ScopedFailure> enumerationFailure;
};

class StartUpTest : public testing::Test, protected LoadTimeState {
 protected:
  ~StartUpTest() override;

  // WinMain's steps after constructing the application: its exit code.
  int RunAsEntryFunction(HRESULT* startUp);
  // The references the framework still holds on the Direct3D object it made (the test's two
  // taken away); the test's references are returned.
  int FrameworkReferencesToDirect3D();
  // Leaves what a closed program left in the queue (its WM_QUIT) out of the next test.
  static void DrainQueue();

  HINSTANCE instance = GetModuleHandleA(nullptr);
  Log log;
  StartUpApp app{&log};
};
