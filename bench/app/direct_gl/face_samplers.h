// The faces' samplers as the effect declares them (samplers.txt, written by twin_assets): the
// unit, the texture parameter bound to it and a GL sampler object with the effect's filters and
// address modes.
#pragma once

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <string>
#include <vector>

struct FaceSampler {
  std::string texture;  // the effect's texture parameter: "Depth", "Color" or "Normal"
  GLuint unit = 0;
  GLuint sampler = 0;
};

// Reads samplers.txt from `assets` and points each sampler uniform of `program` at its unit;
// empty (and a message on standard error) when the file is missing or names an unknown state.
std::vector<FaceSampler> LoadFaceSamplers(const std::string& assets, GLuint program);
