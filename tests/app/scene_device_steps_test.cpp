// SceneApp's four device steps with the build's media: what each makes and releases, that they
// pair and run again, and what a missing file or a failed creation leaves. D3DX makes effects
// only on the runtime's own device, so the steps that compile hlsl.fx run on it directly.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "scene_fixture.h"

namespace {

namespace fs = std::filesystem;

// "scene_device_objects.cpp(N)" for the line of the source that holds `call`.
std::string SourceLineOf(const std::string& call) {
  // Reads the scene's source when the test runs, so the expected trace position follows edits to
  // that file. The first line that contains `call` counts, so `call` has to be specific enough not
  // to match an earlier line.
  std::ifstream source(RELIEF_SOURCE_DIR "/app/scene_device_objects.cpp");
  std::string line;
  // Numbering starts at 1 as __LINE__ does: a call found on the fortieth line gives
  // "scene_device_objects.cpp(40): ".
  for (int number = 1; std::getline(source, line); ++number) {
    if (line.find(call) != std::string::npos) return "scene_device_objects.cpp(" + std::to_string(number) + "): ";
  }
  // Returned in place of a position, this text is not found in the trace, so the caller's check
  // fails and its message names the call that was searched for.
  return "no line holds " + call;
}

// Each test works in its own temporary copy of the media folder, so it can delete files without
// touching the build's media. The current folder belongs to the whole process, so it has to be put
// back afterwards.
class SceneDeviceStepsTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    startFolder = fs::current_path();
    // mkdtemp writes the generated name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char folder[] = "/tmp/scene_device_steps_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    media = folder;
    fs::copy(RELIEF_MEDIA_DIR, media);
    // The tests that delete a file from the copy rely on the scene finding its media through the
    // current folder.
    fs::current_path(media);
    // Taken once the device exists but before any step has run. Objects made on a device hold
    // references to it, so a later count equal to this one means the steps left nothing alive.
    baseline = DeviceReferences();
  }
  void TearDown() override {
    // Leave the temporary folder before deleting it, so the process does not stay in a folder that
    // is gone.
    fs::current_path(startFolder);
    fs::remove_all(media);
    SceneTest::TearDown();
  }

  // Counts the non-null slots of the three map arrays: 6 faces with 3 maps each give 18 when all
  // are loaded.
  int LoadedTextures() const {
    int loaded = 0;
    for (int face = 0; face < kFaceCount; ++face)
      loaded += (app->depthMaps[face] != nullptr) + (app->colorMaps[face] != nullptr) + (app->normalMaps[face] != nullptr);
    return loaded;
  }
  // Compares whole log entries, unlike Slice, which matches by prefix.
  bool Logged(const std::string& call) const { return std::find(log.begin(), log.end(), call) != log.end(); }
  // Bypasses the logging device, so calls the scene makes on its device afterwards are not logged
  // and failures set on the double have no effect. Call it before the first device step, so that
  // creation already uses the real device.
  void UseRealDevice() { app->device = real; }

  fs::path startFolder;
  fs::path media;
  ULONG baseline = 0;
};

TEST_F(SceneDeviceStepsTest, CreateMakesTheTexturesQuadDeclarationEffectAndHandles) {
  UseRealDevice();
  ASSERT_EQ(app->CreateDeviceObjects(), S_OK);
  EXPECT_EQ(LoadedTextures(), 18);
  EXPECT_NE(app->quad->vertexBuffer, nullptr);
  EXPECT_NE(app->quad->indexBuffer, nullptr);
  EXPECT_NE(app->faceDecl, nullptr);
  ASSERT_NE(app->effect, nullptr);
  EXPECT_NE(app->wvpParam, nullptr);
  EXPECT_NE(app->eyePosParam, nullptr);
  EXPECT_NE(app->lightParam, nullptr);
  // Position (float3 at 0) and texture coordinate (float2 at 24, after the normal), where the
  // quad's 32-byte vertices hold them.
  D3DVERTEXELEMENT9 elements[MAXD3DDECLLENGTH + 1];
  UINT count = 0;
  ASSERT_EQ(app->faceDecl->GetDeclaration(elements, &count), D3D_OK);
  // GetDeclaration counts the end marker too, so two elements give 3.
  ASSERT_EQ(count, 3u);
  // Puts the six fields in a vector, so one comparison covers an element and a mismatch prints all
  // its values.
  const auto Element = [](const D3DVERTEXELEMENT9& e) {
    return std::vector<int>{e.Stream, e.Offset, e.Type, e.Method, e.Usage, e.UsageIndex};
  };
  EXPECT_EQ(Element(elements[0]), (std::vector<int>{0, 0, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_POSITION, 0}));
  EXPECT_EQ(Element(elements[1]), (std::vector<int>{0, 24, D3DDECLTYPE_FLOAT2, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_TEXCOORD, 0}));
  EXPECT_EQ(elements[2].Stream, 0xFF);
  D3DSURFACE_DESC level0;
  ASSERT_EQ(app->colorMaps[2]->GetLevelDesc(0, &level0), D3D_OK);
  EXPECT_EQ(level0.Format, D3DFMT_A8R8G8B8);
  EXPECT_EQ(level0.Pool, D3DPOOL_MANAGED);
  EXPECT_GT(app->colorMaps[2]->GetLevelCount(), 1u) << "a full mipmap chain";
}

TEST_F(SceneDeviceStepsTest, RestoreSetsDepthTestingUnlitStateAndTheCamera) {
  UseRealDevice();
  ASSERT_EQ(app->CreateDeviceObjects(), S_OK);
  // Both states are first set to the opposite of what is expected, so the checks cannot pass on
  // values left by the device's defaults.
  real->SetRenderState(D3DRS_ZENABLE, D3DZB_FALSE);
  real->SetRenderState(D3DRS_LIGHTING, TRUE);
  ASSERT_EQ(app->RestoreVideoObjects(), S_OK);
  DWORD zEnable = 0, lighting = 1;
  real->GetRenderState(D3DRS_ZENABLE, &zEnable);
  real->GetRenderState(D3DRS_LIGHTING, &lighting);
  EXPECT_EQ(zEnable, DWORD(D3DZB_TRUE));
  EXPECT_EQ(lighting, DWORD(FALSE));
  D3DXMATRIX identity;
  D3DXMatrixIdentity(&identity);
  EXPECT_EQ(app->world, identity);
  const D3DXVECTOR3 eye(0, 0, -4), at(0, 0, 0), up(0, 1, 0);
  D3DXMATRIX view;
  D3DXMatrixLookAtLH(&view, &eye, &at, &up);
  EXPECT_EQ(app->view, view);
  // In a perspective matrix _22 / _11 is width over height whatever the field of view, here 750 /
  // 450 = 1.667.
  EXPECT_FLOAT_EQ(app->projection._22 / app->projection._11, 750.0f / 450.0f);
}

TEST_F(SceneDeviceStepsTest, TheStepsPairAndRunAgainOnTheSameDevice) {
  UseRealDevice();
  // The second round shows that the first left nothing behind that stops the steps from running
  // again.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(app->CreateDeviceObjects(), S_OK);
    ASSERT_EQ(app->RestoreVideoObjects(), S_OK);
    EXPECT_EQ(LoadedTextures(), 18);
    EXPECT_EQ(app->RenderFrame(), S_OK);
    // Shows that live objects do raise the count; without this, the equality at the end of the
    // round would prove little.
    EXPECT_GT(DeviceReferences(), baseline);
    ASSERT_EQ(app->InvalidateVideoObjects(), S_OK);
    ASSERT_EQ(app->DestroyDeviceObjects(), S_OK);
    EXPECT_EQ(LoadedTextures(), 0);
    EXPECT_EQ(app->effect, nullptr);
    EXPECT_EQ(app->faceDecl, nullptr);
    EXPECT_EQ(app->quad->vertexBuffer, nullptr);
    EXPECT_EQ(DeviceReferences(), baseline) << "everything made on the device was released";
  }
}

TEST_F(SceneDeviceStepsTest, AResetKeepsTheAnglesAndFollowsTheNewBackBufferSize) {
  // Both helpers clear the log when they finish, so the entries checked below come from the steps
  // under test.
  UseRecordingEffect();
  MakeQuadAndFont();
  app->yaw = 1.5f;
  app->pitch = -0.25f;
  ASSERT_EQ(app->InvalidateVideoObjects(), S_OK);
  EXPECT_TRUE(Logged("OnLostDevice()"));
  // Only the recorded size changes and the real device is not reset: the projection has to follow
  // backBufferDesc, 800 / 600 = 1.3333.
  app->backBufferDesc.Width = 800;
  app->backBufferDesc.Height = 600;
  ASSERT_EQ(app->RestoreVideoObjects(), S_OK);
  EXPECT_TRUE(Logged("OnResetDevice()"));
  EXPECT_FLOAT_EQ(app->projection._22 / app->projection._11, 1.3333334f);
  EXPECT_EQ(app->yaw, 1.5f);
  EXPECT_EQ(app->pitch, -0.25f);
}

TEST_F(SceneDeviceStepsTest, AMissingBitmapLeavesOnlyItsTextureEmpty) {
  UseRealDevice();
  // A missing bitmap is not an error for the step: it still returns S_OK, one of the 18 textures
  // stays null, and the effect is made after it.
  fs::remove(media / "color3.bmp");
  ASSERT_EQ(app->CreateDeviceObjects(), S_OK);
  EXPECT_EQ(app->colorMaps[3], nullptr);
  EXPECT_EQ(LoadedTextures(), 17);
  EXPECT_NE(app->effect, nullptr);
}

TEST_F(SceneDeviceStepsTest, AMissingEffectFileIsTracedAndReturnedAfterTheTexturesAndQuad) {
  fs::remove(media / "hlsl.fx");
  testing::internal::CaptureStderr();
  const HRESULT hr = app->CreateDeviceObjects();
  const std::string trace = testing::internal::GetCapturedStderr();
  // Win32 error 2, file not found, wrapped as an HRESULT.
  EXPECT_EQ(hr, HRESULT(0x80070002));
  // Position and message are searched for separately; the "): " that opens the message ties it to
  // the end of a source position.
  EXPECT_NE(trace.find(SourceLineOf("D3DXCreateEffectFromFileA(")), std::string::npos) << trace;
  EXPECT_NE(trace.find("): CreateEffectFromFile (hr=ERROR_FILE_NOT_FOUND (0x80070002))\n"), std::string::npos) << trace;
  EXPECT_EQ(LoadedTextures(), 18);
  EXPECT_NE(app->quad->vertexBuffer, nullptr);
  EXPECT_EQ(app->effect, nullptr);
  // The failed step leaves the textures and quad in place, so the destroy step must also cope with
  // a half-made scene and bring the count back to the baseline.
  ASSERT_EQ(app->DestroyDeviceObjects(), S_OK);
  EXPECT_EQ(DeviceReferences(), baseline);
}

TEST_F(SceneDeviceStepsTest, AFailedVertexDeclarationIsTracedAndReturnedBeforeTheEffect) {
  // Makes the logging device fail this one call. The scene must therefore stay on that device,
  // without UseRealDevice.
  device->createVertexDeclaration = E_OUTOFMEMORY;
  testing::internal::CaptureStderr();
  const HRESULT hr = app->CreateDeviceObjects();
  const std::string trace = testing::internal::GetCapturedStderr();
  EXPECT_EQ(hr, E_OUTOFMEMORY);
  EXPECT_NE(trace.find(SourceLineOf("CreateVertexDeclaration(kFaceElements")), std::string::npos) << trace;
  EXPECT_NE(trace.find("): CreateVertexDeclaration (hr=E_OUTOFMEMORY (0x8007000e))\n"), std::string::npos) << trace;
  EXPECT_EQ(app->effect, nullptr);
  ASSERT_EQ(app->DestroyDeviceObjects(), S_OK);
  EXPECT_EQ(DeviceReferences(), baseline);
}

}  // namespace
