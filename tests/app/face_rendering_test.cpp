// The quad and the effect of media/ on the real device: what a face looks like.
#include <d3dx9.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device_fixture.h"
#include "face_quad.h"

namespace {

const std::string kMedia = RELIEF_MEDIA_DIR;

int Channel(uint32_t pixel, int shift) { return int((pixel >> shift) & 0xFF); }

class FaceRenderingTest : public D3dxDeviceTest {
 protected:
  void SetUp() override {
    D3dxDeviceTest::SetUp();
    ASSERT_EQ(D3DXCreateEffectFromFileA(device, (kMedia + "/hlsl.fx").c_str(), nullptr, nullptr, 0, nullptr, &effect,
                                        nullptr),
              S_OK);
    ASSERT_EQ(quad.Create(device), S_OK);
  }
  void TearDown() override {
    quad.Release();
    for (IDirect3DTexture9* texture : textures_) texture->Release();
    if (effect != nullptr) effect->Release();
    D3dxDeviceTest::TearDown();
  }

  // A 64 × 64 map: `left` in the columns before `split`, `right` from there on.
  IDirect3DTexture9* Map(D3DCOLOR left, D3DCOLOR right, int split = 32) {
    IDirect3DTexture9* texture = NewTexture(64, 1);
    Fill(texture, 0, 64, left, right, split);
    return texture;
  }

  // A 128 × 128 map of `top` whose next smaller level (64 × 64) is `smaller`.
  IDirect3DTexture9* TwoLevelMap(D3DCOLOR top, D3DCOLOR smaller) {
    IDirect3DTexture9* texture = NewTexture(128, 2);
    Fill(texture, 0, 128, top, top, 0);
    Fill(texture, 1, 64, smaller, smaller, 0);
    return texture;
  }

  // Draws the quad filling the target, seen from `eye` in the face's space, with the light
  // straight along the outward normal unless given.
  std::vector<uint32_t> DrawFace(IDirect3DTexture9* depth, IDirect3DTexture9* colour, IDirect3DTexture9* normal,
                                 D3DXVECTOR4 eye, D3DXVECTOR4 light = {0, 0, -1, 0.25f}) {
    D3DXMATRIX fill;
    D3DXMatrixTranslation(&fill, 0, 0, 0.5f);
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    device->BeginScene();
    effect->SetTechnique(effect->GetTechniqueByName("TShader"));
    effect->Begin(nullptr, 0);
    effect->Pass(0);
    effect->SetMatrix(effect->GetParameterByName(nullptr, "mWVP"), &fill);
    effect->SetVector(effect->GetParameterByName(nullptr, "vEyePos"), &eye);
    effect->SetVector(effect->GetParameterByName(nullptr, "vLight"), &light);
    effect->SetTexture("Depth", depth);
    effect->SetTexture("Color", colour);
    effect->SetTexture("Normal", normal);
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    quad.Draw(device);
    effect->End();
    device->EndScene();
    return ReadBack();
  }

  // The first column, left to right along row 32, whose pixel is more blue than red.
  static int FirstBlueColumn(const std::vector<uint32_t>& pixels) {
    for (UINT x = 0; x < kWidth; ++x)
      if (Channel(At(pixels, x, 32), 0) > Channel(At(pixels, x, 32), 16)) return int(x);
    return -1;
  }

  ID3DXEffect* effect = nullptr;
  FaceQuad quad;
  std::vector<IDirect3DTexture9*> textures_;

 private:
  IDirect3DTexture9* NewTexture(UINT side, UINT levels) {
    IDirect3DTexture9* texture = nullptr;
    EXPECT_EQ(device->CreateTexture(side, side, levels, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr),
              D3D_OK);
    textures_.push_back(texture);
    return texture;
  }

  static void Fill(IDirect3DTexture9* texture, UINT level, int side, D3DCOLOR left, D3DCOLOR right, int split) {
    D3DLOCKED_RECT locked;
    EXPECT_EQ(texture->LockRect(level, &locked, nullptr, 0), D3D_OK);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x)
        static_cast<uint32_t*>(locked.pBits)[y * (locked.Pitch / 4) + x] = x < split ? left : right;
    texture->UnlockRect(level);
  }
};

constexpr D3DCOLOR kTop = 0xFF000000;     // depth 0: the quad's own plane
constexpr D3DCOLOR kDeep = 0xFFFFFFFF;    // depth 1: the deepest level
constexpr D3DCOLOR kFlat = 0xFF8080FF;    // normal straight out of the surface
constexpr D3DCOLOR kRed = 0xFFC83214, kBlue = 0xFF1432C8;

TEST_F(FaceRenderingTest, TheEffectDeclaresTheNamesTheSceneSets) {
  for (const char* name : {"mWVP", "vEyePos", "vLight", "Depth", "Color", "Normal"})
    EXPECT_NE(effect->GetParameterByName(nullptr, name), nullptr) << name;
  EXPECT_NE(effect->GetTechniqueByName("TShader"), nullptr);
}

// Flat relief, a light along the normal: colour × (ambient w + full diffuse).
TEST_F(FaceRenderingTest, AFlatFaceShowsItsColourLitByTheNormalMap) {
  IDirect3DTexture9* colour = Map(0xFF806040, 0xFF806040);
  const std::vector<uint32_t> lit = DrawFace(Map(kTop, kTop), colour, Map(kFlat, kFlat), {0, 0, -3, 1});
  const uint32_t centre = At(lit, 32, 32);
  EXPECT_NEAR(Channel(centre, 16), 0x80 * 1.25, 4);
  EXPECT_NEAR(Channel(centre, 8), 0x60 * 1.25, 4);
  EXPECT_NEAR(Channel(centre, 0), 0x40 * 1.25, 4);
  // A normal map leaning away from the light (x = -1) leaves only the ambient part.
  const std::vector<uint32_t> away = DrawFace(Map(kTop, kTop), colour, Map(0xFF008080, 0xFF008080), {0, 0, -3, 1});
  EXPECT_NEAR(Channel(At(away, 32, 32), 16), 0x80 * 0.25, 4);
}

// Seen from the left, a deep surface shows texels further to the right of where the ray
// enters the quad: the red/blue border of the colour map moves left on the screen.
TEST_F(FaceRenderingTest, TheViewRayFindsTheDeepSurfaceBelowTheQuad) {
  IDirect3DTexture9* colour = Map(kRed, kBlue);
  IDirect3DTexture9* normal = Map(kFlat, kFlat);
  const D3DXVECTOR4 fromLeft(-3, 0, -3, 1);
  const int borderAtTop = FirstBlueColumn(DrawFace(Map(kTop, kTop), colour, normal, fromLeft));
  const int borderDeep = FirstBlueColumn(DrawFace(Map(kDeep, kDeep), colour, normal, fromLeft));
  EXPECT_NEAR(borderAtTop, 32, 1);
  // Depth 0.1 in texture units along a ray at 45 degrees: 0.1 × 64 pixels to the left.
  EXPECT_NEAR(borderDeep, 32 - 6, 2);
}

// The search stops at the first crossing: seen from the left, rays entering over the deep left
// half just before the raised right half meet its wall instead of the floor beyond it. The
// colour map turns blue two texels right of the step.
TEST_F(FaceRenderingTest, ARaisedHalfHidesTheFloorBehindItsWall) {
  IDirect3DTexture9* colour = Map(kRed, kBlue, 34);
  IDirect3DTexture9* normal = Map(kFlat, kFlat);
  const D3DXVECTOR4 fromLeft(-3, 0, -3, 1);
  const int borderOpen = FirstBlueColumn(DrawFace(Map(kDeep, kDeep), colour, normal, fromLeft));
  const int borderWalled = FirstBlueColumn(DrawFace(Map(kDeep, kTop), colour, normal, fromLeft));
  EXPECT_NEAR(borderOpen, 34 - 6, 2);
  EXPECT_NEAR(borderWalled, 34, 1);
}

// A view flatter than the search's grazing slope (4: a run of four across the face per unit of
// descent) is traced at that slope: from far to the left (a slope of about 12) the deep surface
// shows texels 0.1 × 4 texture units, 26 pixels, to the right, not 77.
TEST_F(FaceRenderingTest, AFlatterViewIsTracedAtTheGrazingSlope) {
  const D3DXVECTOR4 farLeft(-12, 0, -1, 1);
  const int border = FirstBlueColumn(DrawFace(Map(kDeep, kDeep), Map(kRed, kBlue), Map(kFlat, kFlat), farLeft));
  EXPECT_NEAR(border, 32 - 26, 2);
}

// The search reads the depth map's top level however small the face is drawn: a 128-texel map
// on 64 pixels whose next level is deep still shows the top surface.
TEST_F(FaceRenderingTest, TheSearchReadsTheDepthMapsTopLevel) {
  const D3DXVECTOR4 fromLeft(-3, 0, -3, 1);
  const int border =
      FirstBlueColumn(DrawFace(TwoLevelMap(kTop, kDeep), Map(kRed, kBlue), Map(kFlat, kFlat), fromLeft));
  EXPECT_NEAR(border, 32, 1);
}

// A wall between the point and the light darkens it; the same point without the wall is lit.
TEST_F(FaceRenderingTest, TheReliefShadowsPointsTheLightCannotReach) {
  IDirect3DTexture9* colour = Map(0xFFC8C8C8, 0xFFC8C8C8);
  IDirect3DTexture9* normal = Map(kFlat, kFlat);
  const D3DXVECTOR4 lightFromRight(1, 0, -1, 0.25f);
  const D3DXVECTOR4 straightOn(0, 0, -3, 1);
  const std::vector<uint32_t> open = DrawFace(Map(kDeep, kDeep), colour, normal, straightOn, lightFromRight);
  const std::vector<uint32_t> walled = DrawFace(Map(kDeep, kTop), colour, normal, straightOn, lightFromRight);
  // Just left of the raised right half, the deep floor lies in the wall's shadow.
  EXPECT_LT(Channel(At(walled, 29, 32), 16) + 40, Channel(At(open, 29, 32), 16));
  // Far from the wall the floor is lit as in the open case.
  EXPECT_NEAR(Channel(At(walled, 8, 32), 16), Channel(At(open, 8, 32), 16), 4);
}

TEST_F(FaceRenderingTest, TheGeneratedBitmapsLoadAsFullMipChains) {
  for (const char* kind : {"depth", "color", "normal"})
    for (int face = 0; face < 6; ++face) {
      const std::string path = kMedia + "/" + kind + std::to_string(face) + ".bmp";
      IDirect3DTexture9* texture = nullptr;
      ASSERT_EQ(D3DXCreateTextureFromFileExA(device, path.c_str(), 0, 0, 0, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED,
                                             D3DX_FILTER_LINEAR, D3DX_FILTER_LINEAR, 0, nullptr, nullptr, &texture),
                S_OK)
          << path;
      D3DSURFACE_DESC desc;
      texture->GetLevelDesc(0, &desc);
      EXPECT_EQ(desc.Width, 256u) << path;
      EXPECT_EQ(texture->GetLevelCount(), 9u) << path;
      textures_.push_back(texture);
    }
}

TEST_F(FaceRenderingTest, TheQuadHoldsItsFourVerticesAndSixIndices) {
  EXPECT_EQ(quad.vertexCount, 4u);
  EXPECT_EQ(quad.triangleCount, 2u);
  void* data = nullptr;
  ASSERT_EQ(quad.vertexBuffer->Lock(0, 0, &data, D3DLOCK_READONLY), D3D_OK);
  const FaceVertex* v = static_cast<const FaceVertex*>(data);
  const float expected[4][8] = {{-1, -1, 0, 0, 0, 1, 0, 1}, {1, -1, 0, 0, 0, 1, 1, 1},
                                {-1, 1, 0, 0, 0, 1, 0, 0}, {1, 1, 0, 0, 0, 1, 1, 0}};
  for (int i = 0; i < 4; ++i) {
    const float got[8] = {v[i].x, v[i].y, v[i].z, v[i].nx, v[i].ny, v[i].nz, v[i].u, v[i].v};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(got[k], expected[i][k]) << "vertex " << i << " field " << k;
  }
  quad.vertexBuffer->Unlock();
  ASSERT_EQ(quad.indexBuffer->Lock(0, 0, &data, D3DLOCK_READONLY), D3D_OK);
  const WORD* index = static_cast<const WORD*>(data);
  EXPECT_EQ(std::vector<WORD>(index, index + 6), (std::vector<WORD>{2, 1, 0, 1, 2, 3}));
  quad.indexBuffer->Unlock();
  quad.Release();
  EXPECT_EQ(quad.vertexBuffer, nullptr);
  EXPECT_EQ(quad.indexBuffer, nullptr);
  EXPECT_EQ(quad.vertexCount, 0u);
  EXPECT_EQ(quad.Release(), S_OK);  // twice is harmless
}

}  // namespace
