/*
 * Computes six procedural surfaces, each as a depth function and a colour function of a point on
 * the face. Both functions of a pair work from the same shape helper or cell arithmetic, so
 * joints, rims and grooves fall in the same place in both maps. The functions keep no state, so
 * points can be evaluated in any order. A table at the end pairs them up, and the face number is
 * its index.
 */
#include "materials.h"

#include <algorithm>
#include <cmath>

#include "noise.h"

namespace mkmedia {
namespace {

constexpr float kPi = 3.14159265f;

// Eases from 0 to 1 with zero slope at both ends; the edges must differ, since their difference is
// the divisor.
float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

Rgb Mix(Rgb a, Rgb b, float t) {
  // The clamp keeps the blend between the two bytes, so the conversion back to uint8_t cannot
  // overflow.
  t = std::clamp(t, 0.0f, 1.0f);
  auto lerp = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * t)); };
  return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b)};
}

Rgb Shade(Rgb c, float factor) {
  // The factor may exceed 1 (brick tones reach almost 1.3), so the result is clamped before it is
  // narrowed to a byte.
  auto scale = [factor](uint8_t x) { return uint8_t(std::clamp(std::lround(x * factor), 0L, 255L)); };
  return {scale(c.r), scale(c.g), scale(c.b)};
}

// Bricks: four rows of two bricks, every other row shifted by half a brick, in mortar joints.
struct BrickCell {
  float edge;  // distance to the nearest joint, in face units
  int column, row;
};
// Finds the brick under a point on a grid of eight rows and four columns. At u = 0.95, v = 0.2 the
// row is 1 and the shifted position 4.3, so the column is 4, which wraps to 0. The sideways
// distance is 0.3 / 4 = 0.075, the vertical one 0.4 / 8 = 0.05, and the edge is the smaller.
BrickCell Brick(float u, float v) {
  const float rows = 8, columns = 4;
  const int row = int(std::floor(v * rows));
  const float shifted = u * columns + ((row & 1) ? 0.5f : 0.0f);
  const int column = int(std::floor(shifted));
  const float fu = (shifted - float(column)) / columns, fv = v * rows - float(row);
  const float edge = std::min(std::min(fu, 1 / columns - fu), std::min(fv, 1 - fv) / rows);
  // In shifted rows a brick straddles the face's side; wrapping column 4 to 0 gives both halves
  // the same CellHash tone.
  return {edge, ((column % 4) + 4) % 4, row};
}
float BrickDepth(float u, float v) {
  const BrickCell b = Brick(u, v);
  const float joint = 1 - Smooth(0.008f, 0.02f, b.edge);
  return 0.08f * ValueNoise(u * 32, v * 32, 32, 11) + 0.7f * joint;
}
Rgb BrickColour(float u, float v) {
  const BrickCell b = Brick(u, v);
  const float tone = 0.8f + 0.35f * CellHash(b.column, b.row, 12) + 0.15f * ValueNoise(u * 64, v * 64, 64, 13);
  const Rgb brick = Shade({168, 62, 40}, tone);
  return Mix(brick, {190, 184, 172}, 1 - Smooth(0.008f, 0.02f, b.edge));
}

// Pillow tiles: a four-by-four grid of rounded glazed tiles in narrow grout.
float TileShape(float u, float v) {
  const float fu = u * 4 - std::floor(u * 4) - 0.5f, fv = v * 4 - std::floor(v * 4) - 0.5f;
  // The sixth-power norm gives nearly square contours with rounded corners. It passes 1 in the
  // corners, reaching about 1.12.
  const float r = std::pow(std::pow(std::fabs(fu) * 2, 6.0f) + std::pow(std::fabs(fv) * 2, 6.0f), 1 / 6.0f);
  return r;  // 0 at the tile centre, 1 at its border
}
// Depth is 0.15 at the centre, 0.65 at the middle of a side and about 0.94 in a corner.
float TileDepth(float u, float v) { return std::min(1.0f, 0.15f + 0.5f * std::pow(TileShape(u, v), 4.0f)); }
Rgb TileColour(float u, float v) {
  const bool dark = ((int(std::floor(u * 4)) + int(std::floor(v * 4))) & 1) != 0;
  const Rgb glaze = dark ? Rgb{30, 110, 120} : Rgb{200, 225, 215};
  return Mix(glaze, {90, 90, 85}, Smooth(0.85f, 0.95f, TileShape(u, v)));
}

// Rivets: domes on a brushed steel plate.
float RivetDistance(float u, float v) {
  const float fu = u * 6 - std::floor(u * 6) - 0.5f, fv = v * 6 - std::floor(v * 6) - 0.5f;
  return std::sqrt(fu * fu + fv * fv) / 0.32f;  // 1 at the dome's rim
}
float RivetDepth(float u, float v) {
  const float r = RivetDistance(u, v);
  // The dome follows a circular arc: r = 0.6 gives 1 - 0.8 = 0.2. Past the rim the plate is flat,
  // and the test keeps the square root's argument from going negative.
  const float dome = r < 1 ? 1 - std::sqrt(1 - r * r) : 1;
  return 0.1f + 0.6f * dome;
}
Rgb RivetColour(float u, float v) {
  // Four noise cells across u against 128 along v stretch the noise into streaks running along u.
  const float brushed = 0.85f + 0.2f * ValueNoise(u * 4, v * 128, 4, 31);
  const Rgb plate = Shade({150, 155, 165}, brushed);
  return Mix({196, 120, 60}, plate, Smooth(0.95f, 1.0f, RivetDistance(u, v)));
}

// Wood planks: four vertical boards with grain and grooves between them.
float PlankGrain(float u, float v) {
  const float board = std::floor(u * 4);
  // The noise term bends the grain lines, and the board number shifts the phase so that
  // neighbouring boards differ.
  return 0.5f + 0.5f * std::sin((u * 4 - board) * 18 + 6 * ValueNoise(u * 8, v * 4, 8, 41) + board * 2);
}
float PlankDepth(float u, float v) {
  const float fu = u * 4 - std::floor(u * 4);
  // The groove is deepest on the board's edge and gone 4% of a board's width inside it.
  const float groove = 1 - Smooth(0.0f, 0.04f, std::min(fu, 1 - fu));
  return 0.1f + 0.08f * PlankGrain(u, v) + 0.75f * groove;
}
Rgb PlankColour(float u, float v) {
  const float board = std::floor(u * 4);
  const Rgb wood = Mix({120, 70, 30}, {200, 140, 80}, 0.3f + 0.5f * PlankGrain(u, v) + 0.1f * board / 4);
  const float fu = u * 4 - board;
  return Mix(wood, {50, 30, 15}, 1 - Smooth(0.0f, 0.04f, std::min(fu, 1 - fu)));
}

// Ripples: rings around the centre, like a drop in sand.
float RippleRadius(float u, float v) { return std::hypot(u - 0.5f, v - 0.5f); }
float RippleDepth(float u, float v) {
  const float r = RippleRadius(u, v);
  // The rings fade out by radius 0.5, the distance to the nearest border, so the border is a flat
  // 0.5 and opposite edges meet.
  const float fade = 1 - Smooth(0.35f, 0.5f, r);
  return 0.5f - 0.4f * fade * std::cos(r * 2 * kPi * 8);
}
Rgb RippleColour(float u, float v) {
  const float crest = 0.5f + 0.5f * std::cos(RippleRadius(u, v) * 2 * kPi * 8);
  return Shade(Mix({210, 180, 120}, {240, 220, 160}, crest), 0.9f + 0.15f * ValueNoise(u * 64, v * 64, 64, 51));
}

// Pyramids: a four-by-four grid of square studs, gold on dark green.
float PyramidDepth(float u, float v) {
  const float fu = u * 4 - std::floor(u * 4) - 0.5f, fv = v * 4 - std::floor(v * 4) - 0.5f;
  // Taking the larger offset gives square contours and straight slopes, from 0.05 at the tip to
  // 0.85 at the stud's border.
  return std::min(1.0f, 0.05f + 1.6f * std::max(std::fabs(fu), std::fabs(fv)));
}
Rgb PyramidColour(float u, float v) {
  // The colour is chosen by depth, so green starts at 0.7, about 0.41 of a cell from the tip.
  return Mix({230, 190, 60}, {30, 80, 40}, Smooth(0.7f, 0.85f, PyramidDepth(u, v)));
}

// The order here decides which face number gets which material.
const Material kMaterials[kMaterialCount] = {
    {"bricks", BrickDepth, BrickColour},    {"tiles", TileDepth, TileColour},
    {"rivets", RivetDepth, RivetColour},    {"planks", PlankDepth, PlankColour},
    {"ripples", RippleDepth, RippleColour}, {"pyramids", PyramidDepth, PyramidColour},
};

}  // namespace

// The index is not checked: face must lie in 0 to kMaterialCount - 1.
const Material& MaterialOfFace(int face) { return kMaterials[face]; }

}  // namespace mkmedia
