// DXTraceA: one line to the debugger output, "file(line): message (hr=NAME (0x........))".
#include <dxerr9.h>
#include <windows.h>

#include <cstdio>
#include <string>

extern "C" HRESULT WINAPI DXTraceA(const char* strFile, DWORD dwLine, HRESULT hr, const char* strMsg,
                                   BOOL /*bPopMsgBox: no message box yet, see README.md*/) {
  char numbers[48];
  std::snprintf(numbers, sizeof numbers, "(%lu): ", static_cast<unsigned long>(dwLine));
  char code[16];
  std::snprintf(code, sizeof code, "0x%08x", static_cast<unsigned>(hr));
  std::string line = std::string(strFile ? strFile : "") + numbers + (strMsg ? strMsg : "") + " (hr=" +
                     DXGetErrorString9A(hr) + " (" + code + "))\n";
  OutputDebugStringA(line.c_str());
  return hr;
}
