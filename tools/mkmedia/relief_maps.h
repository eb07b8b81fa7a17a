// A material's three maps: depth (grey, black at the top surface), colour, and the normal map
// derived from the depth map.
#pragma once

#include "image.h"
#include "materials.h"

namespace mkmedia {

// How deep the deepest level lies, in texture-coordinate units; hlsl.fx's reliefDepth must
// match, so that the normals agree with the relief the effect traces.
constexpr float kReliefDepth = 0.1f;

struct ReliefMaps {
  Image depth, colour, normal;
};

ReliefMaps MakeReliefMaps(const Material& material, int size);

// Normals of a depth map, encoded as rgb = n × 0.5 + 0.5 with x along u, y up the face (against
// v) and z out of the surface; the map wraps at its edges.
Image NormalsFromDepth(const Image& depth);

}  // namespace mkmedia
