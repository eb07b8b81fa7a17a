// The direct-GL floor: its own EGL context with a framebuffer at the frame size, a program
// that draws pre-transformed textured vertices as the runtime's fixed function does, a
// vertex buffer holding the same small quad, and a stream buffer for user vertices.
#pragma once

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <cstdint>
#include <vector>

#include "frame_size.h"

struct GlScene {
  // Null when no context can be made; makes the context current.
  static GlScene* Get();
  void MakeCurrent();
  // The states the runtime's recorded block holds: blend, depth, cull, alpha test, stage 0.
  void ApplyStates();

  GLuint framebuffer = 0;
  GLuint program = 0;
  GLint alphaRefLocation = -1;
  GLuint quadArray = 0;    // vertex array reading `quad`
  GLuint streamArray = 0;  // vertex array reading `stream`
  GLuint indexedArray = 0;  // vertex array reading `corners` through `indices`
  GLuint quad = 0;
  GLuint stream = 0;
  GLuint corners = 0;
  GLuint indices = 0;
  GLuint texture = 0;
  GLuint sampler = 0;
  QuadVertex userQuad[kQuadVertices];
  std::vector<uint32_t> frame;  // read-back pixels
  std::vector<uint32_t> window;  // where a present copies them
  void* display = nullptr;
  void* context = nullptr;
};
