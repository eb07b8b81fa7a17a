/*
 * Builds one Direct3D scene on first request and shares it until it is released. Get makes the
 * window and device, then fills the texture and buffers, and finally records the state block,
 * whose presence marks the scene as complete. The quad helpers produce the vertices that both the
 * Direct3D and the GL side draw. Release takes down whatever was built, including a scene that
 * stopped halfway.
 */
#include "d3d9_scene.h"

#include <cstdint>
#include <cstring>
#include <memory>

#include "display/backend.h"

namespace {

// The handle is a fixed number chosen here and not one returned by a window call; creation, the
// device and destruction all have to use the same value.
const HWND kWindow = reinterpret_cast<HWND>(uintptr_t{0xB001});
std::unique_ptr<D3d9Scene> scene;

// The window comes first because the device presents to it. On failure, the interfaces made so far
// stay in the scene for Release.
bool MakeDevice(D3d9Scene* s) {
  platform::display::WindowGeometry geometry;
  geometry.width = kFrameWidth;
  geometry.height = kFrameHeight;
  if (!platform::display::CreateBackendWindow(kWindow, "d3d9 bench", geometry, true)) return false;
  s->direct3d = Direct3DCreate9(D3D_SDK_VERSION);
  if (!s->direct3d) return false;
  D3DPRESENT_PARAMETERS p = {};
  p.BackBufferWidth = kFrameWidth;
  p.BackBufferHeight = kFrameHeight;
  p.BackBufferFormat = D3DFMT_X8R8G8B8;
  p.BackBufferCount = 1;
  p.SwapEffect = D3DSWAPEFFECT_DISCARD;
  p.hDeviceWindow = kWindow;
  p.Windowed = TRUE;
  p.EnableAutoDepthStencil = TRUE;
  p.AutoDepthStencilFormat = D3DFMT_D24S8;
  p.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
  return s->direct3d->CreateDevice(0, D3DDEVTYPE_HAL, kWindow, D3DCREATE_HARDWARE_VERTEXPROCESSING, &p,
                                   &s->device) == D3D_OK;
}

bool MakeResources(D3d9Scene* s) {
  IDirect3DDevice9* d = s->device;
  if (d->CreateTexture(64, 64, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &s->texture, nullptr) != D3D_OK) return false;
  D3DLOCKED_RECT locked;
  if (s->texture->LockRect(0, &locked, nullptr, 0) != D3D_OK) return false;
  // Pitch is in bytes and may exceed 64 x 4, so it is divided by 4 to step in texels. Red grows
  // with x and blue with y: x = 10, y = 20 gives 0xFF280050. The largest value, 63 x 4 = 252,
  // still fits its byte.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      static_cast<uint32_t*>(locked.pBits)[y * (locked.Pitch / 4) + x] = 0xFF000000u | (x * 4u) << 16 | (y * 4u);
  s->texture->UnlockRect(0);
  SmallQuad(s->userQuad);
  if (d->CreateVertexBuffer(sizeof(s->userQuad), D3DUSAGE_WRITEONLY, 0, D3DPOOL_MANAGED, &s->quad, nullptr) != D3D_OK)
    return false;
  void* bits = nullptr;
  // A size of zero locks the whole buffer.
  if (s->quad->Lock(0, 0, &bits, 0) != D3D_OK) return false;
  std::memcpy(bits, s->userQuad, sizeof(s->userQuad));
  s->quad->Unlock();
  QuadVertex corners[kIndexedQuadVertices];
  unsigned short indices[kQuadIndices];
  SmallIndexedQuad(corners, indices);
  if (d->CreateVertexBuffer(sizeof corners, D3DUSAGE_WRITEONLY, 0, D3DPOOL_MANAGED, &s->corners, nullptr) != D3D_OK ||
      d->CreateIndexBuffer(sizeof indices, D3DUSAGE_WRITEONLY, D3DFMT_INDEX16, D3DPOOL_MANAGED, &s->indices, nullptr) !=
          D3D_OK)
    return false;
  if (s->corners->Lock(0, 0, &bits, 0) != D3D_OK) return false;
  std::memcpy(bits, corners, sizeof corners);
  s->corners->Unlock();
  if (s->indices->Lock(0, 0, &bits, 0) != D3D_OK) return false;
  std::memcpy(bits, indices, sizeof indices);
  s->indices->Unlock();
  return true;
}

// Between BeginStateBlock and EndStateBlock the set calls are recorded and not carried out, so the
// device keeps its old states until Get applies the block.
bool RecordBlock(D3d9Scene* s) {
  IDirect3DDevice9* d = s->device;
  d->BeginStateBlock();
  d->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
  d->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
  d->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
  d->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
  d->SetRenderState(D3DRS_ZWRITEENABLE, FALSE);
  d->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
  d->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
  // The reference is on the 0 to 255 scale; the GL side uses 8/255 for the same threshold.
  d->SetRenderState(D3DRS_ALPHAREF, 8);
  d->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
  d->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
  d->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_POINT);
  d->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
  d->SetTexture(0, s->texture);
  return d->EndStateBlock(&s->block) == D3D_OK;
}

}  // namespace

void SmallQuad(QuadVertex out[kQuadVertices]) {
  // Direct3D 9 puts pixel centres at whole coordinates, so edges at 9.5 and 17.5 cover pixels 10
  // to 17 exactly, with no centre on an edge.
  const float l = 9.5f, t = 9.5f, r = 17.5f, b = 17.5f;  // 8 × 8 pixels
  const QuadVertex tl = {l, t, 0.5f, 1, 0xFFFFFFFF, 0, 0}, tr = {r, t, 0.5f, 1, 0xFFFFFFFF, 1, 0};
  const QuadVertex br = {r, b, 0.5f, 1, 0xFFFFFFFF, 1, 1}, bl = {l, b, 0.5f, 1, 0xFFFFFFFF, 0, 1};
  // The triangles share the diagonal from top left to bottom right. SmallIndexedQuad picks corners
  // by position in this list, so a new order here needs new picks there.
  const QuadVertex quad[kQuadVertices] = {tl, tr, br, tl, br, bl};
  std::memcpy(out, quad, sizeof(quad));
}

void SmallIndexedQuad(QuadVertex corners[kIndexedQuadVertices], unsigned short indices[kQuadIndices]) {
  QuadVertex quad[kQuadVertices];
  SmallQuad(quad);
  // Entries 3 and 4 repeat the top left and bottom right corners, so the bottom left comes from
  // entry 5 and becomes corner 3.
  const QuadVertex chosen[kIndexedQuadVertices] = {quad[0], quad[1], quad[2], quad[5]};
  const unsigned short order[kQuadIndices] = {0, 1, 2, 0, 2, 3};
  std::memcpy(corners, chosen, sizeof chosen);
  std::memcpy(indices, order, sizeof order);
}

D3d9Scene* D3d9Scene::Get() {
  // The block is made last, so a null one means an earlier attempt failed. Later calls then return
  // null without trying again until Release clears the scene.
  if (scene) return scene->block ? scene.get() : nullptr;
  scene = std::make_unique<D3d9Scene>();
  if (!MakeDevice(scene.get()) || !MakeResources(scene.get()) || !RecordBlock(scene.get())) return nullptr;
  IDirect3DDevice9* d = scene->device;
  d->SetFVF(D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1);
  d->SetStreamSource(0, scene->quad, 0, sizeof(QuadVertex));
  // Recording did not set the states, so they take effect here.
  scene->block->Apply();
  return scene.get();
}

void D3d9Scene::Release() {
  if (!scene) return;
  if (scene->block) scene->block->Release();
  if (scene->quad) scene->quad->Release();
  if (scene->corners) scene->corners->Release();
  if (scene->indices) scene->indices->Release();
  if (scene->texture) scene->texture->Release();
  if (scene->device) {
    // A device holds references to what is bound to it; unbinding lets the texture and buffers go
    // before the device itself is released.
    scene->device->SetTexture(0, nullptr);
    scene->device->SetStreamSource(0, nullptr, 0, 0);
    scene->device->SetIndices(nullptr);
    scene->device->Release();
  }
  if (scene->direct3d) scene->direct3d->Release();
  // The window goes after the device that presents to it.
  platform::display::DestroyBackendWindow(kWindow);
  scene.reset();
}
