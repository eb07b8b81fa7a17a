/*
 * Keeps elements back to back in one byte buffer, whether they are values or pointers. Add calls
 * Grow when the count reaches the capacity, then copies the element into the next slot; Get and
 * Contains read those slots. The destructor frees the buffer alone, so objects behind stored
 * pointers stay with their owner.
 */
#include "grow_array.h"

#include <cstring>
#include <limits>
#include <new>

namespace {

constexpr UINT kFirstCapacity = 16;

}  // namespace

GrowArray::GrowArray(bool holdsPointers, UINT elementSize)
    : holdsPointers(holdsPointers), elementSize(holdsPointers ? sizeof(void*) : elementSize) {}

GrowArray::~GrowArray() { delete[] items; }

HRESULT GrowArray::Add(const void* element) {
  if (elementSize == 0) return E_FAIL;
  if (count == capacity) {
    HRESULT hr = Grow();
    if (FAILED(hr)) return hr;
  }
  // The bytes copied here are those of the pointer variable itself, hence its address.
  if (holdsPointers)
    std::memcpy(Slot(count), &element, sizeof element);
  else
    std::memcpy(Slot(count), element, elementSize);
  ++count;
  return S_OK;
}

// Doubles the storage (16 elements the first time); a size that cannot be represented is
// refused like a failed allocation.
HRESULT GrowArray::Grow() {
  // Tested before doubling, because 2 * capacity would wrap around in a UINT.
  if (capacity > std::numeric_limits<UINT>::max() / 2) return E_OUTOFMEMORY;
  UINT newCapacity = capacity == 0 ? kFirstCapacity : 2 * capacity;
  BYTE* newItems = new (std::nothrow) BYTE[static_cast<SIZE_T>(newCapacity) * elementSize];
  if (newItems == nullptr) return E_OUTOFMEMORY;
  if (count > 0) std::memcpy(newItems, items, static_cast<SIZE_T>(count) * elementSize);
  // Value-mode addresses obtained from Get point into this buffer and dangle from here on.
  delete[] items;
  items = newItems;
  capacity = newCapacity;
  return S_OK;
}

void* GrowArray::Get(UINT index) const {
  if (!holdsPointers) return Slot(index);
  void* stored;
  std::memcpy(&stored, Slot(index), sizeof stored);
  return stored;
}

bool GrowArray::Contains(const void* element) const {
  for (UINT i = 0; i < count; ++i) {
    bool equal = holdsPointers ? Get(i) == element : std::memcmp(Slot(i), element, elementSize) == 0;
    if (equal) return true;
  }
  return false;
}
