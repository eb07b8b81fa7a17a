#include "dialog_script.h"

#include <gtest/gtest.h>

#include <string>

#include "window_events.h"

namespace {

constexpr UINT kRunStep = WM_APP + 1;
constexpr char kRunnerClass[] = "Dialog script runner";
// Rounds of waiting for the dialog to open, settle or end before the script gives up.
constexpr int kPatience = 2000;

bool MessagesPending() {
  MSG message;
  return PeekMessageA(&message, nullptr, WM_NULL + 1, WM_PAINT - 1, PM_NOREMOVE) ||
         PeekMessageA(&message, nullptr, WM_PAINT + 1, kRunStep - 1, PM_NOREMOVE);
}

HWND ActiveSettingsDialog() {
  HWND active = GetActiveWindow();
  char caption[64] = {};
  GetWindowTextA(active, caption, sizeof caption);
  return std::string(caption) == "Direct3D Settings" ? active : nullptr;
}

}  // namespace

DialogScript::DialogScript(std::vector<DialogStep> steps) : steps(std::move(steps)) {
  static const bool registered = [] {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = Procedure;
    windowClass.lpszClassName = kRunnerClass;
    return RegisterClassA(&windowClass) != 0;
  }();
  EXPECT_TRUE(registered);
  runner = CreateWindowExA(0, kRunnerClass, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  SetWindowLongPtrA(runner, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  PostMessageA(runner, kRunStep, 0, 0);
}

DialogScript::~DialogScript() {
  EXPECT_EQ(next, steps.size()) << "steps left when the dialog ended";
  DestroyWindow(runner);
}

LRESULT CALLBACK DialogScript::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* script = reinterpret_cast<DialogScript*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (message != kRunStep || script == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  script->RunNextStepWhenSettled();
  return 0;
}

void DialogScript::RunNextStepWhenSettled() {
  if (next == steps.size()) return;
  HWND dialog = ActiveSettingsDialog();
  if (dialog != nullptr && !MessagesPending()) {
    waited = 0;
    steps[next++](dialog);
  } else if (++waited > kPatience) {
    ADD_FAILURE() << "the dialog did not open or settle before step " << next;
    if (dialog != nullptr) EndDialog(dialog, -2);
    return;
  }
  PostMessageA(runner, kRunStep, 0, 0);
}

void PressKey(HWND dialog, int vk) {
  platform::testing::InjectKey(dialog, vk, true);
  platform::testing::InjectKey(dialog, vk, false);
}

void PressOnList(HWND dialog, int listId, int vk) {
  SetFocus(GetDlgItem(dialog, listId));
  PressKey(dialog, vk);
}
