// A framework with a real window and real devices: the catalogue comes from a scripted
// installation (one adapter, HAL and REF), CreateDevice makes real devices on Mesa wrapped so
// that the calls the lifecycle makes are logged, and the application logs its device steps
// into the same log, so the order of both can be checked.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app_framework.h"
#include "forwarding_device.h"
#include "framework_errors.h"
#include "scripted_direct3d.h"
#include "message_boxes.h"

using Log = std::vector<std::string>;

// Forwards to the real device and logs the calls whose order the tests check. Reset and the cursor
// calls are logged before they are forwarded, so a Reset that fails still appears; Release is
// logged afterwards because its entry carries the remaining count.
class WatchedDevice : public test_doubles::ForwardingDevice {
 public:
  WatchedDevice(IDirect3DDevice9* inner, Log* log) : ForwardingDevice(inner), log(log) {}

  HRESULT STDMETHODCALLTYPE Reset(D3DPRESENT_PARAMETERS* parameters) override {
    log->push_back("Reset");
    return inner->Reset(parameters);
  }
  HRESULT STDMETHODCALLTYPE SetCursorProperties(UINT hotX, UINT hotY, IDirect3DSurface9* bitmap) override {
    log->push_back("SetCursorProperties");
    return inner->SetCursorProperties(hotX, hotY, bitmap);
  }
  BOOL STDMETHODCALLTYPE ShowCursor(BOOL show) override {
    log->push_back(show ? "ShowCursor(TRUE)" : "ShowCursor(FALSE)");
    return inner->ShowCursor(show);
  }
  // Only the inner device is released, the wrapper stays alive. With one extra AddRef outstanding
  // the entry reads "Release -> 1", and the same pointer can still be used for the last Release.
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG references = inner->Release();
    log->push_back("Release -> " + std::to_string(references));
    return references;
  }

 private:
  Log* log;
};

// CreateDevice makes a real device of the asked type, unless the test scripted a failure.
class DeviceMakingDirect3D : public test_doubles::ScriptedDirect3D {
 public:
  DeviceMakingDirect3D(test_doubles::Installation installation, Log* log)
      : ScriptedDirect3D(std::move(installation)), log(log), real(Direct3DCreate9(D3D_SDK_VERSION)) {}
  ~DeviceMakingDirect3D() override {
    if (real != nullptr) real->Release();
  }

  HRESULT STDMETHODCALLTYPE CreateDevice(UINT adapter, D3DDEVTYPE deviceType, HWND focusWindow, DWORD behaviorFlags,
                                         D3DPRESENT_PARAMETERS* parameters, IDirect3DDevice9** device) override {
    // Record feeds CallsTo with the arguments, while the shared log takes only the device type.
    // Both happen before any failure, so refused attempts are listed too.
    Record("CreateDevice", {adapter, static_cast<unsigned long long>(deviceType), behaviorFlags});
    log->push_back(deviceType == D3DDEVTYPE_HAL ? "CreateDevice(HAL)" : "CreateDevice(REF)");
    // Copied before the real call, which may fill in fields such as the back buffer size. The
    // tests therefore see what the framework asked for.
    lastParameters = *parameters;
    lastFocusWindow = focusWindow;
    *device = nullptr;
    // Any entry for the type ends the call here with no device, even an entry of S_OK. A test must
    // add an entry only when it wants a failure.
    if (failures.count(deviceType) != 0) return failures[deviceType];
    IDirect3DDevice9* made = nullptr;
    // The scripted adapter number is not passed on: the real device is made on adapter 0 whatever
    // the catalogue says.
    const HRESULT hr = real->CreateDevice(0, deviceType, focusWindow, behaviorFlags, parameters, &made);
    if (FAILED(hr)) return hr;
    devices.push_back(std::make_unique<WatchedDevice>(made, log));
    *device = devices.back().get();
    return hr;
  }

  std::map<D3DDEVTYPE, HRESULT> failures;
  D3DPRESENT_PARAMETERS lastParameters = {};
  HWND lastFocusWindow = nullptr;

 private:
  Log* log;
  IDirect3D9* real;
  // Owns the wrappers until this object is destroyed, so a pointer handed out earlier stays valid
  // after its inner device has been released.
  std::vector<std::unique_ptr<WatchedDevice>> devices;
};

// Logs its device steps; RestoreVideoObjects makes a default-pool buffer, which the real
// device's Reset refuses while it lives, so a reset before InvalidateVideoObjects fails.
class StepLoggingApp : public AppFramework {
 public:
  explicit StepLoggingApp(Log* log) : log(log) {}

  HRESULT CreateDeviceObjects() override { return Step("CreateDeviceObjects", createFailure); }
  HRESULT RestoreVideoObjects() override {
    // A scripted failure returns before the buffer is made, so nothing is left in the default pool
    // by a failed restore.
    if (FAILED(restoreFailure)) return Step("RestoreVideoObjects", restoreFailure);
    // The check keeps a repeated restore from overwriting, and so leaking, a buffer that is still
    // held.
    if (videoBuffer == nullptr)
      device->CreateVertexBuffer(64, D3DUSAGE_WRITEONLY, 0, D3DPOOL_DEFAULT, &videoBuffer, nullptr);
    return Step("RestoreVideoObjects", S_OK);
  }
  // Clearing the pointer makes a repeated call harmless, as when a failed restore is undone and
  // the device is released later.
  HRESULT InvalidateVideoObjects() override {
    if (videoBuffer != nullptr) videoBuffer->Release();
    videoBuffer = nullptr;
    return Step("InvalidateVideoObjects", S_OK);
  }
  HRESULT DestroyDeviceObjects() override { return Step("DestroyDeviceObjects", S_OK); }
  // Logs the request and then lets the framework do its own pausing, so the log and `pauseCount`
  // can be checked side by side.
  void SetPaused(bool pause) override {
    log->push_back(pause ? "SetPaused(true)" : "SetPaused(false)");
    AppFramework::SetPaused(pause);
  }

  // Results for the next calls of the two creating steps. Tests may change them at any moment,
  // even from inside the message box observer.
  HRESULT createFailure = S_OK;
  HRESULT restoreFailure = S_OK;

 private:
  HRESULT Step(const char* name, HRESULT result) {
    log->push_back(name);
    return result;
  }

  Log* log;
  IDirect3DVertexBuffer9* videoBuffer = nullptr;
};

// Holds one framework, its scripted Direct3D and the log both write to. Tests edit `installation`
// first, then call StartUp or StartWithDevice. The member order matters: members are destroyed in
// reverse, so `app` goes before the `direct3d` it points to, and both go before `log`.
class DeviceLifecycleTest : public testing::Test {
 protected:
  DeviceLifecycleTest() {
    setenv("PLATFORM_HEADLESS", "1", 1);
    // The last argument 0 keeps a thread count already set in the environment, whereas the
    // headless setting above is forced.
    setenv("LP_NUM_THREADS", "2", 0);
    // The headless display's one mode, so that fullscreen devices can really be made.
    const D3DDISPLAYMODE desktop = test_doubles::Mode(1024, 768, 0, D3DFMT_X8R8G8B8);
    installation.adapters = {{.description = "Scripted adapter",
                              .modes = {desktop},
                              .desktop = desktop,
                              .caps = {{D3DDEVTYPE_HAL, test_doubles::Caps(D3DDEVCAPS_HWTRANSFORMANDLIGHT | D3DDEVCAPS_PUREDEVICE)},
                                       {D3DDEVTYPE_REF, test_doubles::Caps(0)}}}};
  }

  ~DeviceLifecycleTest() override {
    // The observer goes first because it may capture locals of a test body that has already ended.
    // The device is then released while its window still exists, and the window is destroyed only
    // if no fatal notice has closed it.
    platform::testing::SetMessageBoxObserver({});
    if (app != nullptr) app->ReleaseDevice();
    if (app != nullptr && app->mainWindow != nullptr) DestroyWindow(app->mainWindow);
    platform::testing::SetMessageBoxObserver({});
  }

  // The state start-up leaves just before InitializeDevice.
  void StartUp() {
    // These two live outside `app`, so a new framework object does not reset them. Without this, a
    // fatal notice in one test would carry over into the next.
    fatalNoticeShown = false;
    pauseCount = 0;
    // The installation is copied here, so later edits to it have no effect on this run. Scripted
    // failures, in contrast, are read at each call and can be set afterwards.
    direct3d = std::make_unique<DeviceMakingDirect3D>(installation, &log);
    app = std::make_unique<StepLoggingApp>(&log);
    app->direct3d = direct3d.get();
    app->enumerator.SetDirect3D(direct3d.get());
    ASSERT_EQ(app->enumerator.Enumerate(), S_OK);
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = FrameworkWndProc;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = "device lifecycle test";
    // Registering the name again in the same process fails, and the class from the first call is
    // then used, so the result is not checked.
    RegisterClassA(&windowClass);
    app->windowStyle = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    app->mainWindow = CreateWindowExA(0, "device lifecycle test", "device lifecycle test", app->windowStyle, 10, 20,
                                      300, 200, nullptr, LoadMenuA(nullptr, MAKEINTRESOURCEA(141)), nullptr, nullptr);
    ASSERT_NE(app->mainWindow, nullptr);
    app->focusWindow = app->mainWindow;
    // Read back because window creation can add style bits, such as WS_CLIPSIBLINGS, that were not
    // asked for.
    app->windowStyle = static_cast<DWORD>(GetWindowLongA(app->mainWindow, GWL_STYLE));
    GetWindowRect(app->mainWindow, &app->windowRect);
    GetClientRect(app->mainWindow, &app->clientRect);
    ASSERT_EQ(app->ChooseInitialSettings(), S_OK);
    // Records the box and answers IDOK at once, so the test can check the text and type
    // afterwards.
    platform::testing::SetMessageBoxObserver([this](const platform::testing::MessageBoxSeen& box) {
      boxes.push_back(box);
      return IDOK;
    });
    // Drops the calls made during enumeration, so CallsTo reports only what the test itself
    // causes.
    direct3d->ClearCalls();
  }

  void StartWithDevice() {
    StartUp();
    ASSERT_EQ(app->InitializeDevice(), S_OK);
    // Removes the entries of the first creation, so that expected logs begin with the step under
    // test.
    log.clear();
  }

  LONG Style() const { return GetWindowLongA(app->mainWindow, GWL_STYLE); }

  test_doubles::Installation installation;
  Log log;
  std::unique_ptr<DeviceMakingDirect3D> direct3d;
  std::unique_ptr<StepLoggingApp> app;
  std::vector<platform::testing::MessageBoxSeen> boxes;
};
