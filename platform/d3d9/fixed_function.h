// The fixed-function pipeline as generated GLSL, one program per distinct state, cached.
//
// Covered: XYZRHW (pre-transformed) and XYZ positions (world, view and projection transforms),
// vertex diffuse and specular colours, up to eight texture coordinate sets; lighting reduced to
// ambient and emissive terms (lights themselves are not evaluated); texture stages with DISABLE,
// SELECTARG1/2, MODULATE/2X/4X, ADD, ADDSIGNED, SUBTRACT, BLEND{DIFFUSE,TEXTURE,FACTOR,CURRENT}ALPHA
// on the arguments DIFFUSE, CURRENT, TEXTURE, TFACTOR, SPECULAR with COMPLEMENT and
// ALPHAREPLICATE; alpha test. Not covered: fog, specular addition, texture transforms, bump mapping.
#pragma once

#include <d3d9.h>

#include <array>
#include <cstdint>
#include <unordered_map>

#include "gl.h"

namespace platform::d3d9 {

constexpr int kFixedFunctionStages = 8;

struct FixedFunctionKey {
  struct Stage {
    uint8_t colorOp = D3DTOP_DISABLE, colorArg1 = 0, colorArg2 = 0;
    uint8_t alphaOp = D3DTOP_DISABLE, alphaArg1 = 0, alphaArg2 = 0;
    uint8_t texCoordSet = 0;  // 0xFF: the vertex has no such set
    uint8_t hasTexture = 0;
    bool operator==(const Stage&) const = default;
  };
  uint8_t transformed = 0;  // XYZRHW
  uint8_t hasDiffuse = 0, hasSpecular = 0;
  std::array<uint8_t, 8> texCoordSize = {};  // components of each set; 0 when absent
  uint8_t lighting = 0;
  // Where the lit colour's parts come from: 0 the material, 1 the diffuse, 2 the specular colour.
  uint8_t diffuseSource = 0, ambientSource = 0, emissiveSource = 0;
  uint8_t alphaFunc = D3DCMP_ALWAYS;  // ALWAYS when the test is off
  std::array<Stage, kFixedFunctionStages> stages = {};
  bool operator==(const FixedFunctionKey&) const = default;
};

struct FixedFunctionKeyHash {
  size_t operator()(const FixedFunctionKey& key) const;
};

// Uniform locations of a generated program.
struct FixedFunctionProgram {
  GLuint program = 0;
  GLint worldViewProjection = -1;
  GLint viewport = -1;
  GLint positionFix = -1;
  GLint textureFactor = -1;
  GLint alphaReference = -1;
  GLint ambient = -1;
  GLint materialDiffuse = -1, materialAmbient = -1, materialEmissive = -1;
  uint64_t uniformGeneration = 0;  // the device's count of uniform changes these values hold
};

class FixedFunctionCache {
 public:
  ~FixedFunctionCache();
  // Null when the program cannot be built (the log goes to standard error).
  FixedFunctionProgram* Get(const FixedFunctionKey& key);
  void Clear();  // with the context current
  size_t Size() const { return programs_.size(); }

 private:
  std::unordered_map<FixedFunctionKey, FixedFunctionProgram, FixedFunctionKeyHash> programs_;
};

// Whether the stage operation or argument is one the generated pipeline evaluates.
bool FixedFunctionSupportsOp(DWORD op);
bool FixedFunctionSupportsArg(DWORD arg);

}  // namespace platform::d3d9
