#include "face_placement.h"

#include <gtest/gtest.h>

#include "box_rotation.h"

namespace {

D3DXMATRIX Identity() {
  D3DXMATRIX m;
  return *D3DXMatrixIdentity(&m);
}

D3DXVECTOR3 Transform(const D3DXVECTOR3& p, const D3DXMATRIX& m) {
  D3DXVECTOR4 out;
  D3DXVec3Transform(&out, &p, &m);
  return {out.x, out.y, out.z};
}

void ExpectNear(const D3DXVECTOR4& v, float x, float y, float z, float w, const char* what) {
  EXPECT_NEAR(v.x, x, 1e-5f) << what;
  EXPECT_NEAR(v.y, y, 1e-5f) << what;
  EXPECT_NEAR(v.z, z, 1e-5f) << what;
  EXPECT_NEAR(v.w, w, 1e-5f) << what;
}

struct Camera {
  D3DXMATRIX view, projection;
  D3DXVECTOR3 eye{0, 0, -4};
  Camera() {
    const D3DXVECTOR3 at(0, 0, 0), up(0, 1, 0);
    D3DXMatrixLookAtLH(&view, &eye, &at, &up);
    D3DXMatrixPerspectiveFovLH(&projection, 0.78539819f, 750.0f / 450.0f, 1.0f, 100.0f);
  }
};

// The quad's centre (0, 0, 0) and a point along its +x go to the planes of the table.
TEST(FaceTransform, PutsEachFaceOnItsSideOfTheBox) {
  const struct {
    float cx, cy, cz;  // the face's centre in the box's space
  } expected[kFaceCount] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}};
  for (int face = 0; face < kFaceCount; ++face) {
    const D3DXVECTOR3 centre = Transform({0, 0, 0}, FaceTransform(face));
    EXPECT_NEAR(centre.x, expected[face].cx, 1e-6f) << "face " << face;
    EXPECT_NEAR(centre.y, expected[face].cy, 1e-6f) << "face " << face;
    EXPECT_NEAR(centre.z, expected[face].cz, 1e-6f) << "face " << face;
  }
}

TEST(FaceTransform, TurnsTheQuadAfterMovingIt) {
  // Face 3: translation first, then -90 degrees about Y: the quad's corner (1, 1, 0) lands at
  // (1, 1, 1) in the plane x = +1; turning first would put it at (0, 1, 0).
  const D3DXVECTOR3 corner = Transform({1, 1, 0}, FaceTransform(3));
  EXPECT_NEAR(corner.x, 1, 1e-6f);
  EXPECT_NEAR(corner.y, 1, 1e-6f);
  EXPECT_NEAR(corner.z, 1, 1e-6f);
}

TEST(ComputeFaceParameters, FaceZeroCombinesItsPlacementWorldViewAndProjection) {
  const Camera camera;
  const D3DXMATRIX world = BoxOrientation(0.78539819f, -0.31415927f);
  D3DXMATRIX move, expected;
  D3DXMatrixTranslation(&move, 0, 0, -1);
  D3DXMatrixMultiply(&expected, &move, &world);
  D3DXMatrixMultiply(&expected, &expected, &camera.view);
  D3DXMatrixMultiply(&expected, &expected, &camera.projection);
  const FaceParameters p = ComputeFaceParameters(0, world, camera.view, camera.projection, camera.eye);
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(p.worldViewProjection.m[i / 4][i % 4], expected.m[i / 4][i % 4]) << i;
}

TEST(ComputeFaceParameters, TheEyeLiesOnOppositeSidesOfTheFrontAndBackQuads) {
  const Camera camera;
  const D3DXMATRIX world = Identity();
  ExpectNear(ComputeFaceParameters(0, world, camera.view, camera.projection, camera.eye).eyeInFace, 0, 0, -3, 1,
             "face 0");
  ExpectNear(ComputeFaceParameters(1, world, camera.view, camera.projection, camera.eye).eyeInFace, 0, 0, 5, 1,
             "face 1");
}

TEST(ComputeFaceParameters, TheLightFollowsTheBoxNotTheFace) {
  const Camera camera;
  for (int face = 0; face < kFaceCount; ++face)
    ExpectNear(ComputeFaceParameters(face, Identity(), camera.view, camera.projection, camera.eye).light, 0.7f,
               0.7f, -0.7f, 0.3f, "identity world");
  // A box turned by 90 degrees about Y sees the light turned back by the same angle.
  const D3DXMATRIX turned = BoxOrientation(1.5707964f, 0.0f);
  ExpectNear(ComputeFaceParameters(2, turned, camera.view, camera.projection, camera.eye).light, 0.7f, 0.7f, 0.7f,
             0.3f, "turned world");
}

// At the start orientation faces 0, 3 and 5 face the camera; 1, 2 and 4 lie behind the box's centre.
TEST(ComputeFaceParameters, AtTheStartOrientationThreeFacesAreOnTheCameraSide) {
  const Camera camera;
  const D3DXMATRIX world = BoxOrientation(0.78539819f, -0.31415927f);
  const bool cameraSide[kFaceCount] = {true, false, false, true, false, true};
  for (int face = 0; face < kFaceCount; ++face) {
    D3DXMATRIX faceToWorld;
    const D3DXMATRIX placement = FaceTransform(face);
    D3DXMatrixMultiply(&faceToWorld, &placement, &world);
    const D3DXVECTOR3 centre = Transform({0, 0, 0}, faceToWorld);
    EXPECT_EQ(centre.z < 0, cameraSide[face]) << "face " << face;
    // In the face's own space the eye is on the quad's outside (-z) exactly for those faces.
    const D3DXVECTOR4 eye = ComputeFaceParameters(face, world, camera.view, camera.projection, camera.eye).eyeInFace;
    EXPECT_EQ(eye.z < 0, cameraSide[face]) << "face " << face;
  }
}

}  // namespace
