// The objects of one kind that exist now, so that a pointer handed in from outside is
// recognised before it is used: a foreign or stale pointer is refused instead of followed.
#pragma once

#include <unordered_set>

namespace platform::d3d9 {

template <class T>
class LiveObjects {
 public:
  static void Add(T* object) { Set().insert(object); }
  static void Remove(T* object) { Set().erase(object); }
  // The object if `candidate` is one of ours, else null. Never dereferences `candidate`.
  static T* Find(const void* candidate) {
    for (T* object : Set())
      if (static_cast<const void*>(object) == candidate) return object;
    return nullptr;
  }

 private:
  static std::unordered_set<T*>& Set() {
    static std::unordered_set<T*> objects;
    return objects;
  }
};

}  // namespace platform::d3d9
