/*
 * Stands in for a device with no real one behind it: a call is logged first and then answered from
 * a queue, a settable value or a constant. All entries go through one pointer, which aims at the
 * caller's log or at the object's own.
 */
#include "recording_device.h"

#include <string>

namespace test_doubles {
namespace {

std::string Pointer(const void* pointer) { return pointer ? "ptr" : "null"; }

}  // namespace

RecordingDevice::RecordingDevice(std::vector<std::string>* sharedLog) : log(sharedLog ? sharedLog : &ownLog) {}

std::vector<std::string> RecordingDevice::CallsTo(std::string_view method) const {
  std::vector<std::string> matching;
  for (const std::string& entry : *log) {
    std::string_view name(entry);
    // Cuts at the first parenthesis or space, so "Present(null, ...)" and "Release -> 0" yield the
    // bare method name; an entry with neither is kept whole.
    name = name.substr(0, name.find_first_of("( "));
    if (name == method) matching.push_back(entry);
  }
  return matching;
}

// The queue is taken by reference because each answer is used up.
HRESULT RecordingDevice::Next(std::deque<HRESULT>& queue, HRESULT fallback) {
  if (queue.empty()) return fallback;
  const HRESULT result = queue.front();
  queue.pop_front();
  return result;
}

HRESULT RecordingDevice::QueryInterface(REFIID, void** object) {
  Record("QueryInterface");
  if (object) *object = nullptr;
  return E_NOINTERFACE;
}

ULONG RecordingDevice::AddRef() {
  Record("AddRef");
  return ++references;
}

ULONG RecordingDevice::Release() {
  // Stops at 0 so that a surplus Release does not wrap the unsigned count; it logs "Release -> 0"
  // again.
  if (references > 0) --references;
  Record("Release -> " + std::to_string(references));
  return references;
}

HRESULT RecordingDevice::TestCooperativeLevel() {
  Record("TestCooperativeLevel");
  return Next(cooperativeLevels, cooperativeLevel);
}

HRESULT RecordingDevice::Present(const RECT* source, const RECT* destination, HWND window, const RGNDATA* dirty) {
  Record("Present(" + Pointer(source) + ", " + Pointer(destination) + ", " + Pointer(window) + ", " +
         Pointer(dirty) + ")");
  return Next(presentResults, presentResult);
}

HRESULT RecordingDevice::Reset(D3DPRESENT_PARAMETERS* parameters) {
  // The format is logged as its enum number, as in "Reset(640x480, format 22)" for
  // D3DFMT_X8R8G8B8.
  Record(parameters ? "Reset(" + std::to_string(parameters->BackBufferWidth) + "x" +
                          std::to_string(parameters->BackBufferHeight) + ", format " +
                          std::to_string(parameters->BackBufferFormat) + ")"
                    : "Reset(null)");
  return Next(resetResults, resetResult);
}

HRESULT RecordingDevice::GetDeviceCaps(D3DCAPS9* out) {
  Record("GetDeviceCaps");
  if (!out) return D3DERR_INVALIDCALL;
  *out = caps;
  return D3D_OK;
}

void RecordingDevice::SetCursorPosition(int x, int y, DWORD flags) {
  Record("SetCursorPosition(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(flags) + ")");
}

BOOL RecordingDevice::ShowCursor(BOOL show) {
  Record("ShowCursor(" + std::to_string(show) + ")");
  return FALSE;
}

}  // namespace test_doubles
