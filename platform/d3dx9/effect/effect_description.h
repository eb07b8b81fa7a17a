// The plain description the effect scanner hands to the compiler and the GL side: what the
// effect file declares, read without glslang, plus the edits that turn it into plain HLSL.
#pragma once

#include <string>
#include <vector>

namespace platform::d3dx9 {

// Replaces [offset, offset + length) of the source; the newlines removed are kept after the
// replacement so that every line of the plain HLSL keeps its number.
struct TextEdit {
  size_t offset = 0;
  size_t length = 0;
  std::string replacement;
};

struct Annotation {
  std::string type;
  std::string name;
  std::string value;  // the literal as written (quotes removed from strings)
};

enum class ParameterKind { Numeric, Texture, Sampler, String };

struct Parameter {
  std::string name;
  std::string typeName;  // as declared: "float4x4", "texture", "sampler2D", ...
  ParameterKind kind = ParameterKind::Numeric;
  int rows = 1;          // float4x4: 4 x 4; float4: 1 x 4; float: 1 x 1
  int columns = 1;
  int elements = 1;      // array length, 1 for a single value
  std::string semantic;
  std::vector<float> defaultValue;  // empty when the declaration has no initialiser
  std::vector<Annotation> annotations;
  int line = 0;
};

// `Name = value;` inside a pass or a sampler_state block, value as written.
struct StateAssignment {
  std::string name;
  int index = 0;  // Sampler[1] = ...: 1
  std::string value;
  int line = 0;
};

struct SamplerDescription {
  std::string name;
  std::string hlslType;  // what glslang is given: sampler1D, sampler2D, sampler3D or samplerCUBE
  std::string texture;   // the texture parameter named by `Texture = <Name>`, or empty
  std::vector<StateAssignment> states;  // the other assignments, in order
  int unit = 0;          // the texture unit the sampler is bound to
};

struct ShaderCompile {
  std::string profile;  // vs_1_1 ... ps_3_0; empty when the pass sets no shader
  std::string entry;
  std::string arguments;  // the text between the parentheses after the entry point
  int line = 0;
};

struct PassDescription {
  std::string name;
  ShaderCompile vertexShader;
  ShaderCompile pixelShader;
  std::vector<StateAssignment> states;  // render and sampler states, in order
  std::vector<Annotation> annotations;
};

struct TechniqueDescription {
  std::string name;
  std::vector<PassDescription> passes;
  std::vector<Annotation> annotations;
};

// A semantic written after a struct member, a function or a parameter, with where it stands.
struct SemanticSite {
  std::string semantic;
  size_t offset = 0;  // of the semantic's identifier in the source
};

struct StructMember {
  std::string type;
  std::string name;
  SemanticSite semantic;
};

struct StructDescription {
  std::string name;
  std::vector<StructMember> members;
};

struct FunctionParameter {
  bool isOutput = false;  // out or inout
  bool isUniform = false;
  std::string type;
  std::string name;
  SemanticSite semantic;
};

struct FunctionDescription {
  std::string name;
  std::string returnType;
  SemanticSite returnSemantic;
  std::vector<FunctionParameter> parameters;
};

struct EffectDescription {
  std::string fileName;
  std::string source;
  std::vector<TextEdit> edits;  // remove the effect-only syntax, sorted by offset
  std::vector<Parameter> parameters;
  std::vector<SamplerDescription> samplers;
  std::vector<TechniqueDescription> techniques;
  std::vector<StructDescription> structs;
  std::vector<FunctionDescription> functions;
};

}  // namespace platform::d3dx9
