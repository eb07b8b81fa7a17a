// Scaling, translation and rotation matrices, for row vectors (v x M) in a left-handed space:
// a positive angle turns clockwise looking along the axis toward the origin.
#include <d3dx9math.h>

#include <cmath>

extern "C" {

D3DXMATRIX* WINAPI D3DXMatrixScaling(D3DXMATRIX* pOut, FLOAT sx, FLOAT sy, FLOAT sz) {
  if (!pOut) return nullptr;
  D3DXMatrixIdentity(pOut);
  pOut->_11 = sx;
  pOut->_22 = sy;
  pOut->_33 = sz;
  return pOut;
}

D3DXMATRIX* WINAPI D3DXMatrixTranslation(D3DXMATRIX* pOut, FLOAT x, FLOAT y, FLOAT z) {
  if (!pOut) return nullptr;
  D3DXMatrixIdentity(pOut);
  // With row vectors the offset belongs in the fourth row, where it is multiplied by the vector's
  // w: points with w = 1 move, directions with w = 0 do not.
  pOut->_41 = x;
  pOut->_42 = y;
  pOut->_43 = z;
  return pOut;
}

D3DXMATRIX* WINAPI D3DXMatrixRotationX(D3DXMATRIX* pOut, FLOAT Angle) {
  if (!pOut) return nullptr;
  FLOAT c = std::cos(Angle), s = std::sin(Angle);
  D3DXMatrixIdentity(pOut);
  // A quarter turn takes +y to +z: row 2, the image of the y axis, becomes (0, 0, 1).
  pOut->_22 = c;
  pOut->_23 = s;
  pOut->_32 = -s;
  pOut->_33 = c;
  return pOut;
}

D3DXMATRIX* WINAPI D3DXMatrixRotationY(D3DXMATRIX* pOut, FLOAT Angle) {
  if (!pOut) return nullptr;
  FLOAT c = std::cos(Angle), s = std::sin(Angle);
  D3DXMatrixIdentity(pOut);
  // The sine signs are opposite to those of the X and Z rotations, because the cycle here runs
  // from z to x: a quarter turn takes +z to +x and +x to -z.
  pOut->_11 = c;
  pOut->_13 = -s;
  pOut->_31 = s;
  pOut->_33 = c;
  return pOut;
}

D3DXMATRIX* WINAPI D3DXMatrixRotationZ(D3DXMATRIX* pOut, FLOAT Angle) {
  if (!pOut) return nullptr;
  FLOAT c = std::cos(Angle), s = std::sin(Angle);
  D3DXMatrixIdentity(pOut);
  // A quarter turn takes +x to +y.
  pOut->_11 = c;
  pOut->_12 = s;
  pOut->_21 = -s;
  pOut->_22 = c;
  return pOut;
}

D3DXMATRIX* WINAPI D3DXMatrixRotationAxis(D3DXMATRIX* pOut, const D3DXVECTOR3* pV, FLOAT Angle) {
  if (!pOut || !pV) return nullptr;
  D3DXVECTOR3 v;
  // Makes the result independent of the axis's length. A zero axis stays zero, which leaves only
  // cos(Angle) on the upper diagonal.
  D3DXVec3Normalize(&v, pV);
  FLOAT c = std::cos(Angle), s = std::sin(Angle), t = 1.0f - c;
  D3DXMatrixIdentity(pOut);
  // Check with the axis (0, 0, 1): _11 and _22 become c, _12 is s, _21 is -s and _33 is t + c = 1,
  // the same as D3DXMatrixRotationZ.
  pOut->_11 = t * v.x * v.x + c;
  pOut->_12 = t * v.x * v.y + s * v.z;
  pOut->_13 = t * v.x * v.z - s * v.y;
  pOut->_21 = t * v.x * v.y - s * v.z;
  pOut->_22 = t * v.y * v.y + c;
  pOut->_23 = t * v.y * v.z + s * v.x;
  pOut->_31 = t * v.x * v.z + s * v.y;
  pOut->_32 = t * v.y * v.z - s * v.x;
  pOut->_33 = t * v.z * v.z + c;
  return pOut;
}

// Roll about Z first, then pitch about X, then yaw about Y.
D3DXMATRIX* WINAPI D3DXMatrixRotationYawPitchRoll(D3DXMATRIX* pOut, FLOAT Yaw, FLOAT Pitch, FLOAT Roll) {
  if (!pOut) return nullptr;
  D3DXMATRIX roll, pitch, yaw;
  D3DXMatrixRotationZ(&roll, Roll);
  D3DXMatrixRotationX(&pitch, Pitch);
  D3DXMatrixRotationY(&yaw, Yaw);
  // With row vectors the left factor acts first, so the order of the factors is the order of the
  // turns. The second product reads and writes pOut, which D3DXMatrixMultiply allows.
  D3DXMatrixMultiply(pOut, &roll, &pitch);
  return D3DXMatrixMultiply(pOut, pOut, &yaw);
}

}  // extern "C"
