// The six face materials. Each gives, at a point (u, v) of the face in [0, 1) (v downwards),
// the depth below the face's top surface (0 at the top, 1 at the deepest) and the colour.
// Every material tiles, so its maps wrap without a seam.
#pragma once

#include "image.h"

namespace mkmedia {

struct Material {
  const char* name;
  float (*depth)(float u, float v);
  Rgb (*colour)(float u, float v);
};

constexpr int kMaterialCount = 6;
const Material& MaterialOfFace(int face);

}  // namespace mkmedia
