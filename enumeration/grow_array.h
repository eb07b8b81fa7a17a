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

// Walks an array as T*: the stored pointers of a pointer-mode array, the element addresses
// of a value-mode one. A null array walks as empty.
//   for (const EnumDevice* device : ElementsOf<EnumDevice>(adapter->devices)) ...
template <class T>
class ElementsOf {
 public:
  explicit ElementsOf(const GrowArray* array) : array(array) {}
  class Iterator {
   public:
    Iterator(const GrowArray* array, UINT index) : array(array), index(index) {}
    T* operator*() const { return array->GetAs<T>(index); }
    Iterator& operator++() {
      ++index;
      return *this;
    }
    bool operator!=(const Iterator& other) const { return index != other.index; }

   private:
    const GrowArray* array;
    UINT index;
  };
  Iterator begin() const { return {array, 0}; }
  Iterator end() const { return {array, array == nullptr ? 0 : array->Count()}; }

 private:
  const GrowArray* array;
};
