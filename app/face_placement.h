// Where each face of the box lies, and the values the effect receives for a face.
#pragma once

#include <d3dx9.h>

constexpr int kFaceCount = 6;

// F = translation (0, 0, -1) × the face's turn: moves the quad to z = -1, then turns it into
// its side of the box.
D3DXMATRIX FaceTransform(int face);

struct FaceParameters {
  D3DXMATRIX worldViewProjection;  // mWVP: F × world × view × projection
  D3DXVECTOR4 eyeInFace;           // vEyePos: the eye carried by the inverse of F × world
  D3DXVECTOR4 light;               // vLight: the light carried by the inverse of world, w = 0.3
};

FaceParameters ComputeFaceParameters(int face, const D3DXMATRIX& world, const D3DXMATRIX& view,
                                     const D3DXMATRIX& projection, const D3DXVECTOR3& eyePosition);
