// The arrow keys and the box's orientation.
#pragma once

#include <windows.h>
#include <d3dx9.h>

struct ArrowKeys {
  BOOL up;
  BOOL down;
  BOOL left;
  BOOL right;
};

// The arrow keys that are down now; all FALSE while the application is not active.
ArrowKeys ReadArrowKeys(bool active);
// One radian per second for each held key; opposite keys cancel.
void TurnBox(const ArrowKeys& keys, float elapsedSeconds, float& yaw, float& pitch);
// First the turn about Y by yaw, then the turn about X by pitch.
D3DXMATRIX BoxOrientation(float yaw, float pitch);
