// The frame both sides of the benchmark draw: the demo's default client area.
#pragma once

constexpr int kFrameWidth = 750;
constexpr int kFrameHeight = 450;

// One small textured quad, as two triangles of pre-transformed vertices.
struct QuadVertex {
  float x, y, z, rhw;
  unsigned color;  // 0xAARRGGBB
  float u, v;
};
constexpr int kQuadVertices = 6;
void SmallQuad(QuadVertex out[kQuadVertices]);

// The same quad as four corners and six 16-bit indices.
constexpr int kIndexedQuadVertices = 4;
constexpr int kQuadIndices = 6;
void SmallIndexedQuad(QuadVertex corners[kIndexedQuadVertices], unsigned short indices[kQuadIndices]);
