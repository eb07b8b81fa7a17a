// Names and descriptions of error codes, looked up in the one table.
#include <dxerr9.h>

#include "error_table.h"

namespace {

struct ErrorEntry {
  HRESULT code;
  const char* name;
  const char* description;
};

// The comma ending each row separates the array's entries; the cast lets codes of other integer
// types fit the braces.
#define DXERR_ENTRY(code, name, description) {static_cast<HRESULT>(code), name, description},
constexpr ErrorEntry kErrors[] = {DXERR_ERROR_TABLE(DXERR_ENTRY)};
#undef DXERR_ENTRY

// A linear search; if two names share a code, the earlier row wins.
const ErrorEntry* Find(HRESULT hr) {
  for (const ErrorEntry& entry : kErrors) {
    if (entry.code == hr) return &entry;
  }
  return nullptr;
}

}  // namespace

extern "C" {

const char* WINAPI DXGetErrorString9A(HRESULT hr) {
  const ErrorEntry* entry = Find(hr);
  // Never null, so DXTraceA can build a string from it directly.
  return entry ? entry->name : "Unknown";
}

const char* WINAPI DXGetErrorDescription9A(HRESULT hr) {
  const ErrorEntry* entry = Find(hr);
  return entry ? entry->description : "n/a";
}

}  // extern "C"
