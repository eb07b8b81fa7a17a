// DXTraceA: one line to the debugger output, "file(line): message (hr=NAME (0x........))", and
// on request the same facts in an error message box.
#include <dxerr9.h>
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string CodeText(HRESULT hr) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%08x", static_cast<unsigned>(hr));
  return std::string(DXGetErrorString9A(hr)) + " (" + code + ")";
}

void ShowTraceBox(const std::string& file, DWORD line, HRESULT hr, const std::string& message) {
  std::string text = "File: " + file + "\nLine: " + std::to_string(line) + "\nError code: " + CodeText(hr) +
                     "\nCalling: " + message;
  MessageBoxA(nullptr, text.c_str(), "Unexpected error encountered", MB_OK | MB_ICONERROR);
}

}  // namespace

extern "C" HRESULT WINAPI DXTraceA(const char* strFile, DWORD dwLine, HRESULT hr, const char* strMsg,
                                   BOOL bPopMsgBox) {
  std::string file = strFile ? strFile : "", message = strMsg ? strMsg : "";
  std::string line = file + "(" + std::to_string(dwLine) + "): " + message + " (hr=" + CodeText(hr) + ")\n";
  OutputDebugStringA(line.c_str());
  if (bPopMsgBox) ShowTraceBox(file, dwLine, hr, message);
  return hr;
}
