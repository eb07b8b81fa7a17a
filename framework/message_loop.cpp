// RunMessageLoop: takes messages without blocking while active and draws whenever the queue
// is empty; while paused it waits in GetMessageA and uses no processor time. It never draws
// once WM_QUIT was taken or while there is no device.
#include "app_framework.h"

namespace {

constexpr WORD kAcceleratorTable = 113;
constexpr DWORD kLostDeviceNapMs = 100;

}  // namespace

int AppFramework::RunMessageLoop() {
  HACCEL accelerators = LoadAcceleratorsA(nullptr, MAKEINTRESOURCEA(kAcceleratorTable));
  MSG message = {};
  message.message = WM_NULL;
  PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);

  while (message.message != WM_QUIT) {
    const bool taken = isActive ? PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) != 0
                                : GetMessageA(&message, nullptr, 0, 0) != 0;
    if (taken) {
      const bool translated = accelerators != nullptr && mainWindow != nullptr &&
                              TranslateAcceleratorA(mainWindow, accelerators, &message) != 0;
      if (!translated) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
      }
      continue;
    }
    // GetMessageA took WM_QUIT: the program closed while the loop waited, perhaps through a
    // fatal notice that also resumed it. Nothing is drawn after that, nor without a device.
    if (message.message == WM_QUIT) break;
    if (isDeviceLost) Sleep(kLostDeviceNapMs);
    if (isActive && device != nullptr && FAILED(RenderAndPresent())) SendMessageA(mainWindow, WM_CLOSE, 0, 0);
  }

  if (accelerators != nullptr) DestroyAcceleratorTable(accelerators);
  return static_cast<int>(message.wParam);
}
