// Hands a finished record to its parent's list, or deletes it when it is not usable.
#pragma once

#include <windows.h>

#include "grow_array.h"

// A record that the list cannot take is deleted too, so that nothing leaks and the tree holds
// only complete records.
template <class Record>
HRESULT LinkOrDrop(GrowArray& parentList, Record* record, bool usable) {
  if (!usable) {
    delete record;
    return S_OK;
  }
  HRESULT hr = parentList.Add(record);
  if (FAILED(hr)) delete record;
  return hr;
}
