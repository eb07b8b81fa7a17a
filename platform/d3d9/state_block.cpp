#include "state_block.h"

#include "device.h"
#include "live_objects.h"

namespace platform::d3d9 {

StateBlock::StateBlock(Device* device, Birth birth) : DeviceObject(device, true, birth) {
  LiveObjects<StateBlock>::Add(this);
}

StateBlock::~StateBlock() { LiveObjects<StateBlock>::Remove(this); }

StateBlock* StateBlock::Create(Device* device) { return new StateBlock(device, Birth::Public); }

StateBlock* StateBlock::CreateRecording(Device* device) { return new StateBlock(device, Birth::Unpublished); }

StateBlock* StateBlock::FromInterface(const IDirect3DStateBlock9* block) { return LiveObjects<StateBlock>::Find(block); }

HRESULT StateBlock::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IDirect3DStateBlock9) {
    *object = static_cast<IDirect3DStateBlock9*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

HRESULT StateBlock::Capture() {
  const DeviceState& from = OwnerDevice()->State();
  for (int s = 0; s < kRenderStateCount; ++s)
    if (mask_.renderStates[s]) values_.renderStates[s] = from.renderStates[s];
  for (int stage = 0; stage < kStageCount; ++stage)
    for (int t = 0; t < kStageStateCount; ++t)
      if (mask_.stageStates[stage][t]) values_.stageStates[stage][t] = from.stageStates[stage][t];
  for (int sampler = 0; sampler < kSamplerCount; ++sampler)
    for (int t = 0; t < kSamplerStateCount; ++t)
      if (mask_.samplerStates[sampler][t]) values_.samplerStates[sampler][t] = from.samplerStates[sampler][t];
  for (int stage = 0; stage < kSamplerCount; ++stage)
    if (mask_.textures[stage]) values_.textures[stage] = from.textures[stage];
  for (int stream = 0; stream < kStreamCount; ++stream)
    if (mask_.streams[stream]) values_.streams[stream] = from.streams[stream];
  if (mask_.transforms.any())  // most blocks hold none of the 266
    for (int slot = 0; slot < kTransformCount; ++slot)
      if (mask_.transforms[slot]) values_.transforms[slot] = from.transforms[slot];
  if (mask_.vertexLayout) {
    values_.fvf = from.fvf;
    values_.declaration = from.declaration;
  }
  if (mask_.indices) values_.indices = from.indices;
  if (mask_.viewport) values_.viewport = from.viewport;
  if (mask_.scissorRect) values_.scissorRect = from.scissorRect;
  if (mask_.material) values_.material = from.material;
  return D3D_OK;
}

HRESULT StateBlock::Apply() {
  OwnerDevice()->Apply(mask_, values_);
  return D3D_OK;
}

}  // namespace platform::d3d9
