/*
 * Runs start-up the way an entry function would, counts the framework's leftover Direct3D
 * references and cleans up after each test. The destructor closes the window before it releases
 * the Direct3D object, then gives back the test's own two references. The queue is drained last,
 * so a WM_QUIT left by the close cannot end the next test's loop.
 */
#include "startup_fixture.h"

#include <commctrl.h>

#include "d3d9_testing.h"

StartUpTest::~StartUpTest() {
  platform::d3d9::testing::FailDirect3DCreate9(false);
  if (app.mainWindow != nullptr) SendMessageA(app.mainWindow, WM_CLOSE, 0, 0);
  if (app.direct3d != nullptr) app.direct3d->Release();
  app.direct3d = nullptr;
  if (app.heldDirect3D != nullptr) {
    app.heldDirect3D->Release();
    app.heldDirect3D->Release();
  }
  DrainQueue();
}

int StartUpTest::RunAsEntryFunction(HRESULT* startUp) {
  InitCommonControls();
  *startUp = app.CreateWindowAndDevice(instance);
  if (FAILED(*startUp)) return 0;
  return app.RunMessageLoop();
}

int StartUpTest::FrameworkReferencesToDirect3D() {
  if (app.leakedDevice != nullptr) {
    EXPECT_EQ(app.leakedDevice->Release(), 0u) << "the leaked device reference";
  }
  app.leakedDevice = nullptr;
  IDirect3D9* held = app.heldDirect3D;
  // AddRef returns the new count, of which 3 belong to the test: the two held and this one. A
  // count of 4 means the framework still holds 1.
  const int references = static_cast<int>(held->AddRef()) - 3;
  held->Release();
  held->Release();
  held->Release();
  app.heldDirect3D = nullptr;
  return references;
}

void StartUpTest::DrainQueue() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}
