/*
 * Loads effect files through D3DX on the headless device and checks what reaches the back buffer,
 * the device states and the debugger output. The relief drawing tests create an effect, begin a
 * scene and a pass, set parameters, draw a shared quad into the left and then the right half, end
 * both, and compare one pixel per half of the frame read back. The fixture keeps the textures and
 * releases them in TearDown, while each test releases its own effect, because the base TearDown
 * checks the device's reference count.
 */
#include <d3dx9.h>

#include <cmath>
#include <fstream>

#include "d3d9_testing.h"
#include "device_fixture.h"
#include "egl_test_context.h"

namespace {

struct FaceVertex {  // the scene's quad: D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1
  float x, y, z, nx, ny, nz, u, v;
};
// Direct3D reads position, normal and texture coordinate in this fixed order, so the code must
// agree with FaceVertex: 3 + 3 + 2 floats, a stride of 32 bytes.
constexpr DWORD kFaceFvf = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1;
// Strip order: bottom left, top left, bottom right, top right. The quad fills clip space from -1
// to 1, with v = 0 along the top edge.
const FaceVertex kQuad[4] = {{-1, -1, 0, 0, 0, 1, 0, 1}, {-1, 1, 0, 0, 0, 1, 0, 0},
                             {1, -1, 0, 0, 0, 1, 1, 1}, {1, 1, 0, 0, 0, 1, 1, 0}};

class EffectDeviceTest : public D3dxDeviceTest {
 protected:
  // Makes a 4x4 texture with one level and every texel set to colour. The fixture owns the
  // reference through textures_, so callers must not release the result.
  IDirect3DTexture9* SolidTexture(D3DCOLOR colour) {
    IDirect3DTexture9* texture = nullptr;
    EXPECT_EQ(device->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), D3D_OK);
    D3DLOCKED_RECT locked;
    EXPECT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
    // Pitch is the row length in bytes and may exceed the 16 bytes of four texels, so rows are
    // stepped by Pitch / 4 and not by 4.
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) static_cast<uint32_t*>(locked.pBits)[y * (locked.Pitch / 4) + x] = colour;
    texture->UnlockRect(0);
    textures_.push_back(texture);
    return texture;
  }

  // The textures go first because they hold references to the device, and the base TearDown
  // expects its Release to reach 0.
  void TearDown() override {
    for (IDirect3DTexture9* texture : textures_) texture->Release();
    D3dxDeviceTest::TearDown();
  }

  // mWVP mapping the quad onto the horizontal band [left, right] of clip space.
  static D3DXMATRIX Placement(float left, float right) {
    // Row vectors apply scale first, then move. For the band [-1, 0] the scale is 0.5 and the
    // shift -0.5, so x = -1 stays at -1 and x = 1 lands on 0. The z shift puts the quad at depth
    // 0.5, between the near and far planes.
    D3DXMATRIX scale, move, result;
    D3DXMatrixScaling(&scale, (right - left) / 2, 1, 1);
    D3DXMatrixTranslation(&move, (right + left) / 2, 0, 0.5f);
    return *D3DXMatrixMultiply(&result, &scale, &move);
  }

  // Uses whatever shaders, states and parameters are current, so a test calls it between Pass and
  // End. The strip makes two triangles from the four vertices.
  void DrawQuad() {
    device->SetFVF(kFaceFvf);
    device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, kQuad, sizeof(FaceVertex));
  }

  // The caller owns the returned effect and must release it before TearDown. A failed load is
  // recorded as a test failure and shows up here as null.
  ID3DXEffect* LoadReliefEffect() {
    ID3DXEffect* effect = nullptr;
    EXPECT_EQ(D3DXCreateEffectFromFileA(device, RELIEF_TEST_DATA "/relief_test.fx", nullptr, nullptr, 0, nullptr,
                                        &effect, nullptr),
              S_OK);
    return effect;
  }

  // The relief effect with flat white maps, a frontal light, inside pass 0 of a begun scene;
  // the caller draws, then calls EndFlatPass.
  ID3DXEffect* BeginFlatPass() {
    ID3DXEffect* effect = LoadReliefEffect();
    // Returns before the scene is begun, so on null the caller must stop and not call EndFlatPass.
    if (!effect) return nullptr;
    effect->SetTexture("Depth", SolidTexture(0xFFFFFFFF));
    effect->SetTexture("Color", SolidTexture(0xFFFFFFFF));
    // With the usual mapping of 0..255 to -1..1, 0x80 is about 0 and 0xFF is 1, which gives the
    // normal (0, 0, 1).
    effect->SetTexture("Normal", SolidTexture(0xFF8080FF));
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    device->BeginScene();
    effect->Begin(nullptr, 0);
    effect->Pass(0);
    D3DXVECTOR4 light(0, 0, 1, 0.75f);
    // Set after Pass(0) on purpose: the draws that follow rely on parameters taking effect inside
    // a running pass.
    effect->SetVector("vLight", &light);
    return effect;
  }

  // Ends the pass before the scene that encloses it. The effect itself stays alive, and the test
  // still has to release it.
  void EndFlatPass(ID3DXEffect* effect) {
    effect->End();
    device->EndScene();
  }

  // A tinted quad through the pass, at a placement.
  void DrawTinted(ID3DXEffect* effect, D3DXMATRIX placement, D3DXVECTOR4 tint) {
    effect->SetMatrix("mWVP", &placement);
    effect->SetVector("tint", &tint);
    DrawQuad();
  }

  std::vector<IDirect3DTexture9*> textures_;
};

int Channel(uint32_t pixel, int shift) { return int((pixel >> shift) & 0xFF); }

// Compares red, green and blue and ignores the top byte. The tolerance of 3 steps absorbs rounding
// in the shader and the render target.
void ExpectColourNear(uint32_t pixel, int r, int g, int b, const char* where) {
  EXPECT_NEAR(Channel(pixel, 16), r, 3) << where;
  EXPECT_NEAR(Channel(pixel, 8), g, 3) << where;
  EXPECT_NEAR(Channel(pixel, 0), b, 3) << where;
}

// Flat maps (depth 1, normal straight out) and a light at 60 degrees to the normal: each pixel
// is the colour times 0.25 ambient + 0.5 diffuse.
TEST_F(EffectDeviceTest, ReliefEffectDrawsALitQuadFromItsSixTextures) {
  ID3DXEffect* effect = LoadReliefEffect();
  ASSERT_NE(effect, nullptr);
  IDirect3DTexture9* depth[2] = {SolidTexture(0xFFFFFFFF), SolidTexture(0xFFFFFFFF)};
  IDirect3DTexture9* colour[2] = {SolidTexture(0xFFC86432), SolidTexture(0xFF3264C8)};
  IDirect3DTexture9* normal[2] = {SolidTexture(0xFF8080FF), SolidTexture(0xFF8080FF)};
  // A null parent asks for a top-level parameter. These handles serve both faces, while the
  // textures below are set by name, so both ways of addressing a parameter are covered.
  D3DXHANDLE wvp = effect->GetParameterByName(nullptr, "mWVP");
  D3DXHANDLE eye = effect->GetParameterByName(nullptr, "vEyePos");
  D3DXHANDLE light = effect->GetParameterByName(nullptr, "vLight");
  ASSERT_NE(wvp, nullptr);
  ASSERT_NE(eye, nullptr);
  ASSERT_NE(light, nullptr);
  ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0), D3D_OK);
  ASSERT_EQ(device->BeginScene(), D3D_OK);
  ASSERT_EQ(effect->SetTechnique(effect->GetTechniqueByName("TShader")), S_OK);
  ASSERT_EQ(effect->Begin(nullptr, 0), S_OK);
  ASSERT_EQ(effect->Pass(0), S_OK);
  // lit has length 2 and a z of 1, so its cosine with the normal (0, 0, 1) is 1/2, the 60 degrees
  // named above.
  D3DXVECTOR4 eyeInFace(0, 0, -3, 1), lit(0, std::sqrt(3.0f), 1, 1);
  // Both faces are drawn in the same pass, so each must pick up its own matrix and textures
  // without another call to Pass.
  for (int face = 0; face < 2; ++face) {
    D3DXMATRIX placement = Placement(face == 0 ? -1.0f : 0.0f, face == 0 ? 0.0f : 1.0f);
    EXPECT_EQ(effect->SetMatrix(wvp, &placement), S_OK);
    EXPECT_EQ(effect->SetVector(eye, &eyeInFace), S_OK);
    EXPECT_EQ(effect->SetVector(light, &lit), S_OK);
    // The parameter names themselves, from storage of our own, serve as handles.
    std::string names[3] = {"Depth", "Color", "Normal"};
    EXPECT_EQ(effect->SetTexture(names[0].c_str(), depth[face]), S_OK);
    EXPECT_EQ(effect->SetTexture(names[1].c_str(), colour[face]), S_OK);
    EXPECT_EQ(effect->SetTexture(names[2].c_str(), normal[face]), S_OK);
    DrawQuad();
  }
  EXPECT_EQ(effect->End(), S_OK);
  ASSERT_EQ(device->EndScene(), D3D_OK);
  std::vector<uint32_t> pixels = ReadBack();
  // Column 16 is the middle of the left half and 48 of the right. 0xC8, 0x64 and 0x32 are 200, 100
  // and 50; times 0.75 they give 150, 75 and 37.5.
  ExpectColourNear(At(pixels, 16, 32), 150, 75, 38, "left face: colour 0");
  ExpectColourNear(At(pixels, 48, 32), 38, 75, 150, "right face: colour 1");
  effect->Release();
}

// Pass is called once, before both draws. If it froze the parameters, the second quad would not
// turn up blue in the right half.
TEST_F(EffectDeviceTest, ParametersSetInsideAPassApplyToTheNextDraw) {
  ID3DXEffect* effect = BeginFlatPass();
  ASSERT_NE(effect, nullptr);
  DrawTinted(effect, Placement(-1, 0), D3DXVECTOR4(1, 0, 0, 1));
  DrawTinted(effect, Placement(0, 1), D3DXVECTOR4(0, 0, 1, 1));
  EndFlatPass(effect);
  std::vector<uint32_t> pixels = ReadBack();
  ExpectColourNear(At(pixels, 16, 32), 255, 0, 0, "left: first draw");
  ExpectColourNear(At(pixels, 48, 32), 0, 0, 255, "right: second draw");
  effect->Release();
}

// Other GL code in the process may make its own context current between two draws; the
// device's draws still land in its back buffer, and the other context's framebuffer stays clear.
TEST_F(EffectDeviceTest, AnEffectDrawAfterAnotherGlContextWasMadeCurrentLandsInTheDevice) {
  ID3DXEffect* effect = BeginFlatPass();
  ASSERT_NE(effect, nullptr);
  DrawTinted(effect, Placement(-1, 0), D3DXVECTOR4(1, 0, 0, 1));
  // Constructed between the two draws so that the device's context is no longer current when the
  // second one is issued.
  EglTestContext other(kWidth, kHeight);  // current from here on
  ASSERT_TRUE(other.ok());
  DrawTinted(effect, Placement(0, 1), D3DXVECTOR4(0, 0, 1, 1));
  EndFlatPass(effect);
  std::vector<uint32_t> pixels = ReadBack();
  ExpectColourNear(At(pixels, 16, 32), 255, 0, 0, "left: before the other context");
  ExpectColourNear(At(pixels, 48, 32), 0, 0, 255, "right: after it");
  // Probes the spot where the second quad would have landed had it been drawn into this
  // framebuffer.
  EXPECT_EQ(other.Pixel(48, 32), 0u) << "the other context's framebuffer";
  effect->Release();
}

// The device starts with values that differ from the pass's own. Reading them inside the pass
// proves they were changed, so matching values after End can only come from a restore.
TEST_F(EffectDeviceTest, EndRestoresTheStatesThePassChanged) {
  ID3DXEffect* effect = LoadReliefEffect();
  ASSERT_NE(effect, nullptr);
  IDirect3DTexture9* before = SolidTexture(0xFF123456);
  device->SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
  device->SetTexture(1, before);
  device->SetSamplerState(1, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
  UINT passes = 0;
  ASSERT_EQ(effect->Begin(&passes, 0), S_OK);
  EXPECT_EQ(passes, 1u);
  ASSERT_EQ(effect->Pass(0), S_OK);
  DWORD value = 0;
  device->GetRenderState(D3DRS_CULLMODE, &value);
  EXPECT_EQ(value, DWORD(D3DCULL_NONE));
  device->GetSamplerState(1, D3DSAMP_MINFILTER, &value);
  EXPECT_EQ(value, DWORD(D3DTEXF_POINT));
  ASSERT_EQ(effect->End(), S_OK);
  device->GetRenderState(D3DRS_CULLMODE, &value);
  EXPECT_EQ(value, DWORD(D3DCULL_CW));
  device->GetSamplerState(1, D3DSAMP_MINFILTER, &value);
  EXPECT_EQ(value, DWORD(D3DTEXF_LINEAR));
  IDirect3DBaseTexture9* bound = nullptr;
  // GetTexture adds a reference to what it returns, hence the Release below. Without it the
  // texture would outlive TearDown and keep the device alive.
  device->GetTexture(1, &bound);
  EXPECT_EQ(bound, before);
  if (bound) bound->Release();
  // Unbinds the texture so that the device no longer refers to it when TearDown releases it.
  device->SetTexture(1, nullptr);
  effect->Release();
}

TEST_F(EffectDeviceTest, CompileErrorsGoToTheDebuggerOutputWithTheirLines) {
  std::string path = TempPath("broken.fx");
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // loaded. missingValue stands on its fifth line, the number expected in the message.
  std::ofstream(path) << "float4x4 m;\n"
                         "float4 VS(float4 p : POSITION) : POSITION { return mul(p, m); }\n"
                         "float4 PS() : COLOR\n"
                         "{\n"
                         "  return missingValue;\n"
                         "}\n"
                         "technique T { pass P { VertexShader = compile vs_2_0 VS(); PixelShader = compile ps_2_0 PS(); } }\n";
  // Starts as a non-null dummy, so the null check below proves that a failed load clears the
  // pointer.
  ID3DXEffect* effect = reinterpret_cast<ID3DXEffect*>(uintptr_t{1});
  testing::internal::CaptureStderr();
  EXPECT_EQ(D3DXCreateEffectFromFileA(device, path.c_str(), nullptr, nullptr, 0, nullptr, &effect, nullptr),
            D3DXERR_INVALIDDATA);
  std::string output = testing::internal::GetCapturedStderr();
  EXPECT_EQ(effect, nullptr);
  EXPECT_NE(output.find(path + "(5): error: 'missingValue' : unknown variable\n"), std::string::npos) << output;
  EXPECT_EQ(D3DXCreateEffectFromFileA(device, TempPath("none.fx").c_str(), nullptr, nullptr, 0, nullptr, &effect,
                                      nullptr),
            HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
}

// The device's caps decide: a pass compiled for a higher shader version than the device reports
// is refused when applied (and by ValidateTechnique); one within them draws.
TEST_F(EffectDeviceTest, APassAboveTheDevicesShaderVersionsIsRefusedWhenApplied) {
  // The first three cases exceed the pixel limit, the vertex limit and both; the fourth sits
  // exactly at the limits, which must be accepted.
  struct Case {
    const char* vertexProfile;
    const char* pixelProfile;
    DWORD reportedVertex, reportedPixel;  // 0, 0: the device's own (3.0)
    HRESULT expected;
  } cases[] = {
      {"vs_2_0", "ps_3_0", D3DVS_VERSION(3, 0), D3DPS_VERSION(2, 0), D3DERR_INVALIDCALL},
      {"vs_3_0", "ps_2_0", D3DVS_VERSION(2, 0), D3DPS_VERSION(3, 0), D3DERR_INVALIDCALL},
      {"vs_3_0", "ps_3_0", D3DVS_VERSION(2, 0), D3DPS_VERSION(2, 0), D3DERR_INVALIDCALL},
      {"vs_2_0", "ps_2_0", D3DVS_VERSION(2, 0), D3DPS_VERSION(2, 0), S_OK},
      {"vs_3_0", "ps_3_0", 0, 0, S_OK},
  };
  for (const Case& c : cases) {
    std::string where = std::string(c.vertexProfile) + "/" + c.pixelProfile;
    std::string path = TempPath("profiles.fx");
    std::ofstream(path) << "float4 VS(float4 p : POSITION) : POSITION { return p; }\n"
                           "float4 PS() : COLOR { return float4(0, 1, 0, 1); }\n"
                           "technique T { pass P { VertexShader = compile " << c.vertexProfile
                        << " VS(); PixelShader = compile " << c.pixelProfile << " PS(); } }\n";
    ID3DXEffect* effect = nullptr;
    // Creation succeeds in every case, even for profiles above the reported versions. The refusal
    // is expected later, from ValidateTechnique and Pass.
    ASSERT_EQ(D3DXCreateEffectFromFileA(device, path.c_str(), nullptr, nullptr, 0, nullptr, &effect, nullptr), S_OK)
        << where;
    ASSERT_TRUE(platform::d3d9::testing::ReportShaderVersions(device, c.reportedVertex, c.reportedPixel));
    EXPECT_EQ(effect->ValidateTechnique(effect->GetTechniqueByName("T")), c.expected) << where;
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    device->BeginScene();
    ASSERT_EQ(effect->Begin(nullptr, 0), S_OK) << where;
    EXPECT_EQ(effect->Pass(0), c.expected) << where;
    // A refused pass leaves no shaders to draw with, but Begin succeeded, so End and EndScene
    // still run in every case.
    if (c.expected == S_OK) DrawQuad();
    effect->End();
    device->EndScene();
    // Puts the device's own versions back so that one case's limits do not carry over.
    platform::d3d9::testing::ReportShaderVersions(device, 0, 0);
    // The vertex shader passes positions through unchanged, so the quad covers the whole frame and
    // its centre must be the shader's pure green.
    if (c.expected == S_OK) ExpectColourNear(At(ReadBack(), 32, 32), 0, 255, 0, where.c_str());
    effect->Release();
  }
}

}  // namespace
