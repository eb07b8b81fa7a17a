// View and projection matrices. Left-handed: the camera looks along +z; the projections map
// the near plane to depth 0 and the far plane to depth 1.
#include <d3dx9math.h>

#include <cmath>

namespace {

// Rows: the camera's axes as columns, then the eye moved to the origin.
D3DXMATRIX* ViewFromAxes(D3DXMATRIX* pOut, const D3DXVECTOR3& zaxis, const D3DXVECTOR3& eye,
                         const D3DXVECTOR3& up) {
  D3DXVECTOR3 xaxis, yaxis;
  // Builds x as up x z and y as z x x: z = (0,0,1) with up = (0,1,0) gives x = (1,0,0). Only x is
  // normalised, because up need not be perpendicular to z, while y comes from two perpendicular
  // unit vectors. An up parallel to z makes x, and with it y, zero.
  D3DXVec3Cross(&xaxis, &up, &zaxis);
  D3DXVec3Normalize(&xaxis, &xaxis);
  D3DXVec3Cross(&yaxis, &zaxis, &xaxis);
  *pOut = D3DXMATRIX(xaxis.x, yaxis.x, zaxis.x, 0.0f,
                     xaxis.y, yaxis.y, zaxis.y, 0.0f,
                     xaxis.z, yaxis.z, zaxis.z, 0.0f,
                     -D3DXVec3Dot(&xaxis, &eye), -D3DXVec3Dot(&yaxis, &eye), -D3DXVec3Dot(&zaxis, &eye), 1.0f);
  return pOut;
}

// Shared layout of the projections. With row vectors, depth is z * zScale + zOffset and w is z *
// wFromZ, so 1 or -1 gives a perspective divide by distance. _44 stays 0, and the orthographic
// callers set it to 1 afterwards. The null check here serves the callers too.
D3DXMATRIX* Projection(D3DXMATRIX* pOut, FLOAT xScale, FLOAT yScale, FLOAT zScale, FLOAT zOffset, FLOAT wFromZ) {
  if (!pOut) return nullptr;
  *pOut = D3DXMATRIX(xScale, 0.0f, 0.0f, 0.0f,
                     0.0f, yScale, 0.0f, 0.0f,
                     0.0f, 0.0f, zScale, wFromZ,
                     0.0f, 0.0f, zOffset, 0.0f);
  return pOut;
}

}  // namespace

extern "C" {

D3DXMATRIX* WINAPI D3DXMatrixLookAtLH(D3DXMATRIX* pOut, const D3DXVECTOR3* pEye, const D3DXVECTOR3* pAt,
                                      const D3DXVECTOR3* pUp) {
  if (!pOut || !pEye || !pAt || !pUp) return nullptr;
  D3DXVECTOR3 zaxis = *pAt - *pEye;
  D3DXVec3Normalize(&zaxis, &zaxis);
  return ViewFromAxes(pOut, zaxis, *pEye, *pUp);
}

D3DXMATRIX* WINAPI D3DXMatrixLookAtRH(D3DXMATRIX* pOut, const D3DXVECTOR3* pEye, const D3DXVECTOR3* pAt,
                                      const D3DXVECTOR3* pUp) {
  if (!pOut || !pEye || !pAt || !pUp) return nullptr;
  // Reversed from the left-handed version: z points from the target back to the eye, so what the
  // camera sees has negative z.
  D3DXVECTOR3 zaxis = *pEye - *pAt;
  D3DXVec3Normalize(&zaxis, &zaxis);
  return ViewFromAxes(pOut, zaxis, *pEye, *pUp);
}

D3DXMATRIX* WINAPI D3DXMatrixPerspectiveFovLH(D3DXMATRIX* pOut, FLOAT fovy, FLOAT Aspect, FLOAT zn, FLOAT zf) {
  // The cotangent of half the vertical angle: 90 degrees gives a y scale of 1, and an aspect of 2
  // then gives an x scale of 0.5.
  FLOAT yScale = 1.0f / std::tan(fovy / 2.0f);
  // With zn = 1 and zf = 5 the scale is 1.25 and the offset -1.25: z = 1 gives 0, and z = 5 gives
  // 5 / 5 = 1 after the divide by w.
  return Projection(pOut, yScale / Aspect, yScale, zf / (zf - zn), -zn * zf / (zf - zn), 1.0f);
}

D3DXMATRIX* WINAPI D3DXMatrixPerspectiveFovRH(D3DXMATRIX* pOut, FLOAT fovy, FLOAT Aspect, FLOAT zn, FLOAT zf) {
  FLOAT yScale = 1.0f / std::tan(fovy / 2.0f);
  // Visible z is negative, so w is -z. With zn = 1 and zf = 5 scale and offset are both -1.25: z =
  // -1 gives 0 and z = -5 gives 1.
  return Projection(pOut, yScale / Aspect, yScale, zf / (zn - zf), zn * zf / (zn - zf), -1.0f);
}

// w and h are the view's size at the near plane: there x = w / 2 scales to zn and, divided by w =
// zn, lands on 1.
D3DXMATRIX* WINAPI D3DXMatrixPerspectiveLH(D3DXMATRIX* pOut, FLOAT w, FLOAT h, FLOAT zn, FLOAT zf) {
  return Projection(pOut, 2.0f * zn / w, 2.0f * zn / h, zf / (zf - zn), -zn * zf / (zf - zn), 1.0f);
}

D3DXMATRIX* WINAPI D3DXMatrixOrthoLH(D3DXMATRIX* pOut, FLOAT w, FLOAT h, FLOAT zn, FLOAT zf) {
  if (!Projection(pOut, 2.0f / w, 2.0f / h, 1.0f / (zf - zn), zn / (zn - zf), 0.0f)) return nullptr;
  // With wFromZ 0, this makes w a constant 1, so distance does not change size.
  pOut->_44 = 1.0f;
  return pOut;
}

D3DXMATRIX* WINAPI D3DXMatrixOrthoRH(D3DXMATRIX* pOut, FLOAT w, FLOAT h, FLOAT zn, FLOAT zf) {
  if (!Projection(pOut, 2.0f / w, 2.0f / h, 1.0f / (zn - zf), zn / (zn - zf), 0.0f)) return nullptr;
  pOut->_44 = 1.0f;
  return pOut;
}

D3DXMATRIX* WINAPI D3DXMatrixOrthoOffCenterLH(D3DXMATRIX* pOut, FLOAT l, FLOAT r, FLOAT b, FLOAT t, FLOAT zn,
                                              FLOAT zf) {
  if (!D3DXMatrixOrthoLH(pOut, r - l, t - b, zn, zf)) return nullptr;
  // Moves the centre of the box to 0. For l = 0, r = 800 the offset is -1, so x = 0 maps to -1 and
  // x = 800 to 1. With t = 0, b = 600 the height passed on is negative, which flips y: 0 maps to 1
  // and 600 to -1.
  pOut->_41 = (l + r) / (l - r);
  pOut->_42 = (t + b) / (b - t);
  return pOut;
}

}  // extern "C"
