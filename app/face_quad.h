// The one square quad that the scene draws six times, once per face of the box.
#pragma once

#include <d3d9.h>

// Position, normal and one texture coordinate: D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1.
struct FaceVertex {
  float x, y, z;
  float nx, ny, nz;
  float u, v;
};
constexpr DWORD kFaceVertexFvf = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1;
static_assert(sizeof(FaceVertex) == 32, "the quad's vertices are 32 bytes");

class FaceQuad {
 public:
  FaceQuad() = default;
  FaceQuad(const FaceQuad&) = delete;
  FaceQuad& operator=(const FaceQuad&) = delete;
  ~FaceQuad() { Release(); }

  // Makes the managed vertex and index buffers; returns the first failing creation code and
  // leaves the quad partly built, which Release copes with.
  HRESULT Create(IDirect3DDevice9* device);
  // Sets the FVF, the stream and the indices and draws the two triangles; always S_OK.
  HRESULT Draw(IDirect3DDevice9* device);
  // Releases whatever buffers exist; always S_OK, safe to call twice.
  HRESULT Release();

  IDirect3DVertexBuffer9* vertexBuffer = nullptr;
  IDirect3DIndexBuffer9* indexBuffer = nullptr;
  DWORD vertexCount = 0;
  DWORD triangleCount = 0;
};
