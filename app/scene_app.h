// The application: a box of six relief-mapped faces turned by the arrow keys, with face 0's
// maps as thumbnails and a text overlay.
#pragma once

#include <windows.h>
#include <d3d9.h>
#include <d3dx9.h>

#include "app_framework.h"
#include "box_rotation.h"
#include "face_placement.h"
#include "face_quad.h"
#include "texture_font.h"

class SceneApp : public AppFramework {
 public:
  SceneApp();

  HRESULT AcceptDevice(const D3DCAPS9* caps, DWORD behaviorFlags, D3DFORMAT backBufferFormat) override;
  HRESULT InitScene() override;
  HRESULT CreateDeviceObjects() override;
  HRESULT RestoreVideoObjects() override;
  HRESULT UpdateFrame() override;
  HRESULT RenderFrame() override;
  HRESULT InvalidateVideoObjects() override;
  HRESULT DestroyDeviceObjects() override;
  HRESULT ShutdownScene() override;
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
  // Frees the quad and the font when no window closed (a start-up that failed before it).
  ~SceneApp() override;

  FaceQuad* quad = new FaceQuad;
  IDirect3DTexture9* depthMaps[kFaceCount] = {};
  IDirect3DTexture9* colorMaps[kFaceCount] = {};
  IDirect3DTexture9* normalMaps[kFaceCount] = {};
  IDirect3DVertexDeclaration9* faceDecl = nullptr;
  ID3DXEffect* effect = nullptr;
  D3DXHANDLE wvpParam = nullptr;
  D3DXHANDLE eyePosParam = nullptr;
  D3DXHANDLE lightParam = nullptr;
  D3DXMATRIX world;
  D3DXMATRIX view;
  D3DXMATRIX projection;
  D3DXVECTOR3 eyePosition{0.0f, 0.0f, -4.0f};
  float pitch = -0.31415927f;
  float yaw = 0.78539819f;
  BOOL isLoading = TRUE;
  TextureFont* font = new TextureFont("Arial", 12, FontBold);
  ArrowKeys keys = {};

 private:
  void LoadFaceTextures();
  void DrawFaces();
  void DrawThumbnails();
  HRESULT DrawOverlay();
};
