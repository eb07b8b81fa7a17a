// Everything Direct3D was told through the Set* methods, and which parts of it a state block
// records.
#pragma once

#include <d3d9.h>

#include <bitset>
#include <cstdint>
#include <vector>

#include "device_object.h"
#include "render_state_defaults.h"
#include "vertex_layout.h"

namespace platform::d3d9 {

class Texture;
class VertexBuffer;
class IndexBuffer;
class VertexDeclaration;

// Transforms kept: view, projection, the eight texture transforms, then the 256 world matrices
// (D3DTS_WORLDMATRIX(n) in slot kWorldSlot + n; the fixed function uses the first).
constexpr int kWorldSlot = 10;
constexpr int kWorldMatrixCount = 256;
constexpr int kTransformCount = kWorldSlot + kWorldMatrixCount;
int TransformSlot(D3DTRANSFORMSTATETYPE state);  // -1 for a transform this runtime does not keep
D3DTRANSFORMSTATETYPE TransformOfSlot(int slot);

struct StreamSource {
  Binding<VertexBuffer> buffer;
  UINT offset = 0;
  UINT stride = 0;
};

struct DeviceState {
  DWORD renderStates[kRenderStateCount] = {};
  DWORD stageStates[kStageCount][kStageStateCount] = {};
  DWORD samplerStates[kSamplerCount][kSamplerStateCount] = {};
  Binding<Texture> textures[kSamplerCount];
  DWORD fvf = 0;
  Binding<VertexDeclaration> declaration;
  StreamSource streams[kStreamCount];
  Binding<IndexBuffer> indices;
  D3DVIEWPORT9 viewport = {};
  RECT scissorRect = {};
  D3DMATRIX transforms[kTransformCount] = {};
  D3DMATERIAL9 material = {};

  // Every state at its documented default for a back buffer of this size.
  void SetDefaults(UINT width, UINT height, bool autoDepthStencil);
};

struct StateMask {
  std::bitset<kRenderStateCount> renderStates;
  std::bitset<kStageStateCount> stageStates[kStageCount];
  std::bitset<kSamplerStateCount> samplerStates[kSamplerCount];
  std::bitset<kSamplerCount> textures;
  std::bitset<kStreamCount> streams;
  std::bitset<kTransformCount> transforms;
  bool vertexLayout = false;  // FVF and declaration together: setting one replaces the other
  bool indices = false;
  bool viewport = false;
  bool scissorRect = false;
  bool material = false;

  void SetAll();
};

// The states a mask holds as short lists, so that capturing and applying a block visits only
// what it records instead of every state there is.
struct StateList {
  struct Indexed {
    uint8_t unit;  // stage or sampler
    uint8_t type;
  };
  std::vector<uint16_t> renderStates;
  std::vector<Indexed> stageStates;
  std::vector<Indexed> samplerStates;
  std::vector<uint8_t> textures;
  std::vector<uint8_t> streams;
  std::vector<uint16_t> transforms;  // slots
  bool vertexLayout = false;
  bool indices = false;
  bool viewport = false;
  bool scissorRect = false;
  bool material = false;

  static StateList Of(const StateMask& mask);
};

}  // namespace platform::d3d9
