// Bad calls get D3DERR_INVALIDCALL and change nothing.
#include <functional>

#include "device_fixture.h"

namespace {

using BadCallsTest = DeviceTest;

TEST_F(BadCallsTest, NullPointersOutOfRangeLocksAndUnknownValuesAreInvalidCalls) {
  IDirect3DVertexBuffer9* vb = nullptr;
  ASSERT_EQ(device->CreateVertexBuffer(64, 0, 0, D3DPOOL_MANAGED, &vb, nullptr), D3D_OK);
  IDirect3DTexture9* texture = MakeTexture(4);
  IDirect3DTexture9* defaultPool = nullptr;
  ASSERT_EQ(device->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &defaultPool, nullptr), D3D_OK);
  void* data = nullptr;
  D3DLOCKED_RECT locked;
  // One texel wider than the 4 × 4 level it is used on.
  const RECT outside = {0, 0, 5, 4};
  IDirect3DTexture9* made = nullptr;
  IDirect3DIndexBuffer9* ib = nullptr;
  // The lambdas run in table order, and Unlock needs a buffer that is not locked, which holds
  // because both Lock calls before it are refused. A 4 × 4 texture has 3 levels (4, 2, 1), so 4 is
  // too many; a Lock at 32 for 64 bytes ends at 96 in a 64-byte buffer; pixel samplers run from 0
  // to 15, so 16 is one past.
  const std::pair<const char*, std::function<HRESULT()>> calls[] = {
      {"CreateTexture null out", [&] { return device->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, nullptr, nullptr); }},
      {"CreateTexture unknown format", [&] { return device->CreateTexture(4, 4, 1, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED, &made, nullptr); }},
      {"CreateTexture unknown usage", [&] { return device->CreateTexture(4, 4, 1, 0x80000000, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &made, nullptr); }},
      {"CreateTexture too many levels", [&] { return device->CreateTexture(4, 4, 4, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &made, nullptr); }},
      {"CreateIndexBuffer bad format", [&] { return device->CreateIndexBuffer(12, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &ib, nullptr); }},
      {"Lock past the end", [&] { return vb->Lock(32, 64, &data, 0); }},
      {"Lock null out", [&] { return vb->Lock(0, 0, nullptr, 0); }},
      {"LockRect outside the level", [&] { return texture->LockRect(0, &locked, &outside, 0); }},
      {"LockRect a static DEFAULT texture", [&] { return defaultPool->LockRect(0, &locked, nullptr, 0); }},
      {"Unlock unlocked", [&] { return vb->Unlock(); }},
      {"SetRenderState unknown", [&] { return device->SetRenderState(static_cast<D3DRENDERSTATETYPE>(1), 0); }},
      {"SetTexture stage 16", [&] { return device->SetTexture(16, texture); }},
      {"SetTexture foreign", [&] { return device->SetTexture(0, reinterpret_cast<IDirect3DBaseTexture9*>(&locked)); }},
      {"SetFVF unknown bits", [&] { return device->SetFVF(0x00001000u | D3DFVF_XYZ); }},
      {"Draw outside a scene", [&] { return device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1); }},
      {"Clear z without depth rect", [&] { return device->Clear(1, nullptr, D3DCLEAR_TARGET, 0, 1.0f, 0); }},
      {"GetViewport null", [&] { return device->GetViewport(nullptr); }},
      {"Reset null", [&] { return device->Reset(nullptr); }},
  };
  for (const auto& [name, call] : calls) EXPECT_EQ(call(), D3DERR_INVALIDCALL) << name;
  // The refused CreateTexture calls share this pointer, so it is still null only if none of them
  // wrote an object to it.
  EXPECT_EQ(made, nullptr);
  defaultPool->Release();
  texture->Release();
  vb->Release();
}

TEST_F(BadCallsTest, DrawsBeyondABuffersEndAreRefused) {
  IDirect3DVertexBuffer9* vb = nullptr;
  // Room for exactly three vertices, and for three 16-bit indices in the 6 bytes below, so reading
  // one further is already past the end.
  ASSERT_EQ(device->CreateVertexBuffer(3 * sizeof(TlVertex), 0, kTlFvf, D3DPOOL_MANAGED, &vb, nullptr), D3D_OK);
  IDirect3DIndexBuffer9* ib = nullptr;
  ASSERT_EQ(device->CreateIndexBuffer(6, 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, &ib, nullptr), D3D_OK);
  void* data = nullptr;
  ib->Lock(0, 0, &data, 0);
  const WORD indices[3] = {0, 1, 7};  // 7 is past the three vertices
  std::memcpy(data, indices, sizeof indices);
  ib->Unlock();
  device->BeginScene();
  device->SetFVF(kTlFvf);
  device->SetStreamSource(0, vb, 0, sizeof(TlVertex));
  device->SetIndices(ib);
  // One triangle from vertex 0 reads vertices 0 to 2 and fits, which shows that the state set
  // above is good. From vertex 1 it would read 1 to 3, and two triangles would read 0 to 5.
  EXPECT_EQ(device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1), D3D_OK);
  EXPECT_EQ(device->DrawPrimitive(D3DPT_TRIANGLELIST, 1, 1), D3DERR_INVALIDCALL);
  EXPECT_EQ(device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 2), D3DERR_INVALIDCALL);
  // The first indexed draw is refused for the value 7 among its indices. The second also breaks
  // the range: starting at index 1 it would read indices 1 to 3 of a buffer that ends at 2.
  EXPECT_EQ(device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 3, 0, 1), D3DERR_INVALIDCALL);
  EXPECT_EQ(device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 3, 1, 1), D3DERR_INVALIDCALL);
  EXPECT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, nullptr, sizeof(TlVertex)), D3DERR_INVALIDCALL);
  device->EndScene();
  // Unbinds the buffers before the test gives up its references.
  device->SetStreamSource(0, nullptr, 0, 0);
  device->SetIndices(nullptr);
  ib->Release();
  vb->Release();
}

}  // namespace
