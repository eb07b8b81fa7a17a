// PNG writing through stb_image_write (its one implementation in the platform).
#include "screenshot.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace platform::display {

// Repacks 32-bit pixels into tightly packed RGB bytes for the PNG encoder, returning false for
// unusable arguments or a failed write.
bool WritePng(const std::string& path, const std::vector<uint32_t>& pixels, int width, int height) {
  if (path.empty() || width <= 0 || height <= 0 ||
      pixels.size() < static_cast<size_t>(width) * height) {
    return false;
  }
  // Widening to size_t first keeps the product from overflowing int.
  std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
  for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
    // The top byte is dropped: 0x00336699 becomes 0x33, 0x66, 0x99.
    rgb[i * 3 + 0] = static_cast<unsigned char>(pixels[i] >> 16);
    rgb[i * 3 + 1] = static_cast<unsigned char>(pixels[i] >> 8);
    rgb[i * 3 + 2] = static_cast<unsigned char>(pixels[i]);
  }
  return stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
}

}  // namespace platform::display
