// The scene's device objects: the eighteen face textures, the quad, the vertex declaration and
// the effect, with the font's steps alongside.
#include <cstddef>
#include <cstdio>
#include <source_location>

#include <dxerr9.h>

#include "scene_app.h"

namespace {

IDirect3DTexture9* LoadFaceTexture(IDirect3DDevice9* device, const char* kind, int face) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%d.bmp", kind, face);
  IDirect3DTexture9* texture = nullptr;
  if (FAILED(D3DXCreateTextureFromFileExA(device, name, 0, 0, 0, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED,
                                          D3DX_FILTER_LINEAR, D3DX_FILTER_LINEAR, 0, nullptr, nullptr, &texture)))
    return nullptr;
  return texture;
}

// The position and the texture coordinate of the quad's vertices.
const D3DVERTEXELEMENT9 kFaceElements[] = {
    {0, offsetof(FaceVertex, x), D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_POSITION, 0},
    {0, offsetof(FaceVertex, u), D3DDECLTYPE_FLOAT2, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_TEXCOORD, 0},
    D3DDECL_END(),
};

// A failed creation goes to the debugger output with the line where the call is written (the
// caller's line, where its result is handed in) and is handed back.
HRESULT TraceIfFailed(HRESULT hr, const char* call, std::source_location at = std::source_location::current()) {
  return FAILED(hr) ? DXTraceA(at.file_name(), at.line(), hr, call, FALSE) : hr;
}

template <typename Resource>
void ReleaseAndClear(Resource*& resource) {
  if (resource != nullptr) {
    resource->Release();
    resource = nullptr;
  }
}

}  // namespace

void SceneApp::LoadFaceTextures() {
  for (int face = 0; face < kFaceCount; ++face) {
    depthMaps[face] = LoadFaceTexture(device, "depth", face);
    colorMaps[face] = LoadFaceTexture(device, "color", face);
    normalMaps[face] = LoadFaceTexture(device, "normal", face);
  }
}

HRESULT SceneApp::CreateDeviceObjects() {
  LoadFaceTextures();
  quad->Create(device);
  HRESULT hr = TraceIfFailed(device->CreateVertexDeclaration(kFaceElements, &faceDecl), "CreateVertexDeclaration");
  if (FAILED(hr)) return hr;
  hr = TraceIfFailed(D3DXCreateEffectFromFileA(device, "hlsl.fx", nullptr, nullptr, 0, nullptr, &effect, nullptr),
                     "CreateEffectFromFile");
  if (FAILED(hr)) return hr;
  wvpParam = effect->GetParameterByName(nullptr, "mWVP");
  eyePosParam = effect->GetParameterByName(nullptr, "vEyePos");
  lightParam = effect->GetParameterByName(nullptr, "vLight");
  font->CreateDeviceObjects(device);
  return S_OK;
}

HRESULT SceneApp::RestoreVideoObjects() {
  device->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
  device->SetRenderState(D3DRS_LIGHTING, FALSE);
  D3DXMatrixIdentity(&world);
  const D3DXVECTOR3 lookAt(0.0f, 0.0f, 0.0f), up(0.0f, 1.0f, 0.0f);
  D3DXMatrixLookAtLH(&view, &eyePosition, &lookAt, &up);
  // A zero height (a window shrunk to nothing) keeps the projection finite.
  const UINT height = backBufferDesc.Height != 0 ? backBufferDesc.Height : 1;
  const float aspect = float(backBufferDesc.Width) / float(height);
  D3DXMatrixPerspectiveFovLH(&projection, 0.78539819f, aspect, 1.0f, 100.0f);
  if (effect != nullptr) effect->OnResetDevice();
  font->RestoreVideoObjects();
  return S_OK;
}

HRESULT SceneApp::InvalidateVideoObjects() {
  if (effect != nullptr) effect->OnLostDevice();
  if (font != nullptr) font->InvalidateVideoObjects();
  return S_OK;
}

HRESULT SceneApp::DestroyDeviceObjects() {
  if (quad != nullptr) quad->Release();
  for (int face = 0; face < kFaceCount; ++face) {
    ReleaseAndClear(normalMaps[face]);
    ReleaseAndClear(depthMaps[face]);
    ReleaseAndClear(colorMaps[face]);
  }
  ReleaseAndClear(effect);
  ReleaseAndClear(faceDecl);
  if (font != nullptr) font->DestroyDeviceObjects();
  return S_OK;
}
