// One GLSL stage compiled for the benchmarks' direct-GL twins.
#pragma once

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

// The shader of `kind` made from `source`. A failed compile is reported on standard error under
// `who` and the shader is returned all the same: the program it goes into then fails to link.
GLuint CompileGlStage(GLenum kind, const char* source, const char* who);
