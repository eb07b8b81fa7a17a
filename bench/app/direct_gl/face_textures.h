// The eighteen face bitmaps as GL textures with their full mip chains, decoded and filtered by
// the same image code as D3DXCreateTextureFromFileExA (linear filter, A8R8G8B8) and shared out
// as it does (each file decoded in turn, its levels filtered on a thread of their own), uploaded
// once.
#pragma once

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <string>

constexpr int kFaces = 6;

struct FaceTextures {
  // Reads depthN.bmp, colorN.bmp and normalN.bmp from the working folder; false if one fails.
  bool Load();
  // The face's texture the effect parameter `name` ("Depth", "Color", "Normal") holds, or 0.
  GLuint Named(const std::string& name, int face) const;

  GLuint depth[kFaces] = {};
  GLuint color[kFaces] = {};
  GLuint normal[kFaces] = {};
};
