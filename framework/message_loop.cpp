// RunMessageLoop: takes messages without blocking while active and draws whenever the queue
// is empty; while paused it waits in GetMessageA and uses no processor time.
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
    if (isDeviceLost) Sleep(kLostDeviceNapMs);
    if (isActive && FAILED(RenderAndPresent())) SendMessageA(mainWindow, WM_CLOSE, 0, 0);
  }

  if (accelerators != nullptr) DestroyAcceleratorTable(accelerators);
  return static_cast<int>(message.wParam);
}
