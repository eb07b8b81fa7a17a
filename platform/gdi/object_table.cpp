#include "object_table.h"

namespace platform::gdi {

namespace {
// Handle value: generation in bits 16 to 30, slot index + 1 in the low 16 bits. Handles fit in
// 32 bits (GetClassLongA returns them whole) and are never below 0x10000 (resource ids).
constexpr uint32_t kMaxSlots = 0xFFFF;
constexpr uint32_t kMaxGeneration = 0x7FFF;

uintptr_t Encode(uint32_t index, uint32_t generation) { return (uintptr_t{generation} << 16) | (index + 1); }
}  // namespace

void* ObjectTable::Add(std::unique_ptr<GdiObject> object) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    if (slots_.size() >= kMaxSlots) return nullptr;  // the table is full: creation fails
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  slots_[index].object = std::move(object);
  return reinterpret_cast<void*>(Encode(index, slots_[index].generation));
}

const ObjectTable::Slot* ObjectTable::SlotOf(const void* handle) const {
  const auto value = reinterpret_cast<uintptr_t>(handle);
  const uintptr_t low = value & 0xFFFFu;
  if ((value >> 31) != 0 || low == 0 || low > slots_.size()) return nullptr;
  const Slot& slot = slots_[low - 1];
  if (slot.object == nullptr || slot.generation != (value >> 16)) return nullptr;
  return &slot;
}

GdiObject* ObjectTable::Find(const void* handle) const {
  const Slot* slot = SlotOf(handle);
  return slot != nullptr ? slot->object.get() : nullptr;
}

bool ObjectTable::Remove(const void* handle) {
  const Slot* found = SlotOf(handle);
  if (found == nullptr) return false;
  const auto index = static_cast<uint32_t>(found - slots_.data());
  // Move the object out first: its destructor may touch the table.
  std::unique_ptr<GdiObject> dying = std::move(slots_[index].object);
  slots_[index].generation = slots_[index].generation == kMaxGeneration ? 1 : slots_[index].generation + 1;
  freeSlots_.push_back(index);
  return true;
}

ObjectTable& Objects() {
  static ObjectTable* table = new ObjectTable;  // lives for the whole process
  return *table;
}

}  // namespace platform::gdi
