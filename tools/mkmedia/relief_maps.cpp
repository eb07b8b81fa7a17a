/*
 * Samples a material at texel centres into depth and colour images, then derives the normals from
 * the finished depth image. Working from the stored bytes makes the normals follow the same
 * rounded depths that are written out.
 */
#include "relief_maps.h"

#include <algorithm>
#include <cmath>

namespace mkmedia {
namespace {

uint8_t ToByte(float unit) { return uint8_t(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255)); }

float DepthAt(const Image& depth, int x, int y) {
  const int n = depth.size;
  // Wraps neighbours past the border, so x = -1 reads column n - 1. The channels are equal, so red
  // is enough.
  return float(depth.At(((x % n) + n) % n, ((y % n) + n) % n).r) / 255;
}

}  // namespace

Image NormalsFromDepth(const Image& depth) {
  Image normal(depth.size);
  // Expresses depth in texels, the unit of the neighbour spacing, so the differences below are
  // true slopes. At size 256 the factor is 25.6, and neighbours at 0.4 and 0.2 give 0.2 / 2 * 25.6
  // = 2.56.
  const float texelsPerDepth = kReliefDepth * float(depth.size);
  for (int y = 0; y < depth.size; ++y) {
    for (int x = 0; x < depth.size; ++x) {
      const float du = (DepthAt(depth, x + 1, y) - DepthAt(depth, x - 1, y)) / 2 * texelsPerDepth;
      const float dv = (DepthAt(depth, x, y + 1) - DepthAt(depth, x, y - 1)) / 2 * texelsPerDepth;
      // The surface height is -depth: it falls where the depth grows, so the normal leans that way.
      const float nx = du, ny = -dv, nz = 1;
      const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
      normal.At(x, y) = {ToByte(nx / length * 0.5f + 0.5f), ToByte(ny / length * 0.5f + 0.5f),
                         ToByte(nz / length * 0.5f + 0.5f)};
    }
  }
  return normal;
}

ReliefMaps MakeReliefMaps(const Material& material, int size) {
  Image depth(size), colour(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float u = (float(x) + 0.5f) / float(size), v = (float(y) + 0.5f) / float(size);
      const uint8_t d = ToByte(material.depth(u, v));
      depth.At(x, y) = {d, d, d};
      colour.At(x, y) = material.colour(u, v);
    }
  }
  // This must come before the return, which moves depth away.
  Image normal = NormalsFromDepth(depth);
  return {std::move(depth), std::move(colour), std::move(normal)};
}

}  // namespace mkmedia
