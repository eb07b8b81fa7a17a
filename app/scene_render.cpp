// One frame: the six faces through the effect, face 0's maps as thumbnails, the overlay text.
#include "scene_app.h"

namespace {

// Positions are already in pixels, and rhw makes the pipeline skip its transforms. Member order
// must follow kThumbnailFvf: four position floats, then one texture coordinate.
struct ThumbnailVertex {
  float x, y, z, rhw;
  float u, v;
};
constexpr DWORD kThumbnailFvf = D3DFVF_XYZRHW | D3DFVF_TEX1;
constexpr float kThumbnailSide = 128.0f;
// The bytes are alpha, red, green, blue: 4, 0, 64 and 128.
constexpr D3DCOLOR kClearColour = 0x04004080;
constexpr D3DCOLOR kOverlayColour = 0xFFFFFF00;

}  // namespace

HRESULT SceneApp::RenderFrame() {
  // A failed BeginScene skips the frame but still reports success to the caller.
  if (FAILED(device->BeginScene())) return S_OK;
  device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kClearColour, 1.0f, 0);
  // Without an effect the faces are left out, while the thumbnails and text still appear.
  if (effect != nullptr) DrawFaces();
  DrawThumbnails();
  DrawOverlay();
  device->EndScene();
  return S_OK;
}

void SceneApp::DrawFaces() {
  effect->SetTechnique(effect->GetTechniqueByName("TShader"));
  effect->Begin(nullptr, 0);
  effect->Pass(0);
  device->SetVertexDeclaration(faceDecl);
  for (int face = 0; face < kFaceCount; ++face) {
    const FaceParameters parameters = ComputeFaceParameters(face, world, view, projection, eyePosition);
    effect->SetMatrix(wvpParam, &parameters.worldViewProjection);
    effect->SetVector(eyePosParam, &parameters.eyeInFace);
    effect->SetVector(lightParam, &parameters.light);
    effect->SetTexture("Depth", depthMaps[face]);
    effect->SetTexture("Color", colorMaps[face]);
    effect->SetTexture("Normal", normalMaps[face]);
    quad->Draw(device);
  }
  effect->End();
}

void SceneApp::DrawThumbnails() {
  device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
  device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
  device->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
  device->SetFVF(kThumbnailFvf);
  // Null shaders bring back the fixed-function pipeline, which the texture stage states above rely
  // on; the effect's pass may have left its own shaders set.
  device->SetVertexShader(nullptr);
  device->SetPixelShader(nullptr);
  IDirect3DTexture9* const maps[3] = {depthMaps[0], colorMaps[0], normalMaps[0]};
  for (int k = 0; k < 3; ++k) {
    // For k = 1 the square runs from y = 128 to y = 256.
    const float top = kThumbnailSide * float(k), bottom = kThumbnailSide * float(k + 1);
    const ThumbnailVertex square[4] = {
        {0, top, 0, 1, 0, 0},
        {kThumbnailSide, top, 0, 1, 1, 0},
        {kThumbnailSide, bottom, 0, 1, 1, 1},
        {0, bottom, 0, 1, 0, 1},
    };
    device->SetTexture(0, maps[k]);
    // The fan makes triangles 0-1-2 and 0-2-3. The call takes the vertices from memory at once, so
    // a local array is enough.
    device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, square, sizeof(ThumbnailVertex));
  }
}

HRESULT SceneApp::DrawOverlay() {
  char text[260];
  float y = float(backBufferDesc.Height);
  const char* const lines[3] = {"Use arrow keys to rotate object", deviceStatsText, frameStatsText};
  for (const char* line : lines) {
    // The lines stack upwards from the bottom edge: with a height of 450 they are drawn at 430,
    // 410 and 390.
    y -= 20.0f;
    lstrcpyA(text, line);
    font->DrawString(2.0f, y, kOverlayColour, text, 0);
  }
  return S_OK;
}
