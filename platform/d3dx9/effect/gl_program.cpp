/*
 * Turns the GLSL of two compiled stages into a linked GL program and moves parameter values into
 * its uniforms. LinkProgram compiles both stages, binds the attribute locations, links, and
 * returns either a program or the annotated logs. ActiveUniforms then lists what the linker kept,
 * and its entries are what UploadUniform and SetSamplerUnit take. The functions work on the
 * current GL context, and UploadUniform also needs the program to be current.
 */
#include "gl_program.h"

// glcorearb.h declares the GL functions only when this is defined before it is included.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <algorithm>
#include <regex>
#include <sstream>

#include "plain_globals.h"

namespace platform::d3dx9 {
namespace {

// Lines count from 1, as in the compiler logs; a number beyond the end gives an empty string.
std::string SourceLine(const std::string& source, int number) {
  std::istringstream lines(source);
  std::string line;
  for (int i = 1; std::getline(lines, line); ++i) {
    if (i == number) return line;
  }
  return "";
}

// Each log line, followed by the GLSL line it points at (Mesa: "0:12(5): error: ...").
std::string AnnotateLog(const std::string& log, const std::string& source, const char* stage) {
  // The first group is the line number: "0:12(5): error: x" yields 12. Lines of another form are
  // kept without a source line.
  static const std::regex located("^[0-9]+:([0-9]+)\\([0-9]+\\): .*");
  std::istringstream lines(log);
  std::string line, annotated;
  std::smatch match;
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    annotated += std::string(stage) + " GLSL: " + line + "\n";
    if (std::regex_match(line, match, located))
      annotated += "    " + match[1].str() + " | " + SourceLine(source, std::stoi(match[1])) + "\n";
  }
  return annotated;
}

std::string ShaderLog(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The reported length includes the closing null. At least one byte is allocated, and returning
  // through c_str drops the null and whatever follows it.
  std::string log(length > 0 ? length : 1, '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  return log.c_str();
}

std::string ProgramLog(GLuint program) {
  GLint length = 0;
  glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  std::string log(length > 0 ? length : 1, '\0');
  glGetProgramInfoLog(program, length, nullptr, log.data());
  return log.c_str();
}

// The shader is returned even when it does not compile, so the caller has to delete it in either
// case; failure shows only as text added to errors.
GLuint CompileShader(GLenum type, const std::string& source, const char* stage, std::string& errors) {
  GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) errors += AnnotateLog(ShaderLog(shader), source, stage);
  return shader;
}

}  // namespace

LinkedProgram LinkProgram(const CompiledStage& vertex, const CompiledStage& pixel, const AttributeLocator& locate) {
  LinkedProgram linked;
  // Both stages are compiled before errors is looked at, so one attempt reports the messages of
  // both. The text after SplitGlobals is also what the log's line numbers refer to.
  GLuint vs = CompileShader(GL_VERTEX_SHADER, SplitGlobals(vertex.glsl), "vertex", linked.errors);
  GLuint fs = CompileShader(GL_FRAGMENT_SHADER, SplitGlobals(pixel.glsl), "pixel", linked.errors);
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  for (const std::string& semantic : vertex.inputSemantics) {
    int location = locate(semantic);
    // A bound location takes effect at the next link, so this has to come before glLinkProgram. A
    // negative location leaves the choice to the linker.
    if (location >= 0) glBindAttribLocation(program, location, AttributeName(semantic).c_str());
  }
  if (linked.errors.empty()) glLinkProgram(program);
  // Stays GL_FALSE when a stage failed to compile, which leads to the same cleanup as a failed
  // link.
  GLint ok = GL_FALSE;
  if (linked.errors.empty()) glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (linked.errors.empty() && !ok) linked.errors = "link: " + ProgramLog(program) + "\n";
  // GL frees a deleted shader only once it is detached; the linked program does not need the
  // shader objects any more.
  glDetachShader(program, vs);
  glDetachShader(program, fs);
  glDeleteShader(vs);
  glDeleteShader(fs);
  if (!ok) {
    glDeleteProgram(program);
    return linked;
  }
  linked.program = program;
  return linked;
}

std::vector<ActiveUniform> ActiveUniforms(unsigned program) {
  GLint count = 0, longest = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  glGetProgramiv(program, GL_ACTIVE_UNIFORM_MAX_LENGTH, &longest);
  std::vector<ActiveUniform> uniforms;
  // The extra character keeps the buffer non-empty even when the program has no active uniforms.
  std::string name(longest + 1, '\0');
  for (GLint i = 0; i < count; ++i) {
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, i, static_cast<GLsizei>(name.size()), &length, &size, &type, name.data());
    ActiveUniform uniform;
    // length leaves out the null, so the remains of a longer name from an earlier round are cut
    // off.
    uniform.name.assign(name.data(), length);
    uniform.type = type;
    uniform.size = size;
    uniform.location = glGetUniformLocation(program, uniform.name.c_str());
    // GL reports an array under its first element, so "fx_globals_offsets[0]" becomes
    // "fx_globals_offsets". The size test keeps the subtraction from wrapping on short names.
    if (uniform.name.size() > 3 && uniform.name.compare(uniform.name.size() - 3, 3, "[0]") == 0)
      uniform.name.resize(uniform.name.size() - 3);
    uniforms.push_back(std::move(uniform));
  }
  return uniforms;
}

bool IsSamplerType(unsigned type) {
  return type == GL_SAMPLER_1D || type == GL_SAMPLER_2D || type == GL_SAMPLER_3D || type == GL_SAMPLER_CUBE;
}

// HLSL's rows x columns matrix is a GLSL matrix whose columns are the HLSL rows (the compiler
// turns mul(v, M) into M * v), so D3DX's row-major values go up as they are.
bool UploadUniform(const ActiveUniform& uniform, const float* values, int elements) {
  GLint at = uniform.location;
  // GL is given no more elements than the uniform holds and no more than the caller has: 10 values
  // for an array of 4 upload 4.
  GLsizei n = std::min(elements, uniform.size);
  std::vector<GLint> integers;
  switch (uniform.type) {
    case GL_FLOAT: glUniform1fv(at, n, values); return true;
    case GL_FLOAT_VEC2: glUniform2fv(at, n, values); return true;
    case GL_FLOAT_VEC3: glUniform3fv(at, n, values); return true;
    case GL_FLOAT_VEC4: glUniform4fv(at, n, values); return true;
    case GL_FLOAT_MAT2: glUniformMatrix2fv(at, n, GL_FALSE, values); return true;
    case GL_FLOAT_MAT3: glUniformMatrix3fv(at, n, GL_FALSE, values); return true;
    case GL_FLOAT_MAT4: glUniformMatrix4fv(at, n, GL_FALSE, values); return true;
    // GLSL counts columns first, so mat2x3 is two columns of three floats, which is a float2x3
    // stored row by row. Hence no transpose here or in the other cases.
    case GL_FLOAT_MAT2x3: glUniformMatrix2x3fv(at, n, GL_FALSE, values); return true;
    case GL_FLOAT_MAT2x4: glUniformMatrix2x4fv(at, n, GL_FALSE, values); return true;
    case GL_FLOAT_MAT3x2: glUniformMatrix3x2fv(at, n, GL_FALSE, values); return true;
    case GL_FLOAT_MAT3x4: glUniformMatrix3x4fv(at, n, GL_FALSE, values); return true;
    case GL_FLOAT_MAT4x2: glUniformMatrix4x2fv(at, n, GL_FALSE, values); return true;
    case GL_FLOAT_MAT4x3: glUniformMatrix4x3fv(at, n, GL_FALSE, values); return true;
    case GL_INT:
    case GL_BOOL:
      // The values arrive as floats, one per element, and the cast drops the fraction: 2.7 goes up
      // as 2.
      for (GLsizei i = 0; i < n; ++i) integers.push_back(static_cast<GLint>(values[i]));
      glUniform1iv(at, n, integers.data());
      return true;
    default: return false;
  }
}

}  // namespace platform::d3dx9

namespace platform::d3dx9 {

void SetSamplerUnit(unsigned program, const ActiveUniform& uniform, int unit) {
  glProgramUniform1i(program, uniform.location, unit);
}

// GL ignores the value 0, so a failed LinkedProgram's program may be passed.
void DeleteProgram(unsigned program) { glDeleteProgram(program); }

}  // namespace platform::d3dx9
