/*
 * Hashes lattice coordinates into repeatable numbers and blends the four corners around a point
 * into smooth noise, with no state between calls.
 */
#include "noise.h"

#include <cmath>

namespace mkmedia {

float CellHash(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 0x8DA6B343u ^ uint32_t(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  // A float holds 24 bits exactly, so the quotient stays below 1.
  return float(h & 0xFFFFFFu) / float(0x1000000);
}

float ValueNoise(float x, float y, int period, uint32_t seed) {
  const float fx = std::floor(x), fy = std::floor(y);
  const int x0 = int(fx), y0 = int(fy);
  const float tx = x - fx, ty = y - fy;
  const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  auto at = [&](int cx, int cy) {
    // The second modulo handles negative cells: with period 4, -1 becomes 3 and 4 becomes 0.
    return CellHash(((cx % period) + period) % period, ((cy % period) + period) % period, seed);
  };
  const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return top + (bottom - top) * sy;
}

}  // namespace mkmedia
