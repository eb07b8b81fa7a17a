/*
 * Turns one source string into a shader object for the caller to attach, printing at most 2047
 * characters of a failed compile's log.
 */
#include "gl_stage.h"

#include <cstdio>

GLuint CompileGlStage(GLenum kind, const char* source, const char* who) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    std::fprintf(stderr, "%s: shader: %s\n", who, log);
  }
  return shader;
}
