// The catalogue's one container: a growable array of fixed-size values or of pointers.
#pragma once

#include <windows.h>

class GrowArray {
 public:
  // In pointer mode the element size is that of a pointer, whatever is given.
  GrowArray(bool holdsPointers, UINT elementSize);
  ~GrowArray();
  GrowArray(const GrowArray&) = delete;
  GrowArray& operator=(const GrowArray&) = delete;

  // Pointer mode: stores `element` itself. Value mode: copies elementSize bytes from it.
  // E_FAIL for element size 0; E_OUTOFMEMORY leaves the array as it was.
  HRESULT Add(const void* element);

  // Pointer mode: the stored pointer. Value mode: the element's address in the storage.
  // Callers pass an index below Count().
  void* Get(UINT index) const;
  template <class T>
  T* GetAs(UINT index) const {
    return static_cast<T*>(Get(index));
  }

  UINT Count() const { return count; }
  UINT Capacity() const { return capacity; }

  // Forgets the elements and keeps the storage.
  void Clear() { count = 0; }

  // Pointer mode: pointer identity. Value mode: equal bytes.
  bool Contains(const void* element) const;

 private:
  HRESULT Grow();
  BYTE* Slot(UINT index) const { return items + static_cast<SIZE_T>(index) * elementSize; }

  BOOL holdsPointers;
  BYTE* items = nullptr;
  UINT elementSize;
  UINT count = 0;
  UINT capacity = 0;
};
