// A square RGB image, rows top-down, and the 24-bit BMP writer for it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mkmedia {

struct Rgb {
  uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

struct Image {
  int size = 0;
  std::vector<Rgb> pixels;  // size × size, rows top-down

  explicit Image(int side) : size(side), pixels(size_t(side) * size_t(side)) {}
  Rgb& At(int x, int y) { return pixels[size_t(y) * size_t(size) + size_t(x)]; }
  const Rgb& At(int x, int y) const { return pixels[size_t(y) * size_t(size) + size_t(x)]; }
};

// Writes a bottom-up 24-bit BMP; false when the file cannot be written.
bool WriteBmp(const Image& image, const std::string& path);

}  // namespace mkmedia
