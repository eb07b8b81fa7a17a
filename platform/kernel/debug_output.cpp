// The debugger output is standard error, so it shows in a terminal and tests can read it.
#include <windows.h>

#include <cstdio>

void WINAPI OutputDebugStringA(LPCSTR lpOutputString) {
  if (!lpOutputString) return;
  std::fputs(lpOutputString, stderr);
  std::fflush(stderr);
}
