// Key state in two views: the backend's view (what is down now, what was pressed since the
// last GetAsyncKeyState) and the message view that GetKeyState reads, which is the state as of
// the last input message taken from the queue. Each posted input message carries a snapshot of
// the backend's view, applied when the message is retrieved.
#pragma once

#include <bitset>

namespace platform::user {

struct KeySnapshot {
  std::bitset<256> down;
  std::bitset<256> toggled;
  bool altAlone = false;
};

// Records a key or mouse button in the backend's view; returns whether it was down before.
bool NoteKey(int vk, bool down);
// The backend's view, for building input messages as the input arrives.
bool IsKeyDown(int vk);
KeySnapshot SnapshotKeys();
// Makes a retrieved input message's key state the message view.
void ApplyKeySnapshot(const KeySnapshot& snapshot);
// Message view: Alt held with no other key pressed since it went down (Alt alone opens the menu).
bool AltPressedAlone();

}  // namespace platform::user
