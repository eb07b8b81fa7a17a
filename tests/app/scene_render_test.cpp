// SceneApp::RenderFrame on a recording device: the order of its calls, the values it gives the
// effect, the thumbnails, and the overlay's texts and positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "face_placement.h"
#include "scene_fixture.h"

namespace {

// Sets the app up by hand as a frame would find it, without running its start-up. The tests then
// compare the logged calls as text, with objects shown under the names they were given.
class SceneRenderTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    UseRecordingEffect();
    MakeFaceTextures();
    MakeQuadAndFont();
    // These names are the ones FaceCalls expects in SetStreamSource and SetIndices, so the two
    // must change together.
    device->Name(app->quad->vertexBuffer, "quadVertices");
    device->Name(app->quad->indexBuffer, "quadIndices");
    // OverlayTest expects both texts word for word when it redraws the overlay lines itself.
    std::strcpy(app->deviceStatsText, "HAL (hw vp): test adapter");
    std::strcpy(app->frameStatsText, "12.34 fps (750x450), X8R8G8B8 (D16)");
    app->world = BoxOrientation(app->yaw, app->pitch);
    // Moving the world by +4 along z is the same as an eye at z = -4, which agrees with the eye
    // values the identity-world test expects.
    D3DXMatrixTranslation(&app->view, 0, 0, 4);
    D3DXMatrixPerspectiveFovLH(&app->projection, 0.78539819f, float(kWidth) / float(kHeight), 1.0f, 100.0f);
  }

  // The calls one face must make, in order. FVF 274 is 0x112, a position, a normal and one texture
  // coordinate pair: 12 + 12 + 8 = 32 bytes, the stride given to SetStreamSource. The draw is a
  // triangle list of 2 triangles over 4 vertices.
  static std::vector<std::string> FaceCalls(int face) {
    const std::string i = std::to_string(face);
    return {"SetMatrix(mWVP)",
            "SetVector(vEyePos)",
            "SetVector(vLight)",
            "SetTexture(Depth, depth" + i + ")",
            "SetTexture(Color, color" + i + ")",
            "SetTexture(Normal, normal" + i + ")",
            "SetFVF(274)",
            "SetStreamSource(0, quadVertices, 0, 32)",
            "SetIndices(quadIndices)",
            "DrawIndexedPrimitive(4, 0, 0, 4, 0, 2)"};
  }
};

TEST_F(SceneRenderTest, ClearsThenDrawsTheSixFacesThroughPassZeroThenTheThumbnails) {
  ASSERT_EQ(app->RenderFrame(), S_OK);
  std::vector<std::string> expected = {
      "BeginScene()",
      "Clear(0, null, 3, 67125376, 1, 0)",  // target and depth, 0x04004080
      "GetTechniqueByName(TShader)",
      "SetTechnique(TShader)",
      "Begin(null, 0)",
      "Pass(0)",
      "SetVertexDeclaration(faceDecl)",
  };
  // All the faces go between a single Pass(0) and its End(), so the pass is not begun again for
  // each face.
  for (int face = 0; face < kFaceCount; ++face)
    for (const std::string& call : FaceCalls(face)) expected.push_back(call);
  expected.push_back("End()");
  // Stage 0 shows the texture alone, stage 1 is off; no shaders; 0x104 vertices.
  for (const char* call : {"SetTextureStageState(0, 1, 2)", "SetTextureStageState(0, 2, 2)",
                           "SetTextureStageState(1, 1, 1)", "SetFVF(260)", "SetVertexShader(null)",
                           "SetPixelShader(null)"})
    expected.push_back(call);
  // The thumbnails show the maps of face 0. Each is a fan of 2 triangles whose vertices take 24
  // bytes: four position floats and two texture coordinates.
  for (const char* map : {"depth0", "color0", "normal0"}) {
    expected.push_back(std::string("SetTexture(0, ") + map + ")");
    expected.push_back("DrawPrimitiveUP(6, 2, 24)");
  }
  // The extra one is the closing EndScene. This has to be an ASSERT, because the range built below
  // would run past the end of a shorter log.
  ASSERT_GE(log.size(), expected.size() + 1);
  // Only the start of the log is compared. The calls between the thumbnails and EndScene, where
  // the overlay is drawn, are left open.
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + long(expected.size())), expected);
  EXPECT_EQ(log.back(), "EndScene()");
  EXPECT_EQ(std::count(log.begin(), log.end(), "EndScene()"), 1);
}

TEST_F(SceneRenderTest, GivesEachFaceItsOwnTransformEyeAndLight) {
  ASSERT_EQ(app->RenderFrame(), S_OK);
  const auto& values = effect->Values();
  // The effect records three values per face in the order transform, eye, light, so face f owns
  // entries 3f to 3f + 2. Face 2, for example, has 6, 7 and 8.
  ASSERT_EQ(values.size(), size_t(3 * kFaceCount));
  for (int face = 0; face < kFaceCount; ++face) {
    SCOPED_TRACE(face);
    const FaceParameters expected = ComputeFaceParameters(face, app->world, app->view, app->projection, app->eyePosition);
    const auto& wvp = values[size_t(3 * face)];
    const auto& eye = values[size_t(3 * face + 1)];
    const auto& light = values[size_t(3 * face + 2)];
    EXPECT_EQ(wvp.parameter, "mWVP");
    // Exact equality holds because the expected matrix comes from the same function with the same
    // inputs. The product rebuilt at the end of this test is multiplied out separately and needs a
    // tolerance.
    EXPECT_EQ(wvp.floats, std::vector<float>(&expected.worldViewProjection.m[0][0], &expected.worldViewProjection.m[0][0] + 16));
    EXPECT_EQ(eye.parameter, "vEyePos");
    EXPECT_EQ(eye.floats, (std::vector<float>{expected.eyeInFace.x, expected.eyeInFace.y, expected.eyeInFace.z, expected.eyeInFace.w}));
    EXPECT_EQ(light.parameter, "vLight");
    // The fourth component is checked against a literal 0.3, not against what
    // ComputeFaceParameters returned.
    EXPECT_EQ(light.floats, (std::vector<float>{expected.light.x, expected.light.y, expected.light.z, 0.3f}));
  }
  // Face 0 sits at z = -1 in the box: its transform is that translation followed by the rest.
  D3DXMATRIX translation, expected;
  D3DXMatrixTranslation(&translation, 0, 0, -1);
  // Direct3D multiplies row vectors from the left, so the leftmost matrix acts first: face to box,
  // then world, view and projection.
  D3DXMatrixMultiply(&expected, &translation, &app->world);
  D3DXMatrixMultiply(&expected, &expected, &app->view);
  D3DXMatrixMultiply(&expected, &expected, &app->projection);
  for (int k = 0; k < 16; ++k) EXPECT_NEAR(values[0].floats[size_t(k)], (&expected.m[0][0])[k], 1e-5f) << k;
}

// Worked by hand: from an eye at z = -4, face 0 at z = -1 sees it at -4 - (-1) = -3. Face 1 sees
// it at distance 5 with the opposite sign, which fits a face at z = 1 turned the other way.
TEST_F(SceneRenderTest, WithAnIdentityWorldTheEyeLiesOnOppositeSidesOfFacesZeroAndOne) {
  D3DXMatrixIdentity(&app->world);
  ASSERT_EQ(app->RenderFrame(), S_OK);
  const auto& values = effect->Values();
  ASSERT_EQ(values.size(), size_t(3 * kFaceCount));
  // Entries 1 and 4 are the eye values of faces 0 and 1, from 3 * face + 1.
  const std::vector<float> eye0 = values[1].floats, eye1 = values[4].floats;
  const float expected0[4] = {0, 0, -3, 1}, expected1[4] = {0, 0, 5, 1};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(eye0[size_t(k)], expected0[k], 1e-5f);
    EXPECT_NEAR(eye1[size_t(k)], expected1[k], 1e-5f);
  }
  // Unlike the eye, the light comes out the same for each face here.
  for (int face = 0; face < kFaceCount; ++face)
    EXPECT_EQ(values[size_t(3 * face + 2)].floats, (std::vector<float>{0.7f, 0.7f, -0.7f, 0.3f})) << face;
}

TEST_F(SceneRenderTest, ThumbnailsAreThreeStackedSquaresAtTheTopLeft) {
  ASSERT_EQ(app->RenderFrame(), S_OK);
  const auto& squares = device->UserVertices();
  // At least three, not exactly three: later draws from user memory may add entries, and the
  // thumbnails come first.
  ASSERT_GE(squares.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    // Square k covers y from 128k to 128(k + 1), so k = 1 runs from 128 to 256. The corners go
    // clockwise from the top left, each as x, y, z, rhw, u, v.
    const float top = 128.0f * float(k), bottom = 128.0f * float(k + 1);
    EXPECT_EQ(squares[size_t(k)], (std::vector<float>{0, top, 0, 1, 0, 0, 128, top, 0, 1, 1, 0,  //
                                                      128, bottom, 0, 1, 1, 1, 0, bottom, 0, 1, 0, 1}))
        << k;
  }
}

// A scene that could not begin is not reported as an error: RenderFrame still returns S_OK, and
// neither Clear nor EndScene may follow.
TEST_F(SceneRenderTest, AFailedBeginSceneDrawsNothing) {
  device->beginScene = D3DERR_INVALIDCALL;
  EXPECT_EQ(app->RenderFrame(), S_OK);
  EXPECT_EQ(log, std::vector<std::string>{"BeginScene()"});
}

TEST_F(SceneRenderTest, WithoutAnEffectTheThumbnailsAndOverlayAreStillDrawn) {
  app->effect = nullptr;
  ASSERT_EQ(app->RenderFrame(), S_OK);
  // The slice starts at BeginScene and stops before the first texture stage call, so it proves
  // that nothing of the effect or the faces comes between the clear and the thumbnails.
  EXPECT_EQ(Slice("BeginScene", "SetTextureStageState"),
            (std::vector<std::string>{"BeginScene()", "Clear(0, null, 3, 67125376, 1, 0)"}));
  EXPECT_EQ(std::count(log.begin(), log.end(), "DrawPrimitiveUP(6, 2, 24)"), 3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "SetVertexDeclaration(faceDecl)"), 0);
  EXPECT_EQ(log.back(), "EndScene()");
}

// The two gaps test different paths. Colour map 3 is used by its face alone, while depth map 0 is
// used by face 0 and again by the first thumbnail.
TEST_F(SceneRenderTest, AMissingMapLeavesItsSlotEmpty) {
  // The reference is released before the pointer is cleared; afterwards nothing in the app would
  // lead to it.
  app->colorMaps[3]->Release();
  app->colorMaps[3] = nullptr;
  app->depthMaps[0]->Release();
  app->depthMaps[0] = nullptr;
  ASSERT_EQ(app->RenderFrame(), S_OK);
  EXPECT_EQ(std::count(log.begin(), log.end(), "SetTexture(Color, null)"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "SetTexture(Depth, null)"), 1);
  // The thumbnail of a missing map is still drawn, and null is set explicitly so that stage 0 does
  // not keep an earlier texture.
  EXPECT_EQ(Slice("SetTexture(0, null)", "SetTexture(0, color0)"),
            (std::vector<std::string>{"SetTexture(0, null)", "DrawPrimitiveUP(6, 2, 24)"}));
}

// The overlay: a frame drawn by RenderFrame equals the same frame with the overlay pushed off
// the target plus the three expected lines drawn by the test.
class OverlayTest : public SceneRenderTest {
 protected:
  void SetUp() override {
    SceneRenderTest::SetUp();
    app->effect = nullptr;  // the frame is the clear colour, the thumbnails and the overlay
  }
  // Changes only the height the app believes in, not the size of the real target. The overlay
  // lines sit 20, 40 and 60 above that height, so 100000 puts the first at 99980, far outside the
  // picture.
  std::vector<uint32_t> FrameWithHeight(UINT height) {
    app->backBufferDesc.Height = height;
    EXPECT_EQ(app->RenderFrame(), S_OK);
    return ReadBack();
  }
  std::vector<uint32_t> FrameWithoutOverlayPlus(const std::vector<std::pair<float, const char*>>& lines) {
    // This frame stays in the target, and the second scene draws over it without a clear.
    FrameWithHeight(100000);
    device->BeginScene();
    // The position and the opaque yellow must match what the app uses, since the frames are
    // compared pixel by pixel.
    for (const auto& [y, text] : lines) app->font->DrawString(2.0f, y, 0xFFFFFF00, text, 0);
    device->EndScene();
    return ReadBack();
  }
  // Counts the pixels that differ. Where the sizes differ, the surplus of the longer frame is
  // ignored.
  static int Differences(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int differences = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) differences += a[i] != b[i] ? 1 : 0;
    return differences;
  }
};

TEST_F(OverlayTest, DrawsTheHintTheDeviceAndTheFrameLinesUpwardsFromTheBottom) {
  const std::vector<uint32_t> frame = FrameWithHeight(kHeight);
  const std::vector<uint32_t> expected = FrameWithoutOverlayPlus({{430.0f, "Use arrow keys to rotate object"},
                                                                 {410.0f, "HAL (hw vp): test adapter"},
                                                                 {390.0f, "12.34 fps (750x450), X8R8G8B8 (D16)"}});
  // Guards the equality below: two frames that both lacked the overlay would also be equal, so the
  // text must change more than 500 pixels.
  const std::vector<uint32_t> bare = FrameWithHeight(100000);
  ASSERT_GT(Differences(frame, bare), 500) << "the overlay shows";
  EXPECT_EQ(Differences(frame, expected), 0);
}

TEST_F(OverlayTest, FollowsTheBackBufferHeight) {
  // With a height of 300 the lines move to 300 - 20 = 280, then 260 and 240, though the target
  // itself is unchanged.
  const std::vector<uint32_t> frame = FrameWithHeight(300);
  const std::vector<uint32_t> expected = FrameWithoutOverlayPlus({{280.0f, "Use arrow keys to rotate object"},
                                                                 {260.0f, "HAL (hw vp): test adapter"},
                                                                 {240.0f, "12.34 fps (750x450), X8R8G8B8 (D16)"}});
  EXPECT_EQ(Differences(frame, expected), 0);
  // A control with the hint and the device line exchanged. If it matched as well, the equality
  // above would prove nothing about which text is on which line.
  const std::vector<uint32_t> swapped = FrameWithoutOverlayPlus({{280.0f, "HAL (hw vp): test adapter"},
                                                                {260.0f, "Use arrow keys to rotate object"},
                                                                {240.0f, "12.34 fps (750x450), X8R8G8B8 (D16)"}});
  EXPECT_GT(Differences(frame, swapped), 100) << "the comparison sees the order of the lines";
}

}  // namespace
