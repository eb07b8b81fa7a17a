// DirectX error library: names and descriptions of error codes, and the trace to the debugger
// output.
#pragma once

#include <windef.h>

extern "C" {

// The symbolic name of a code ("D3DERR_INVALIDCALL") and a one-line description of it.
const char* WINAPI DXGetErrorString9A(HRESULT hr);
const char* WINAPI DXGetErrorDescription9A(HRESULT hr);

// Writes "file(line): message (hr=NAME (0x........))" to the debugger output, shows a message
// box as well when bPopMsgBox is TRUE, and returns hr.
HRESULT WINAPI DXTraceA(const char* strFile, DWORD dwLine, HRESULT hr, const char* strMsg, BOOL bPopMsgBox);

}  // extern "C"

#define DXGetErrorString9 DXGetErrorString9A
#define DXGetErrorDescription9 DXGetErrorDescription9A
#define DXTrace DXTraceA

// Trace macros: active in debug builds; in other builds they only yield their result.
#if defined(DEBUG) || defined(_DEBUG)
#define DXTRACE_MSG(str) DXTrace(__FILE__, (DWORD)__LINE__, 0, str, FALSE)
#define DXTRACE_ERR(str, hr) DXTrace(__FILE__, (DWORD)__LINE__, hr, str, FALSE)
#define DXTRACE_ERR_MSGBOX(str, hr) DXTrace(__FILE__, (DWORD)__LINE__, hr, str, TRUE)
#else
#define DXTRACE_MSG(str) (0L)
#define DXTRACE_ERR(str, hr) (hr)
#define DXTRACE_ERR_MSGBOX(str, hr) (hr)
#endif
