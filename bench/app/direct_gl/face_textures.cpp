/*
 * Loads the face bitmaps in two stages and hands out the resulting textures by parameter name.
 * Files are read and decoded in turn on the calling thread while worker threads build the mip
 * levels. The uploads then run on the calling thread, where the GL context must be current.
 */
#include "face_textures.h"

#include <cstdio>
#include <future>
#include <memory>
#include <vector>

#include "file_bytes.h"
#include "image/image_decoder.h"
#include "image/texture_image.h"

namespace {

using namespace platform::d3dx9;

// A bitmap decoded here and its mip chain being filtered on a thread of its own, as
// D3DXCreateTextureFromFileExA shares the work out; empty levels when the file cannot be read.
std::future<TextureImage> StartTexture(const char* kind, int face) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%d.bmp", kind, face);
  std::vector<uint8_t> bytes;
  auto decoded = std::make_shared<DecodedImage>();
  if (FAILED(ReadFileBytes(name, bytes)) || FAILED(DecodeImage(bytes.data(), bytes.size(), 16384, *decoded))) {
    std::fprintf(stderr, "direct_gl_frame: cannot load %s\n", name);
    // A failed file still yields a future, so the positions in Load's list stay aligned.
    return std::async(std::launch::deferred, [] { return TextureImage(); });
  }
  // Capturing the shared pointer by value keeps the decoded pixels alive after this function
  // returns.
  return std::async(std::launch::async, [decoded] {
    TextureRequest request;
    request.format = D3DFMT_A8R8G8B8;
    request.filter = D3DX_FILTER_LINEAR;
    request.mipFilter = D3DX_FILTER_LINEAR;
    TextureImage image;
    if (FAILED(BuildTextureImage(*decoded, request, image))) image.levels.clear();
    return image;
  });
}

GLuint Upload(const TextureImage& image) {
  if (image.levels.empty()) return 0;
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The last level is the count minus one: nine levels give 8. GL would otherwise expect the chain
  // to go on to its default maximum.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(image.levels.size() - 1));
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (size_t level = 0; level < image.levels.size(); ++level) {
    const TextureLevel& l = image.levels[level];
    // This format and type pair reads each 32-bit texel as 0xAARRGGBB, the layout of A8R8G8B8.
    glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, static_cast<GLsizei>(l.width),
                 static_cast<GLsizei>(l.height), 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, l.texels.data());
  }
  return texture;
}

}  // namespace

bool FaceTextures::Load() {
  GLuint* const maps[3] = {depth, color, normal};
  const char* const kinds[3] = {"depth", "color", "normal"};
  std::vector<std::future<TextureImage>> images;
  for (int face = 0; face < kFaces; ++face)
    for (const char* kind : kinds) images.push_back(StartTexture(kind, face));
  bool loaded = true;
  for (int face = 0; face < kFaces; ++face) {
    for (int k = 0; k < 3; ++k) {
      // The index repeats the order of the pushes above: face 2's normal map is 2 * 3 + 2 = 8.
      maps[k][face] = Upload(images[static_cast<size_t>(face * 3 + k)].get());
      loaded = loaded && maps[k][face] != 0;
    }
  }
  return loaded;
}

GLuint FaceTextures::Named(const std::string& name, int face) const {
  if (name == "Depth") return depth[face];
  if (name == "Color") return color[face];
  if (name == "Normal") return normal[face];
  return 0;
}
