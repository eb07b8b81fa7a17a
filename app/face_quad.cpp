/*
 * Owns one indexed quad in managed buffers, which Create fills, Draw submits and Release frees.
 */
#include "face_quad.h"

#include <cstring>

namespace {

// The square from -1 to 1 at z = 0; texture coordinate (0, 0) at (-1, 1), v growing downwards.
const FaceVertex kQuadVertices[4] = {
    {-1, -1, 0, 0, 0, 1, 0, 1},
    {1, -1, 0, 0, 0, 1, 1, 1},
    {-1, 1, 0, 0, 0, 1, 0, 0},
    {1, 1, 0, 0, 0, 1, 1, 0},
};
// Seen from -z, both triangles run clockwise (top left, bottom right, bottom left), so Direct3D's
// default culling keeps them.
const WORD kQuadIndices[6] = {2, 1, 0, 1, 2, 3};

// Offset 0 and size 0 lock the whole buffer, so bytes must not exceed the size it was created
// with.
template <typename Buffer>
void Fill(Buffer* buffer, const void* data, size_t bytes) {
  void* target = nullptr;
  if (SUCCEEDED(buffer->Lock(0, 0, &target, 0)) && target != nullptr) std::memcpy(target, data, bytes);
  buffer->Unlock();
}

}  // namespace

HRESULT FaceQuad::Create(IDirect3DDevice9* device) {
  vertexCount = 4;
  triangleCount = 2;
  // Managed buffers survive a device reset, so they need no rebuilding after one.
  HRESULT hr = device->CreateVertexBuffer(vertexCount * sizeof(FaceVertex), D3DUSAGE_WRITEONLY, kFaceVertexFvf,
                                          D3DPOOL_MANAGED, &vertexBuffer, nullptr);
  if (FAILED(hr)) return hr;
  Fill(vertexBuffer, kQuadVertices, sizeof(kQuadVertices));
  hr = device->CreateIndexBuffer(triangleCount * 3 * sizeof(WORD), D3DUSAGE_WRITEONLY, D3DFMT_INDEX16,
                                 D3DPOOL_MANAGED, &indexBuffer, nullptr);
  if (FAILED(hr)) return hr;
  Fill(indexBuffer, kQuadIndices, sizeof(kQuadIndices));
  return S_OK;
}

HRESULT FaceQuad::Draw(IDirect3DDevice9* device) {
  device->SetFVF(kFaceVertexFvf);
  device->SetStreamSource(0, vertexBuffer, 0, sizeof(FaceVertex));
  device->SetIndices(indexBuffer);
  device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, vertexCount, 0, triangleCount);
  return S_OK;
}

HRESULT FaceQuad::Release() {
  if (vertexBuffer != nullptr) {
    vertexBuffer->Release();
    // Clearing the pointer keeps the destructor's later call from releasing the same buffer twice.
    vertexBuffer = nullptr;
  }
  if (indexBuffer != nullptr) {
    indexBuffer->Release();
    indexBuffer = nullptr;
  }
  vertexCount = 0;
  triangleCount = 0;
  return S_OK;
}
