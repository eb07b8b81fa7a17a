// A table of objects behind opaque handles (menus, accelerator tables). A handle carries its
// slot's generation, so one that outlives its object is refused instead of reaching another
// object that reused the slot.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::user {

template <typename Object, typename Handle>
class HandleTable {
 public:
  Handle Add(std::unique_ptr<Object> object) {
    size_t index = 0;
    while (index < slots_.size() && slots_[index].object) ++index;
    if (index == slots_.size()) slots_.emplace_back();
    slots_[index].object = std::move(object);
    uintptr_t value = (static_cast<uintptr_t>(slots_[index].generation) << 32) | (index + 1);
    return reinterpret_cast<Handle>(value);
  }

  // The live object of a handle, or null.
  Object* Find(Handle handle) const {
    const Slot* slot = SlotOf(handle);
    return slot ? slot->object.get() : nullptr;
  }

  bool Remove(Handle handle) {
    Slot* slot = const_cast<Slot*>(SlotOf(handle));
    if (!slot) return false;
    slot->object.reset();
    ++slot->generation;
    return true;
  }

 private:
  struct Slot {
    std::unique_ptr<Object> object;
    uint32_t generation = 1;
  };

  const Slot* SlotOf(Handle handle) const {
    auto value = reinterpret_cast<uintptr_t>(handle);
    size_t index = static_cast<size_t>(value & 0xFFFFFFFFu);
    auto generation = static_cast<uint32_t>(value >> 32);
    if (index == 0 || index > slots_.size()) return nullptr;
    const Slot& slot = slots_[index - 1];
    return slot.object && slot.generation == generation ? &slot : nullptr;
  }

  std::vector<Slot> slots_;
};

}  // namespace platform::user
