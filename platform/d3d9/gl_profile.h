// What a GL context can really create, measured once per display kind: the answers behind
// the capabilities and the format, depth/stencil and multisample checks.
#pragma once

#include <d3d9.h>

#include <string>
#include <vector>

#include "egl_context.h"

namespace platform::d3d9 {

struct GlProfile {
  std::string renderer;
  std::string version;
  std::string vendor;
  int maxTextureSize = 0;
  int maxRenderbufferSize = 0;
  int maxTextureUnits = 0;
  int maxVertexAttributes = 0;
  std::vector<D3DFORMAT> renderTargetFormats;  // colour formats an FBO accepts as a target
  std::vector<D3DFORMAT> depthFormats;         // depth/stencil formats an FBO accepts
  // Sample counts above one that a renderbuffer of the format can have, ascending.
  std::vector<std::pair<D3DFORMAT, std::vector<int>>> sampleCounts;

  bool IsRenderTarget(D3DFORMAT format) const;
  bool IsDepthFormat(D3DFORMAT format) const;
  const std::vector<int>* SampleCountsOf(D3DFORMAT format) const;
};

// Measures with the context current.
GlProfile MeasureGlProfile();

}  // namespace platform::d3d9
