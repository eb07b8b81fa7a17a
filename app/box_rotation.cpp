/*
 * Polls the keyboard, adds held keys into two angles that the caller keeps, and builds the
 * rotation matrix from those angles.
 */
#include "box_rotation.h"

namespace {

BOOL IsDown(bool active, int virtualKey) {
  // The mask keeps only the high bit, which says that the key is down at this moment.
  return active && (GetAsyncKeyState(virtualKey) & 0x8000) != 0 ? TRUE : FALSE;
}

}  // namespace

ArrowKeys ReadArrowKeys(bool active) {
  ArrowKeys keys;
  keys.up = IsDown(active, VK_UP);
  keys.down = IsDown(active, VK_DOWN);
  keys.left = IsDown(active, VK_LEFT);
  keys.right = IsDown(active, VK_RIGHT);
  return keys;
}

void TurnBox(const ArrowKeys& keys, float elapsedSeconds, float& yaw, float& pitch) {
  if (keys.left && !keys.right)
    yaw += elapsedSeconds;
  else if (keys.right && !keys.left)
    yaw -= elapsedSeconds;
  if (keys.up && !keys.down)
    pitch += elapsedSeconds;
  else if (keys.down && !keys.up)
    pitch -= elapsedSeconds;
}

D3DXMATRIX BoxOrientation(float yaw, float pitch) {
  D3DXMATRIX aboutY, aboutX, orientation;
  D3DXMatrixRotationY(&aboutY, yaw);
  D3DXMatrixRotationX(&aboutX, pitch);
  // D3DXMatrixMultiply returns its output pointer, so the matrix is copied out before the local
  // one goes.
  return *D3DXMatrixMultiply(&orientation, &aboutY, &aboutX);
}
