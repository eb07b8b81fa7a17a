// Start-up: the Direct3D object, the catalogue, the window, the initial choice, the scene and
// the first device, in that order; and the window procedure that leads to HandleMessage.
#include "app_framework.h"
#include "framework_errors.h"
#include "frame_timer.h"

namespace {

constexpr WORD kWindowIcon = 101;
constexpr WORD kWindowMenu = 141;
constexpr char kWindowClass[] = "D3D Window";

void RegisterWindowClass(HINSTANCE instance) {
  WNDCLASSA windowClass = {};
  windowClass.style = 0;
  windowClass.lpfnWndProc = FrameworkWndProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(kWindowIcon));
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = kWindowClass;
  RegisterClassA(&windowClass);  // a second start-up in the same process finds it registered
}

}  // namespace

LRESULT CALLBACK FrameworkWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (frameworkInstance == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  return frameworkInstance->HandleMessage(window, message, wParam, lParam);
}

HRESULT AppFramework::CreateWindowAndDevice(HINSTANCE instance) {
  direct3d = Direct3DCreate9(D3D_SDK_VERSION);
  if (direct3d == nullptr) return ShowError(FW_E_NO_DIRECT3D, ErrorNotice::MustExit);

  // A fatal notice inside the failing step has already closed the window, and with it
  // released the Direct3D object.
  auto failStartUp = [this](HRESULT code) {
    if (direct3d != nullptr) {
      direct3d->Release();
      direct3d = nullptr;
    }
    return ShowError(code, ErrorNotice::MustExit);
  };

  enumerator.SetDirect3D(direct3d);
  enumerator.acceptCallback = AcceptDeviceCallback;
  HRESULT hr = enumerator.Enumerate();
  if (FAILED(hr)) return failStartUp(hr);

  if (mainWindow == nullptr) {
    RegisterWindowClass(instance);
    windowStyle = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    RECT frame = {0, 0, static_cast<LONG>(initialWidth), static_cast<LONG>(initialHeight)};
    AdjustWindowRect(&frame, windowStyle, TRUE);
    mainWindow = CreateWindowExA(0, kWindowClass, windowTitle, windowStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                 frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                 LoadMenuA(instance, MAKEINTRESOURCEA(kWindowMenu)), instance, nullptr);
  }
  if (focusWindow == nullptr) focusWindow = mainWindow;

  windowStyle = static_cast<DWORD>(GetWindowLongA(mainWindow, GWL_STYLE));
  GetWindowRect(mainWindow, &windowRect);
  GetClientRect(mainWindow, &clientRect);

  if (FAILED(hr = ChooseInitialSettings())) return failStartUp(hr);
  FrameTimer(TimerOp::Start);
  if (FAILED(hr = InitScene())) return failStartUp(hr);
  if (FAILED(hr = InitializeDevice())) return failStartUp(hr);

  SetPaused(false);
  return S_OK;
}
