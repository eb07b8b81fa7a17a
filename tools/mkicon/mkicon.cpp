// mkicon: writes the program's icon, drawn here from a formula so the build makes the same
// file every time: a bevelled box face on a dark tile, as 16 x 16 and 32 x 32 32-bit images
// and a 64 x 64 PNG-compressed image.
//   mkicon OUTPUT.ico
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

struct Rgba {
  uint8_t r, g, b, a;
};

// The picture at unit coordinates (u, v) in [0, 1): a tile with rounded corners holding a
// square face lit from the top left, its inner relief a diamond.
Rgba Pixel(double u, double v) {
  const double cx = std::fabs(u - 0.5), cy = std::fabs(v - 0.5);
  const double corner = std::hypot(std::fmax(cx - 0.38, 0.0), std::fmax(cy - 0.38, 0.0));
  if (corner > 0.1) return {0, 0, 0, 0};
  const bool face = cx < 0.34 && cy < 0.34;
  if (!face) return {28, 36, 64, 255};
  const bool bevelLight = (u < 0.22 || v < 0.22) && u + v < 1.0;
  const bool bevelDark = (u > 0.78 || v > 0.78) && u + v > 1.0;
  if (bevelLight) return {250, 200, 120, 255};
  if (bevelDark) return {150, 80, 30, 255};
  const double diamond = cx + cy;
  const uint8_t shade = static_cast<uint8_t>(170 + 60 * (1.0 - 2.0 * diamond));
  return diamond < 0.2 ? Rgba{shade, static_cast<uint8_t>(shade / 2 + 40), 40, 255} : Rgba{215, 130, 55, 255};
}

std::vector<Rgba> Draw(int size) {
  std::vector<Rgba> pixels;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) pixels.push_back(Pixel((x + 0.5) / size, (y + 0.5) / size));
  return pixels;
}

void Put16(std::vector<uint8_t>& out, unsigned value) {
  out.push_back(value & 0xFF);
  out.push_back((value >> 8) & 0xFF);
}
void Put32(std::vector<uint8_t>& out, uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// A 32-bit image as an icon stores it: the header (height doubled for the mask), the
// colour rows bottom-up in BGRA, then the 1-bit AND mask rows, each padded to 32 bits.
std::vector<uint8_t> BitmapImage(int size) {
  const std::vector<Rgba> pixels = Draw(size);
  std::vector<uint8_t> out;
  Put32(out, 40);
  Put32(out, size);
  Put32(out, 2 * size);
  Put16(out, 1);
  Put16(out, 32);
  for (int i = 0; i < 6; ++i) Put32(out, 0);
  for (int y = size - 1; y >= 0; --y)
    for (int x = 0; x < size; ++x) {
      const Rgba& p = pixels[y * size + x];
      out.insert(out.end(), {p.b, p.g, p.r, p.a});
    }
  const int maskStride = ((size + 31) / 32) * 4;
  for (int y = size - 1; y >= 0; --y) {
    std::vector<uint8_t> row(maskStride, 0);
    for (int x = 0; x < size; ++x)
      if (pixels[y * size + x].a == 0) row[x / 8] |= 0x80 >> (x % 8);
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

std::vector<uint8_t> PngImage(int size) {
  const std::vector<Rgba> pixels = Draw(size);
  std::vector<uint8_t> out;
  stbi_write_png_to_func(Append, &out, size, size, 4, pixels.data(), size * 4);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: mkicon OUTPUT.ico\n");
    return 2;
  }
  struct Entry {
    int size;
    std::vector<uint8_t> data;
  };
  const std::vector<Entry> entries = {{16, BitmapImage(16)}, {32, BitmapImage(32)}, {64, PngImage(64)}};
  std::vector<uint8_t> file;
  Put16(file, 0);
  Put16(file, 1);
  Put16(file, static_cast<unsigned>(entries.size()));
  uint32_t offset = 6 + 16 * static_cast<uint32_t>(entries.size());
  for (const Entry& e : entries) {
    file.insert(file.end(), {static_cast<uint8_t>(e.size), static_cast<uint8_t>(e.size), 0, 0});
    Put16(file, 1);
    Put16(file, 32);
    Put32(file, static_cast<uint32_t>(e.data.size()));
    Put32(file, offset);
    offset += static_cast<uint32_t>(e.data.size());
  }
  for (const Entry& e : entries) file.insert(file.end(), e.data.begin(), e.data.end());
  FILE* out = fopen(argv[1], "wb");
  if (out == nullptr || fwrite(file.data(), 1, file.size(), out) != file.size() || fclose(out) != 0) {
    fprintf(stderr, "mkicon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
