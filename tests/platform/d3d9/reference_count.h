// The reference count of a COM object, read without changing it.
#pragma once

#include <windows.h>

// AddRef answers the count with one more; the Release after it gives that one back.
inline ULONG ReferenceCount(IUnknown* object) {
  object->AddRef();
  return object->Release();
}
