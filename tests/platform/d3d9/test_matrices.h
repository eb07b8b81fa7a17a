// Matrices for the transform tests: the identity, one whose sixteen entries tell it apart, and
// an exact comparison.
#pragma once

#include <d3d9.h>

#include <cstring>

inline D3DMATRIX Identity() {
  D3DMATRIX m = {};
  m._11 = m._22 = m._33 = m._44 = 1.0f;
  return m;
}

// Entries seed, seed + 1, ..., seed + 15, row by row.
inline D3DMATRIX Numbered(float seed) {
  D3DMATRIX m;
  for (int i = 0; i < 16; ++i) m.m[i / 4][i % 4] = seed + static_cast<float>(i);
  return m;
}

inline bool SameMatrix(const D3DMATRIX& a, const D3DMATRIX& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
