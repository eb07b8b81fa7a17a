// Registered window classes.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace platform::user {

struct WindowClass {
  std::string name;
  ATOM atom = 0;
  UINT style = 0;
  WNDPROC procedure = nullptr;
  int windowExtraBytes = 0;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  std::string menuName;
};

// By name (case-insensitive) or by atom (MAKEINTATOM); the program's classes first, then the
// system's; null when neither has it.
std::shared_ptr<const WindowClass> FindClass(LPCSTR name);

// The system classes (dialog, controls, menu and list pop-ups), there before the program's
// first instruction: defined in system_classes.cpp.
std::vector<WNDCLASSA> SystemClassDescriptions();

}  // namespace platform::user
