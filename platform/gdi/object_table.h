// The live-object table behind every GDI handle (HDC, HBITMAP, HBRUSH, HPEN, HFONT, HICON).
// A handle carries a slot index and that slot's generation, so a handle whose object is gone
// is refused instead of dereferenced. One thread, as the program has.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::gdi {

enum class ObjectKind { DeviceContext, Bitmap, Brush, Pen, Font, Icon };

struct GdiObject {
  virtual ~GdiObject() = default;
  virtual ObjectKind Kind() const = 0;
  bool stock = false;  // stock objects ignore DeleteObject
};

class ObjectTable {
 public:
  void* Add(std::unique_ptr<GdiObject> object);
  GdiObject* Find(const void* handle) const;
  // Destroys the object; false for a stale or foreign handle.
  bool Remove(const void* handle);

 private:
  struct Slot {
    std::unique_ptr<GdiObject> object;
    uint32_t generation = 1;
  };
  const Slot* SlotOf(const void* handle) const;

  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
};

ObjectTable& Objects();

// The object behind a handle when it is alive and of type T, else null.
template <class T>
T* Resolve(const void* handle) {
  GdiObject* object = Objects().Find(handle);
  if (object == nullptr || object->Kind() != T::kKind) return nullptr;
  return static_cast<T*>(object);
}

template <class Handle, class T>
Handle AddObject(std::unique_ptr<T> object) {
  return static_cast<Handle>(Objects().Add(std::move(object)));
}

}  // namespace platform::gdi
