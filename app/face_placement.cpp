/*
 * Places one quad on each side of the box and derives the per-face matrix, eye and light from that
 * placement.
 */
#include "face_placement.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;

}  // namespace

D3DXMATRIX FaceTransform(int face) {
  D3DXMATRIX turn;
  switch (face) {
    case 0: D3DXMatrixRotationY(&turn, 0.0f); break;
    case 1: D3DXMatrixRotationY(&turn, kPi); break;
    // With row vectors, a quarter turn about Y carries the shifted centre (0, 0, -1) to (-1, 0,
    // 0), the left side.
    case 2: D3DXMatrixRotationY(&turn, kHalfPi); break;
    case 3: D3DXMatrixRotationY(&turn, -kHalfPi); break;
    case 4: D3DXMatrixRotationX(&turn, -kHalfPi); break;
    default: D3DXMatrixRotationX(&turn, kHalfPi); break;
  }
  D3DXMATRIX move, placement;
  D3DXMatrixTranslation(&move, 0.0f, 0.0f, -1.0f);
  return *D3DXMatrixMultiply(&placement, &move, &turn);
}

FaceParameters ComputeFaceParameters(int face, const D3DXMATRIX& world, const D3DXMATRIX& view,
                                     const D3DXMATRIX& projection, const D3DXVECTOR3& eyePosition) {
  FaceParameters out;
  const D3DXMATRIX placement = FaceTransform(face);
  D3DXMATRIX faceToWorld, faceToView;
  D3DXMatrixMultiply(&faceToWorld, &placement, &world);
  D3DXMatrixMultiply(&faceToView, &faceToWorld, &view);
  D3DXMatrixMultiply(&out.worldViewProjection, &faceToView, &projection);

  // The inverse overwrites faceToWorld, so this must come after the product above has used it.
  D3DXMatrixInverse(&faceToWorld, nullptr, &faceToWorld);
  D3DXVec3Transform(&out.eyeInFace, &eyePosition, &faceToWorld);

  const D3DXVECTOR4 light(0.7f, 0.7f, -0.7f, 1.0f);
  D3DXMATRIX worldInverse;
  D3DXMatrixInverse(&worldInverse, nullptr, &world);
  D3DXVec4Transform(&out.light, &light, &worldInverse);
  // The transform needs w = 1 for a translation in world to count; only afterwards can the slot
  // take another value.
  out.light.w = 0.3f;
  return out;
}
