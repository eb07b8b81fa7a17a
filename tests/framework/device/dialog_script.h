// Drives a modal "Direct3D Settings" dialog from inside its own message loop: each time the
// dialog's queue runs empty (WM_ENTERIDLE to its owner), the next step runs; the last step ends
// the dialog.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

using DialogStep = std::function<void(HWND dialog)>;

class DialogScript {
 public:
  // Watches `owner`, the window the dialog opened next belongs to, until the script ends.
  DialogScript(HWND owner, std::vector<DialogStep> steps);
  ~DialogScript();
  DialogScript(const DialogScript&) = delete;
  DialogScript& operator=(const DialogScript&) = delete;

  size_t StepsRun() const { return next; }

 private:
  static LRESULT CALLBACK OwnerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void RunNextStepWhenIdle();

  HWND owner;
  WNDPROC ownerProcedure;
  std::vector<DialogStep> steps;
  size_t next = 0;
  int waited = 0;
};

// The user's keys in the dialog: on a list (it takes the focus first), or on the dialog.
void PressOnList(HWND dialog, int listId, int vk);
void PressKey(HWND dialog, int vk);
