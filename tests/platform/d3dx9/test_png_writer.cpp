// Test-only: PNG files through stb_image_write (built without our warning flags).
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "test_images.h"

std::vector<uint8_t> MakePng(int width, int height, const PixelAt& pixelAt) {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Rgba c = pixelAt(x, y);
      rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    }
  std::vector<uint8_t> png;
  // The callback is a C function pointer, so its lambda cannot capture and receives the vector
  // through context. It appends, so output arriving in several pieces stays whole. The last
  // argument is the row stride in bytes.
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<uint8_t>*>(context);
        out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
      },
      &png, width, height, 4, rgba.data(), width * 4);
  return png;
}
