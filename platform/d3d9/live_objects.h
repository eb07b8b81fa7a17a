// The objects of one kind that exist now, so that a pointer handed in from outside is
// recognised before it is used: a foreign or stale pointer is refused instead of followed.
#pragma once

#include <unordered_set>

namespace platform::d3d9 {

template <class T>
class LiveObjects {
 public:
  static void Add(T* object) { Set().insert(static_cast<const void*>(object)); }
  static void Remove(T* object) { Set().erase(static_cast<const void*>(object)); }
  // The object if `candidate` is one of ours, else null. Never dereferences `candidate`: the
  // set holds addresses, and only an address found there is turned back into an object.
  static T* Find(const void* candidate) {
    if (!Set().contains(candidate)) return nullptr;
    return static_cast<T*>(const_cast<void*>(candidate));
  }

 private:
  static std::unordered_set<const void*>& Set() {
    static std::unordered_set<const void*> objects;
    return objects;
  }
};

}  // namespace platform::d3d9
