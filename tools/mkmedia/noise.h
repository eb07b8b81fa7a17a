// Deterministic value noise: the same inputs give the same numbers on every machine.
#pragma once

#include <cstdint>

namespace mkmedia {

// A value in [0, 1) from two integer cell coordinates and a seed.
float CellHash(int x, int y, uint32_t seed);
// Smoothly interpolated noise in [0, 1) at (x, y), one lattice cell per unit, repeating every
// `period` units so that the textures tile.
float ValueNoise(float x, float y, int period, uint32_t seed);

}  // namespace mkmedia
