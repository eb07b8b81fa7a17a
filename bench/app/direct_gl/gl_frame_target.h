// The twin's GL: a 3.3 core context on Mesa's surfaceless EGL display, and the frame it draws
// into (an RGBA8 colour texture and the D16 depth buffer the demo's enumeration picks, row 0 at the top as in the runtime).
#pragma once

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

struct GlFrameTarget {
  // False (with a message on standard error) when no context can be made.
  bool Create(int width, int height);

  int width = 0, height = 0;
  GLuint framebuffer = 0;
  GLuint color = 0;
  GLuint depth = 0;
};
