// Vector lengths, normalisation and vectors through matrices (row vectors: v x M).
#include <d3dx9math.h>

#include <cmath>

extern "C" {

// A null vector has length 0 (the inline dot products answer 0 for it).
FLOAT WINAPI D3DXVec3Length(const D3DXVECTOR3* pV) { return std::sqrt(D3DXVec3LengthSq(pV)); }

FLOAT WINAPI D3DXVec4Length(const D3DXVECTOR4* pV) { return std::sqrt(D3DXVec4Dot(pV, pV)); }

// (3, 4) has length 5 and becomes (0.6, 0.8). A zero vector gives zero instead of a division by 0,
// and so does a NaN length, since it fails the comparison.
D3DXVECTOR2* WINAPI D3DXVec2Normalize(D3DXVECTOR2* pOut, const D3DXVECTOR2* pV) {
  if (!pOut || !pV) return nullptr;
  FLOAT length = std::sqrt(pV->x * pV->x + pV->y * pV->y);
  *pOut = length > 0.0f ? *pV / length : D3DXVECTOR2(0.0f, 0.0f);
  return pOut;
}

D3DXVECTOR3* WINAPI D3DXVec3Normalize(D3DXVECTOR3* pOut, const D3DXVECTOR3* pV) {
  if (!pOut || !pV) return nullptr;
  // The length is known before pOut is written, so a vector can be normalised in place, as the
  // look-at functions do with their z axis.
  FLOAT length = D3DXVec3Length(pV);
  *pOut = length > 0.0f ? *pV / length : D3DXVECTOR3(0.0f, 0.0f, 0.0f);
  return pOut;
}

D3DXVECTOR4* WINAPI D3DXVec4Normalize(D3DXVECTOR4* pOut, const D3DXVECTOR4* pV) {
  if (!pOut || !pV) return nullptr;
  // All four components count, w included; this does not divide by w.
  FLOAT length = D3DXVec4Length(pV);
  *pOut = length > 0.0f ? *pV / length : D3DXVECTOR4(0.0f, 0.0f, 0.0f, 0.0f);
  return pOut;
}

// Each result component is the dot product of the vector with one column of the matrix. All four
// are computed before the assignment, so pOut may be pV.
D3DXVECTOR4* WINAPI D3DXVec4Transform(D3DXVECTOR4* pOut, const D3DXVECTOR4* pV, const D3DXMATRIX* pM) {
  if (!pOut || !pV || !pM) return nullptr;
  const D3DXMATRIX& m = *pM;
  D3DXVECTOR4 v = *pV;
  *pOut = D3DXVECTOR4(v.x * m._11 + v.y * m._21 + v.z * m._31 + v.w * m._41,
                      v.x * m._12 + v.y * m._22 + v.z * m._32 + v.w * m._42,
                      v.x * m._13 + v.y * m._23 + v.z * m._33 + v.w * m._43,
                      v.x * m._14 + v.y * m._24 + v.z * m._34 + v.w * m._44);
  return pOut;
}

D3DXVECTOR4* WINAPI D3DXVec3Transform(D3DXVECTOR4* pOut, const D3DXVECTOR3* pV, const D3DXMATRIX* pM) {
  if (!pOut || !pV) return nullptr;
  // w = 1 makes the fourth row, the translation, count in full. A null pM is caught by
  // D3DXVec4Transform.
  D3DXVECTOR4 point(*pV, 1.0f);
  return D3DXVec4Transform(pOut, &point, pM);
}

// For points through a projection: dividing by w brings the result back to three dimensions, so
// (2, 4, 1, 2) becomes (1, 2, 0.5). For an affine matrix w is 1 and the division changes nothing.
// A w of 0 gives infinities or NaN.
D3DXVECTOR3* WINAPI D3DXVec3TransformCoord(D3DXVECTOR3* pOut, const D3DXVECTOR3* pV, const D3DXMATRIX* pM) {
  D3DXVECTOR4 result;
  // The inner call checks pV and pM, and works on a local, so pOut is written only on success.
  if (!pOut || !D3DXVec3Transform(&result, pV, pM)) return nullptr;
  *pOut = D3DXVECTOR3(result.x / result.w, result.y / result.w, result.z / result.w);
  return pOut;
}

D3DXVECTOR3* WINAPI D3DXVec3TransformNormal(D3DXVECTOR3* pOut, const D3DXVECTOR3* pV, const D3DXMATRIX* pM) {
  if (!pOut || !pV) return nullptr;
  // w = 0 cancels the translation row, so only rotation and scale act. The result is not
  // normalised again: a matrix that scales by 2 doubles its length.
  D3DXVECTOR4 direction(*pV, 0.0f);
  D3DXVECTOR4 result;
  if (!D3DXVec4Transform(&result, &direction, pM)) return nullptr;
  *pOut = D3DXVECTOR3(result.x, result.y, result.z);
  return pOut;
}

}  // extern "C"
