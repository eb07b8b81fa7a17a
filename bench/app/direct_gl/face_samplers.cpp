/*
 * Turns the text description of the effect's samplers into GL sampler objects. Each entry's
 * numeric states are translated first, and one that has no translation here makes the whole load
 * return empty. The program must already be linked, because uniform locations are looked up in it.
 */
#include "face_samplers.h"

#include <cstdio>
#include <fstream>

namespace {

// Direct3D's D3DTEXF_* and D3DTADDRESS_* values, as twin_assets writes them.
constexpr unsigned kPoint = 1, kLinear = 2;
constexpr unsigned kWrap = 1, kMirror = 2, kClamp = 3;

// GL folds the minifying and mip filters into one value: min 2 with mip 1 gives
// GL_LINEAR_MIPMAP_NEAREST. A mip of 0 picks a filter that reads only the base level.
bool MinFilter(unsigned min, unsigned mip, GLint& out) {
  const bool linear = min == kLinear;
  if (min != kPoint && !linear) return false;
  if (mip == 0) out = linear ? GL_LINEAR : GL_NEAREST;
  else if (mip == kPoint) out = linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
  else if (mip == kLinear) out = linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
  else return false;
  return true;
}

bool Address(unsigned address, GLint& out) {
  if (address == kWrap) out = GL_REPEAT;
  else if (address == kMirror) out = GL_MIRRORED_REPEAT;
  else if (address == kClamp) out = GL_CLAMP_TO_EDGE;
  else return false;
  return true;
}

}  // namespace

std::vector<FaceSampler> LoadFaceSamplers(const std::string& assets, GLuint program) {
  std::ifstream file(assets + "/samplers.txt");
  std::vector<FaceSampler> samplers;
  std::string name;
  FaceSampler sampler;
  unsigned min = 0, mag = 0, mip = 0, u = 0, v = 0;
  // glUniform1i below writes to the program in use, so this has to come first.
  glUseProgram(program);
  // Reading stops at the end of the file or at the first entry that does not parse.
  while (file >> name >> sampler.texture >> sampler.unit >> min >> mag >> mip >> u >> v) {
    GLint minFilter = 0, wrapS = 0, wrapT = 0;
    if (!MinFilter(min, mip, minFilter) || (mag != kPoint && mag != kLinear) || !Address(u, wrapS) ||
        !Address(v, wrapT)) {
      std::fprintf(stderr, "direct_gl_frame: sampler %s has states the twin does not draw\n", name.c_str());
      return {};
    }
    glGenSamplers(1, &sampler.sampler);
    glSamplerParameteri(sampler.sampler, GL_TEXTURE_MIN_FILTER, minFilter);
    glSamplerParameteri(sampler.sampler, GL_TEXTURE_MAG_FILTER, mag == kLinear ? GL_LINEAR : GL_NEAREST);
    glSamplerParameteri(sampler.sampler, GL_TEXTURE_WRAP_S, wrapS);
    glSamplerParameteri(sampler.sampler, GL_TEXTURE_WRAP_T, wrapT);
    glUniform1i(glGetUniformLocation(program, name.c_str()), static_cast<GLint>(sampler.unit));
    samplers.push_back(sampler);
  }
  if (samplers.empty()) std::fprintf(stderr, "direct_gl_frame: no samplers in %s/samplers.txt\n", assets.c_str());
  return samplers;
}
