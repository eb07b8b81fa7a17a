// Drives a modal "Direct3D Settings" dialog from inside its own message loop: a hidden window
// runs each step once the dialog is active and has handled every message it posted; the last
// step ends the dialog.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

using DialogStep = std::function<void(HWND dialog)>;

class DialogScript {
 public:
  // Queues the first step; the dialog opened next runs them.
  explicit DialogScript(std::vector<DialogStep> steps);
  ~DialogScript();
  DialogScript(const DialogScript&) = delete;
  DialogScript& operator=(const DialogScript&) = delete;

  size_t StepsRun() const { return next; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void RunNextStepWhenSettled();

  std::vector<DialogStep> steps;
  size_t next = 0;
  int waited = 0;
  HWND runner = nullptr;
};

// The user's keys in the dialog: on a list (it takes the focus first), or on the dialog.
void PressOnList(HWND dialog, int listId, int vk);
void PressKey(HWND dialog, int vk);
