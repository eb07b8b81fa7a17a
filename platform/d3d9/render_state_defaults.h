// The documented default of every render state, texture-stage state and sampler state.
#pragma once

#include <d3d9.h>

namespace platform::d3d9 {

constexpr int kRenderStateCount = 256;  // render state ids are below this
constexpr int kStageCount = 8;
constexpr int kStageStateCount = 33;    // stage state ids are below this
constexpr int kSamplerCount = 16;
constexpr int kSamplerStateCount = 14;  // sampler state ids are below this
// Points are drawn one pixel wide (no point-size control): D3DCAPS9::MaxPointSize, and so
// the initial D3DRS_POINTSIZE_MAX.
constexpr float kMaxPointSize = 1.0f;

// False for an id that names no render state.
bool IsRenderState(DWORD state);
bool IsStageState(DWORD type);
bool IsSamplerState(DWORD type);

// ZENABLE depends on whether the device has an automatic depth buffer.
DWORD DefaultRenderState(DWORD state, bool autoDepthStencil);
DWORD DefaultStageState(DWORD stage, DWORD type);
DWORD DefaultSamplerState(DWORD type);

}  // namespace platform::d3d9
