/*
 * Builds a window, a real device and a scene for each test, with a logging device placed between
 * scene and real device. The logging device and the recording effect write to one shared log,
 * which keeps the order of calls across both. The helpers fill the scene's own members by hand and
 * then clear the log, so a test sees only the calls made after its setup. Teardown runs backwards:
 * the scene's objects go first, then the device, whose final count exposes leaks, then Direct3D
 * and the window.
 */
#include "scene_fixture.h"

#include "back_buffer_pixels.h"
#include "headless_device.h"

void SceneTest::SetUp() {
  test_fixtures::UseHeadlessDisplay();
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.lpszClassName = "scene test";
  // The result is ignored: registering the same class again in a later test fails, but the class
  // from the first time stays usable.
  RegisterClassA(&windowClass);
  window = CreateWindowExA(0, "scene test", "scene test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, int(kWidth),
                           int(kHeight), nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  direct3d = Direct3DCreate9(D3D_SDK_VERSION);
  ASSERT_NE(direct3d, nullptr);
  ASSERT_EQ(test_fixtures::CreateWindowedDevice(direct3d, D3DDEVTYPE_HAL, window, kWidth, kHeight, &real, D3DFMT_D16),
            D3D_OK);
  device = std::make_unique<test_doubles::DrawingCallLog>(real, &log);
  app = std::make_unique<SceneApp>();
  app->device = device.get();
  app->mainWindow = window;
  app->backBufferDesc.Width = kWidth;
  app->backBufferDesc.Height = kHeight;
  app->backBufferDesc.Format = D3DFMT_X8R8G8B8;
}

void SceneTest::TearDown() {
  // TearDown also runs when an assertion stopped SetUp early, so each member is checked before
  // use.
  if (app) {
    app->DestroyDeviceObjects();
    app->ShutdownScene();
  }
  if (real) {
    // Release returns the references that remain, so anything still holding the device shows up
    // here as a count above 0.
    EXPECT_EQ(real->Release(), 0u) << "every device object was released";
  }
  if (direct3d) direct3d->Release();
  if (window) DestroyWindow(window);
}

void SceneTest::UseRecordingEffect() {
  effect = std::make_unique<test_doubles::RecordingEffect>(&log);
  // Lets the effect log textures under the names given to the device, instead of addresses that
  // change from run to run.
  effect->nameOf = [this](const void* texture) { return device->NameOf(texture); };
  app->effect = effect.get();
  app->wvpParam = effect->GetParameterByName(nullptr, "mWVP");
  app->eyePosParam = effect->GetParameterByName(nullptr, "vEyePos");
  app->lightParam = effect->GetParameterByName(nullptr, "vLight");
  const D3DVERTEXELEMENT9 elements[] = {
      {0, 0, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_POSITION, 0},
      D3DDECL_END(),
  };
  ASSERT_EQ(device->CreateVertexDeclaration(elements, &app->faceDecl), D3D_OK);
  device->Name(app->faceDecl, "faceDecl");
  log.clear();
}

void SceneTest::MakeFaceTextures() {
  const char* const kinds[3] = {"depth", "color", "normal"};
  for (int face = 0; face < kFaceCount; ++face) {
    IDirect3DTexture9** slots[3] = {&app->depthMaps[face], &app->colorMaps[face], &app->normalMaps[face]};
    for (int kind = 0; kind < 3; ++kind) {
      // Made on the real device and stored straight into the scene's slots, then named through the
      // logging device.
      ASSERT_EQ(real->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, slots[kind], nullptr), D3D_OK);
      device->Name(*slots[kind], kinds[kind] + std::to_string(face));
    }
  }
  log.clear();
}

void SceneTest::MakeQuadAndFont() {
  ASSERT_EQ(app->quad->Create(device.get()), S_OK);
  ASSERT_EQ(app->font->CreateDeviceObjects(device.get()), S_OK);
  ASSERT_EQ(app->font->RestoreVideoObjects(), S_OK);
  log.clear();
}

std::vector<uint32_t> SceneTest::ReadBack() { return test_fixtures::ReadBackBuffer(real, kWidth, kHeight); }

// COM has no call that reads the count, so this adds a reference and returns what Release reports:
// 5 becomes 6, then 5 again.
ULONG SceneTest::DeviceReferences() {
  real->AddRef();
  return real->Release();
}

std::vector<std::string> SceneTest::Slice(const std::string& first, const std::string& end) const {
  std::vector<std::string> slice;
  bool inside = false;
  for (const std::string& call : log) {
    // The end is tested only once inside, and before the entry is added, so the entry that opens
    // the slice cannot also close it. Without a later match the slice runs to the end of the log;
    // without a first match it is empty.
    if (inside && call.starts_with(end)) break;
    inside = inside || call.starts_with(first);
    if (inside) slice.push_back(call);
  }
  return slice;
}
