// Key state as the backend reported it: what is down now, what was pressed since the last
// GetAsyncKeyState, the toggles.
#pragma once

namespace platform::user {

// Records a key or mouse button; returns whether it was down before.
bool NoteKey(int vk, bool down);
bool IsKeyDown(int vk);
// True while Alt is held with no other key pressed since it went down (Alt alone opens the menu).
bool AltPressedAlone();

}  // namespace platform::user
