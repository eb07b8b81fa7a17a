// The handle table: slot index in the low 32 bits, generation above.
#include "windows/window_table.h"

namespace platform::user {
namespace {

// A slot without a window is free for reuse. Windows are held by pointer, so a Window* stays valid
// when the vector grows, while a Slot* or Slot& does not.
struct Slot {
  std::unique_ptr<Window> window;
  uint32_t generation = 1;
};

std::vector<Slot>& Slots() {
  static std::vector<Slot> slots;
  return slots;
}

// The index is stored plus one, so the low half of a handle is not zero: slot 0 in generation 1
// gives 0x100000001.
HWND MakeHandle(size_t index, uint32_t generation) {
  uintptr_t value = (static_cast<uintptr_t>(generation) << 32) | (index + 1);
  return reinterpret_cast<HWND>(value);
}

Slot* SlotOf(HWND handle) {
  auto value = reinterpret_cast<uintptr_t>(handle);
  size_t index = static_cast<size_t>(value & 0xFFFFFFFFu);
  auto generation = static_cast<uint32_t>(value >> 32);
  if (index == 0 || index > Slots().size()) return nullptr;
  Slot& slot = Slots()[index - 1];
  if (!slot.window || slot.generation != generation) return nullptr;
  return &slot;
}

}  // namespace

Window* LookUpWindow(HWND handle) {
  Slot* slot = SlotOf(handle);
  if (!slot) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  return slot->window.get();
}

// Takes ownership of a window that must not be null, and puts it in the lowest free slot.
HWND AddWindow(std::unique_ptr<Window> window) {
  auto& slots = Slots();
  size_t index = 0;
  while (index < slots.size() && slots[index].window) ++index;
  if (index == slots.size()) slots.emplace_back();
  Slot& slot = slots[index];
  window->handle = MakeHandle(index, slot.generation);
  slot.window = std::move(window);
  return slot.window->handle;
}

void RemoveWindow(HWND handle) {
  if (Slot* slot = SlotOf(handle)) {
    slot->window.reset();
    // The next window in this slot gets a different handle, so copies of the old one fail the
    // generation test in SlotOf.
    ++slot->generation;
  }
}

// The handles come in slot order, which reuse can make differ from creation order.
std::vector<HWND> TopLevelWindows() {
  std::vector<HWND> windows;
  for (Slot& slot : Slots()) {
    if (slot.window && IsTopLevel(*slot.window)) windows.push_back(slot.window->handle);
  }
  return windows;
}

}  // namespace platform::user
