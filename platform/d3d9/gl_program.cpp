/*
 * Turns two GLSL sources into a linked program, or returns 0 with the reason on standard error.
 * BuildProgram compiles the fragment stage only if the vertex stage succeeded, then links. The
 * shader objects are deleted on every path, so the caller owns just the program.
 */
#include "gl_program.h"

#include <cstdio>
#include <sstream>
#include <vector>

namespace platform::d3d9 {
namespace {

void PrintWithLineNumbers(const std::string& source) {
  std::istringstream lines(source);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) std::fprintf(stderr, "%4d  %s\n", number, line.c_str());
}

GLuint Compile(GLenum stage, const std::string& source) {
  GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The extra zeroed byte keeps the text terminated even when GL reports a log length of 0.
  std::vector<char> log(static_cast<size_t>(length) + 1);
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  std::fprintf(stderr, "d3d9: %s shader does not compile:\n%s\n", stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
               log.data());
  PrintWithLineNumbers(source);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GLuint BuildProgram(const std::string& vertexSource, const std::string& fragmentSource) {
  GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, fragmentSource) : 0;
  // Also reached when the vertex stage failed; vertex is then 0, which glDeleteShader ignores.
  if (!fragment) {
    glDeleteShader(vertex);
    return 0;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // While attached, the shaders are only marked for deletion; GL frees them along with the
  // program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok) return program;
  // A longer log is cut at 2047 characters.
  char log[2048] = {};
  glGetProgramInfoLog(program, sizeof log, nullptr, log);
  std::fprintf(stderr, "d3d9: program does not link:\n%s\n", log);
  glDeleteProgram(program);
  return 0;
}

}  // namespace platform::d3d9
