#include "scene_fixture.h"

#include <cstdlib>

void SceneTest::SetUp() {
  setenv("PLATFORM_HEADLESS", "1", 1);
  setenv("LP_NUM_THREADS", "2", 0);
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.lpszClassName = "scene test";
  RegisterClassA(&windowClass);
  window = CreateWindowExA(0, "scene test", "scene test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, int(kWidth),
                           int(kHeight), nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  direct3d = Direct3DCreate9(D3D_SDK_VERSION);
  ASSERT_NE(direct3d, nullptr);
  D3DPRESENT_PARAMETERS p = {};
  p.BackBufferWidth = kWidth;
  p.BackBufferHeight = kHeight;
  p.BackBufferFormat = D3DFMT_X8R8G8B8;
  p.BackBufferCount = 1;
  p.SwapEffect = D3DSWAPEFFECT_DISCARD;
  p.hDeviceWindow = window;
  p.Windowed = TRUE;
  p.EnableAutoDepthStencil = TRUE;
  p.AutoDepthStencilFormat = D3DFMT_D16;
  p.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;
  p.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
  ASSERT_EQ(direct3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &p,
                                   &real),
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
  if (app) {
    app->DestroyDeviceObjects();
    app->ShutdownScene();
  }
  if (real) {
    EXPECT_EQ(real->Release(), 0u) << "every device object was released";
  }
  if (direct3d) direct3d->Release();
  if (window) DestroyWindow(window);
}

void SceneTest::UseRecordingEffect() {
  effect = std::make_unique<test_doubles::RecordingEffect>(&log);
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

std::vector<uint32_t> SceneTest::ReadBack() {
  std::vector<uint32_t> pixels;
  IDirect3DSurface9* surface = nullptr;
  EXPECT_EQ(real->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &surface), D3D_OK);
  if (!surface) return pixels;
  D3DLOCKED_RECT locked;
  EXPECT_EQ(surface->LockRect(&locked, nullptr, D3DLOCK_READONLY), D3D_OK);
  for (UINT y = 0; y < kHeight; ++y)
    for (UINT x = 0; x < kWidth; ++x)
      pixels.push_back(static_cast<const uint32_t*>(locked.pBits)[y * (locked.Pitch / 4) + x] & 0xFFFFFF);
  surface->UnlockRect();
  surface->Release();
  return pixels;
}

ULONG SceneTest::DeviceReferences() {
  real->AddRef();
  return real->Release();
}

std::vector<std::string> SceneTest::Slice(const std::string& first, const std::string& end) const {
  std::vector<std::string> slice;
  bool inside = false;
  for (const std::string& call : log) {
    if (inside && call.starts_with(end)) break;
    inside = inside || call.starts_with(first);
    if (inside) slice.push_back(call);
  }
  return slice;
}
