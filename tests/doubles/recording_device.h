// A Direct3D device that records every call it receives, in order, and answers the calls the
// framework's logic turns on (TestCooperativeLevel, Present, Reset) from a script.
//
//   std::vector<std::string> log;
//   test_doubles::RecordingDevice device(&log);      // or without a log: it keeps its own
//   device.cooperativeLevels = {D3DERR_DEVICELOST, D3DERR_DEVICENOTRESET};
//   ... log == {"TestCooperativeLevel", "Present(null, null, null, null)", "Release -> 0", ...}
//
// Calls are recorded as "Method" or, where the arguments matter, "Method(arg, ...)". A scripted
// queue answers one call per entry; once empty, the fallback value answers. Calls the script
// does not describe fail with D3DERR_INVALIDCALL (0 or nothing where the result is not an
// HRESULT). The test owns the object: the last Release does not delete it.
#pragma once

#include <windows.h>
#include <d3d9.h>

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "unscripted_device.h"

namespace test_doubles {

class RecordingDevice : public UnscriptedDevice {
 public:
  // Records into `log` when given (to interleave with a test's own entries), else its own.
  explicit RecordingDevice(std::vector<std::string>* log = nullptr);
  virtual ~RecordingDevice() = default;

  const std::vector<std::string>& Calls() const { return *log; }
  // The recorded entries of one method, arguments included.
  std::vector<std::string> CallsTo(std::string_view method) const;
  void ClearCalls() { log->clear(); }
  ULONG ReferenceCount() const { return references; }

  std::deque<HRESULT> cooperativeLevels;
  HRESULT cooperativeLevel = D3D_OK;
  std::deque<HRESULT> presentResults;
  HRESULT presentResult = D3D_OK;
  std::deque<HRESULT> resetResults;
  HRESULT resetResult = D3D_OK;
  D3DCAPS9 caps = {};  // what GetDeviceCaps answers

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE TestCooperativeLevel() override;
  HRESULT STDMETHODCALLTYPE Present(const RECT* pSourceRect, const RECT* pDestRect, HWND hDestWindowOverride,
                                    const RGNDATA* pDirtyRegion) override;
  HRESULT STDMETHODCALLTYPE Reset(D3DPRESENT_PARAMETERS* pPresentationParameters) override;
  HRESULT STDMETHODCALLTYPE GetDeviceCaps(D3DCAPS9* pCaps) override;
  void STDMETHODCALLTYPE SetCursorPosition(int X, int Y, DWORD Flags) override;
  BOOL STDMETHODCALLTYPE ShowCursor(BOOL bShow) override;

 private:
  // The calls not answered above record their name only.
  void Unscripted(const char* method) override { Record(method); }
  void Record(std::string entry) { log->push_back(std::move(entry)); }
  static HRESULT Next(std::deque<HRESULT>& queue, HRESULT fallback);

  std::vector<std::string> ownLog;
  std::vector<std::string>* log;
  ULONG references = 1;
};

}  // namespace test_doubles
