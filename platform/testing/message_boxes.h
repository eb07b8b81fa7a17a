// Test-only: observing message boxes. MessageBoxA reports every box here before showing it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace platform::testing {

struct MessageBoxSeen {
  HWND owner = nullptr;
  std::string text;
  std::string caption;
  UINT type = 0;
};

// Returns 0 to let the box run as usual, or a button id (IDOK, ...) that answers it at once.
using MessageBoxObserver = std::function<int(const MessageBoxSeen&)>;

// An empty observer removes the current one.
void SetMessageBoxObserver(MessageBoxObserver observer);

}  // namespace platform::testing
