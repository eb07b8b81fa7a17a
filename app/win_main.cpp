// The program's entry: one SceneApp for the life of the process.
#include <windows.h>
#include <commctrl.h>

#include "scene_app.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  SceneApp app;
  InitCommonControls();
  if (FAILED(app.CreateWindowAndDevice(instance))) return 0;
  return app.RunMessageLoop();
}
