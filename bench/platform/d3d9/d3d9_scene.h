// A headless window and a Direct3D device at the frame size, with a texture, a vertex buffer
// holding one small quad and a recorded state block.
#pragma once

#include <d3d9.h>

#include "frame_size.h"

struct D3d9Scene {
  // Null when the runtime cannot make a device here.
  static D3d9Scene* Get();
  static void Release();

  IDirect3D9* direct3d = nullptr;
  IDirect3DDevice9* device = nullptr;
  IDirect3DTexture9* texture = nullptr;
  IDirect3DVertexBuffer9* quad = nullptr;
  IDirect3DVertexBuffer9* corners = nullptr;  // the quad's four corners, drawn through `indices`
  IDirect3DIndexBuffer9* indices = nullptr;
  IDirect3DStateBlock9* block = nullptr;  // blend, depth, cull, alpha test, stage 0 and its sampler
  QuadVertex userQuad[kQuadVertices];
};
