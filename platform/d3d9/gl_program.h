// Compiling and linking GLSL; failures print the log with the source lines it points at.
#pragma once

#include <string>

#include "gl.h"

namespace platform::d3d9 {

// 0 when compilation or linking fails (the log goes to standard error).
GLuint BuildProgram(const std::string& vertexSource, const std::string& fragmentSource);

}  // namespace platform::d3d9
