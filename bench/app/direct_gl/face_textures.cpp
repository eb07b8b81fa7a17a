#include "face_textures.h"

#include <cstdio>
#include <vector>

#include "file_bytes.h"
#include "image/image_decoder.h"
#include "image/texture_image.h"

namespace {

using namespace platform::d3dx9;

GLuint LoadTexture(const char* kind, int face) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%d.bmp", kind, face);
  std::vector<uint8_t> bytes;
  DecodedImage decoded;
  TextureRequest request;
  request.format = D3DFMT_A8R8G8B8;
  request.filter = D3DX_FILTER_LINEAR;
  request.mipFilter = D3DX_FILTER_LINEAR;
  TextureImage image;
  if (FAILED(ReadFileBytes(name, bytes)) || FAILED(DecodeImage(bytes.data(), bytes.size(), 16384, decoded)) ||
      FAILED(BuildTextureImage(decoded, request, image))) {
    std::fprintf(stderr, "direct_gl_frame: cannot load %s\n", name);
    return 0;
  }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(image.levels.size() - 1));
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (size_t level = 0; level < image.levels.size(); ++level) {
    const TextureLevel& l = image.levels[level];
    glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, static_cast<GLsizei>(l.width),
                 static_cast<GLsizei>(l.height), 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, l.texels.data());
  }
  return texture;
}

}  // namespace

bool FaceTextures::Load() {
  for (int face = 0; face < kFaces; ++face) {
    depth[face] = LoadTexture("depth", face);
    color[face] = LoadTexture("color", face);
    normal[face] = LoadTexture("normal", face);
    if (!depth[face] || !color[face] || !normal[face]) return false;
  }
  return true;
}

GLuint FaceTextures::Named(const std::string& name, int face) const {
  if (name == "Depth") return depth[face];
  if (name == "Color") return color[face];
  if (name == "Normal") return normal[face];
  return 0;
}
