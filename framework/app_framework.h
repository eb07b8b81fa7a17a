// The application framework's base class: it owns the window, the Direct3D object and the
// device, the catalogue and the current choice, and the frame cycle. The application derives
// from it and overrides the acceptance test, the eight scene steps and the message handler.
#pragma once

#include <windows.h>
#include <d3d9.h>

#include "device_enumerator.h"
#include "device_settings.h"
#include "error_notice.h"
#include "vertex_processing_type.h"

class AppFramework {
 public:
  // Sets the defaults below, becomes frameworkInstance and starts paused.
  AppFramework();
  AppFramework(const AppFramework&) = delete;
  AppFramework& operator=(const AppFramework&) = delete;

  // Virtual operations, in slot order. The acceptance test and the eight scene steps do
  // nothing and succeed here.
  // Window style and menu for windowed or fullscreen operation; always S_OK.
  virtual HRESULT ApplyWindowStyleForMode();
  virtual void RefreshFrameStats();
  // Success keeps the vertex processing (D3DCREATE_ flags) for the caps and back-buffer format.
  virtual HRESULT AcceptDevice(const D3DCAPS9* caps, DWORD behaviorFlags, D3DFORMAT backBufferFormat);
  virtual HRESULT InitScene();
  virtual HRESULT CreateDeviceObjects();
  virtual HRESULT RestoreVideoObjects();
  virtual HRESULT UpdateFrame();
  virtual HRESULT RenderFrame();
  virtual HRESULT InvalidateVideoObjects();
  virtual HRESULT DestroyDeviceObjects();
  virtual HRESULT ShutdownScene();
  virtual HRESULT CreateWindowAndDevice(HINSTANCE instance);
  virtual int RunMessageLoop();
  virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  virtual void SetPaused(bool pause);
  // Frees the catalogue; the device and the Direct3D object are released when the window closes.
  virtual ~AppFramework() = default;

  // Device settings and the initial choice.
  // S_OK when a windowed or a fullscreen configuration exists, else FW_E_NO_COMPATIBLE_DEVICES.
  HRESULT ChooseInitialSettings();
  // Each fills its half of settings and selects it when it finds a configuration; a search
  // that finds none changes nothing.
  bool PickWindowedConfig(bool requireHal, bool requireRef);
  bool PickFullscreenConfig(bool requireHal, bool requireRef);
  // Fills presentParams from settings, sized by isWindowed.
  void BuildPresentParameters();

  // The device lifecycle. Each runs the application's device steps in pairs and keeps
  // deviceCaps, backBufferDesc, behaviorFlags and deviceStatsText up to date.
  // Creates the device for the current choice; falls back once to a windowed reference device.
  HRESULT InitializeDevice();
  // Resets the device with presentParams around InvalidateVideoObjects and RestoreVideoObjects.
  HRESULT ResetDevice();
  // Runs the owed release steps and releases the device; reports references it leaves behind.
  void ReleaseDevice();
  // Resets the device to a changed client size; reports its own failure.
  HRESULT HandleSizeChange();
  // Switches between windowed and fullscreen operation; reports its own failure.
  HRESULT ToggleFullscreenMode();
  // Runs the settings dialog and, on OK, makes the device of the new choice.
  HRESULT ChangeDeviceFromDialog();

  // One pass of the frame cycle; the message loop's only drawing call.
  HRESULT RenderAndPresent();
  // Shows the notice for `code` (nothing after the first fatal one) and returns `code`.
  HRESULT ShowError(HRESULT code, ErrorNotice kind);

  // Fields, in declaration order.
  DeviceEnumerator enumerator;
  DeviceSettings settings;
  bool isWindowed = true;
  bool isActive = false;
  bool isDeviceLost = false;
  bool isMinimized = false;
  bool isMaximized = false;
  bool suppressSizeChange = false;
  bool objectsCreated = false;
  bool objectsRestored = false;
  bool animating = true;
  bool stepOnce = false;
  D3DPRESENT_PARAMETERS presentParams = {};
  HWND mainWindow = nullptr;
  HWND focusWindow = nullptr;
  HMENU savedMenu = nullptr;
  IDirect3D9* direct3d = nullptr;
  IDirect3DDevice9* device = nullptr;
  D3DCAPS9 deviceCaps = {};
  D3DSURFACE_DESC backBufferDesc = {};
  DWORD behaviorFlags = 0;
  DWORD windowStyle = 0;
  RECT windowRect = {};
  RECT clientRect = {};
  float appTime = 0.0f;
  float elapsedTime = 0.0f;
  float framesPerSecond = 0.0f;
  char deviceStatsText[90] = {};
  char frameStatsText[90] = {};
  const char* windowTitle = "D3D9 Application";
  DWORD initialWidth = 400;
  DWORD initialHeight = 300;
  bool showCursorFullscreen = false;
  bool clipCursorFullscreen = false;
  bool startFullscreen = false;

 private:
  // Steps the device operations share.
  HRESULT SetUpCreatedDevice(DWORD flags);
  HRESULT FallBackToReference(HRESULT failure, D3DDEVTYPE failedType);
  HRESULT RestoreVideoObjectsOrUndo();
  void RefreshBackBufferAndCursor();
  void RestoreWindowBounds();
  void ReturnToWindowed();
  void DrawOneFrameWhileFrozen();
};

// The one framework object; set by its constructor.
extern AppFramework* frameworkInstance;
// The process's pause counter; only zero counts as active.
extern int pauseCount;

// The window procedure of the framework's window class: hands every message to
// frameworkInstance's HandleMessage.
LRESULT CALLBACK FrameworkWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The enumerator's acceptance function: asks frameworkInstance's AcceptDevice with the
// creation flags of `kind` and accepts on a success code.
bool AcceptDeviceCallback(const D3DCAPS9* caps, VertexProcessingType kind, D3DFORMAT backBufferFormat);
