// Registered window classes.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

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

// By name (case-insensitive) or by atom (MAKEINTATOM); null when not registered.
std::shared_ptr<const WindowClass> FindClass(LPCSTR name);

}  // namespace platform::user
