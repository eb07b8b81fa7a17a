#include "dialog_script.h"

#include <gtest/gtest.h>

#include <string>

#include "window_events.h"

namespace {

constexpr UINT kNudge = WM_APP + 1;
// Idle spells after the last step before the script gives up on the dialog ending.
constexpr int kPatience = 2000;

DialogScript* runningScript = nullptr;

HWND ActiveSettingsDialog() {
  HWND active = GetActiveWindow();
  char caption[64] = {};
  GetWindowTextA(active, caption, sizeof caption);
  return std::string(caption) == "Direct3D Settings" ? active : nullptr;
}

}  // namespace

DialogScript::DialogScript(HWND owner, std::vector<DialogStep> steps)
    : owner(owner),
      ownerProcedure(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(owner, GWLP_WNDPROC))),
      steps(std::move(steps)) {
  EXPECT_NE(ownerProcedure, nullptr) << "no owner window to watch";
  runningScript = this;
  SetWindowLongPtrA(owner, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(OwnerProcedure));
}

DialogScript::~DialogScript() {
  EXPECT_EQ(next, steps.size()) << "steps left when the dialog ended";
  if (IsWindow(owner)) SetWindowLongPtrA(owner, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ownerProcedure));
  runningScript = nullptr;
}

LRESULT CALLBACK DialogScript::OwnerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogScript* script = runningScript;
  if (message == WM_ENTERIDLE && wParam == MSGF_DIALOGBOX) {
    script->RunNextStepWhenIdle();
    return 0;
  }
  if (message == kNudge) return 0;
  return CallWindowProcA(script->ownerProcedure, window, message, wParam, lParam);
}

// Every message the dialog posted and all injected input has been handled. The nudge makes the
// loop take one more message and go idle again even when a step left nothing to do.
void DialogScript::RunNextStepWhenIdle() {
  HWND dialog = ActiveSettingsDialog();
  if (dialog != nullptr && next < steps.size()) {
    steps[next++](dialog);
  } else if (++waited > kPatience) {
    ADD_FAILURE() << "the dialog did not end after step " << next;
    if (dialog != nullptr) EndDialog(dialog, -2);
    return;
  }
  PostMessageA(owner, kNudge, 0, 0);
}

void PressKey(HWND dialog, int vk) {
  platform::testing::InjectKey(dialog, vk, true);
  platform::testing::InjectKey(dialog, vk, false);
}

void PressOnList(HWND dialog, int listId, int vk) {
  SetFocus(GetDlgItem(dialog, listId));
  PressKey(dialog, vk);
}
