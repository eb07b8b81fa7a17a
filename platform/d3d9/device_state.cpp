/*
 * Fills in the start values of a device's state and turns the choice of states a block records
 * into lists that are quick to walk. Transforms live in one dense array, and a pair of functions
 * maps Direct3D's sparse transform numbers to its slots and back. A StateMask marks what is
 * recorded, StateList::Of turns the marks into indexes, and Device::Apply walks those, turning
 * slots back into transform numbers.
 */
#include "device_state.h"

namespace platform::d3d9 {

// D3DTS_TEXTURE3 gives slot 2 + 3 = 5 and D3DTS_WORLDMATRIX(4) gives 10 + 4 = 14. Callers must
// test for -1 before indexing with the result.
int TransformSlot(D3DTRANSFORMSTATETYPE state) {
  if (state == D3DTS_VIEW) return 0;
  if (state == D3DTS_PROJECTION) return 1;
  if (state >= D3DTS_TEXTURE0 && state <= D3DTS_TEXTURE7) return 2 + (state - D3DTS_TEXTURE0);
  if (state >= D3DTS_WORLD && state < D3DTS_WORLDMATRIX(kWorldMatrixCount)) return kWorldSlot + (state - D3DTS_WORLD);
  return -1;
}

// The inverse of TransformSlot for slots 0 to kTransformCount - 1. It checks no range, so the slot
// must come from a valid mask or list.
D3DTRANSFORMSTATETYPE TransformOfSlot(int slot) {
  if (slot == 0) return D3DTS_VIEW;
  if (slot == 1) return D3DTS_PROJECTION;
  if (slot < kWorldSlot) return static_cast<D3DTRANSFORMSTATETYPE>(D3DTS_TEXTURE0 + (slot - 2));
  return D3DTS_WORLDMATRIX(slot - kWorldSlot);
}

void DeviceState::SetDefaults(UINT width, UINT height, bool autoDepthStencil) {
  for (DWORD s = 0; s < kRenderStateCount; ++s) renderStates[s] = DefaultRenderState(s, autoDepthStencil);
  for (DWORD stage = 0; stage < kStageCount; ++stage)
    for (DWORD t = 0; t < kStageStateCount; ++t) stageStates[stage][t] = DefaultStageState(stage, t);
  for (auto& sampler : samplerStates)
    for (DWORD t = 0; t < kSamplerStateCount; ++t) sampler[t] = DefaultSamplerState(t);
  // Clearing a binding deletes its object when no application reference and no other binding is
  // left.
  for (auto& texture : textures) texture.Clear();
  fvf = 0;
  declaration.Clear();
  for (auto& stream : streams) stream = StreamSource{};
  indices.Clear();
  viewport = {0, 0, width, height, 0.0f, 1.0f};
  scissorRect = {0, 0, static_cast<LONG>(width), static_cast<LONG>(height)};
  for (auto& m : transforms) {
    m = {};
    m._11 = m._22 = m._33 = m._44 = 1.0f;
  }
  material = {};
}

void StateMask::SetAll() {
  // Marks real state numbers only, since the setters that Apply goes through refuse the gaps
  // between them.
  for (DWORD s = 0; s < kRenderStateCount; ++s) renderStates[s] = IsRenderState(s);
  for (auto& stage : stageStates)
    for (DWORD t = 0; t < kStageStateCount; ++t) stage[t] = IsStageState(t);
  for (auto& sampler : samplerStates)
    for (DWORD t = 0; t < kSamplerStateCount; ++t) sampler[t] = IsSamplerState(t);
  textures.set();
  streams.set();
  transforms.set();
  vertexLayout = indices = viewport = scissorRect = material = true;
}

StateList StateList::Of(const StateMask& mask) {
  StateList list;
  for (int s = 0; s < kRenderStateCount; ++s)
    if (mask.renderStates[s]) list.renderStates.push_back(static_cast<uint16_t>(s));
  for (int stage = 0; stage < kStageCount; ++stage)
    for (int t = 0; t < kStageStateCount; ++t)
      if (mask.stageStates[stage][t]) list.stageStates.push_back({static_cast<uint8_t>(stage), static_cast<uint8_t>(t)});
  for (int sampler = 0; sampler < kSamplerCount; ++sampler)
    for (int t = 0; t < kSamplerStateCount; ++t)
      if (mask.samplerStates[sampler][t])
        list.samplerStates.push_back({static_cast<uint8_t>(sampler), static_cast<uint8_t>(t)});
  for (int stage = 0; stage < kSamplerCount; ++stage)
    if (mask.textures[stage]) list.textures.push_back(static_cast<uint8_t>(stage));
  for (int stream = 0; stream < kStreamCount; ++stream)
    if (mask.streams[stream]) list.streams.push_back(static_cast<uint8_t>(stream));
  for (int slot = 0; slot < kTransformCount; ++slot)
    if (mask.transforms[slot]) list.transforms.push_back(static_cast<uint16_t>(slot));
  list.vertexLayout = mask.vertexLayout;
  list.indices = mask.indices;
  list.viewport = mask.viewport;
  list.scissorRect = mask.scissorRect;
  list.material = mask.material;
  return list;
}

}  // namespace platform::d3d9
