/*
 * Builds BMP files in memory from a function that gives the colour of each pixel. The pixel rows
 * are packed first, because the headers need their total size; then headers, palette and pixels
 * are joined in file order. For 8 bits and below, the palette is collected in a first pass and
 * pixels are stored as indices into it.
 */
#include "test_images.h"

#include <algorithm>
#include <fstream>

namespace {

// BMP fields are little-endian, so the low byte goes first.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

std::vector<Rgba> PaletteOf(int width, int height, const PixelAt& pixelAt) {
  std::vector<Rgba> palette;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Rgba c = pixelAt(x, y);
      // Colours keep the order in which they are first met, and that position is the index PutRow
      // writes.
      if (std::find(palette.begin(), palette.end(), c) == palette.end()) palette.push_back(c);
    }
  return palette;
}

void PutRow(std::vector<uint8_t>& out, int width, int y, int bits, const std::vector<Rgba>& palette,
            const PixelAt& pixelAt) {
  size_t start = out.size();
  uint32_t accumulator = 0;
  int pending = 0;
  for (int x = 0; x < width; ++x) {
    Rgba c = pixelAt(x, y);
    if (bits <= 8) {
      uint32_t index = uint32_t(std::find(palette.begin(), palette.end(), c) - palette.begin());
      // The leftmost pixel ends up in the highest bits: at 4 bits, indices 1 and 2 give the byte
      // 0x12.
      accumulator = accumulator << bits | index;
      pending += bits;
      if (pending == 8) {
        out.push_back(uint8_t(accumulator));
        accumulator = 0;
        pending = 0;
      }
    } else if (bits == 16) {
      // Keeps the top five bits of each channel, so 255 becomes 31.
      Put16(out, uint32_t(c.r >> 3) << 10 | uint32_t(c.g >> 3) << 5 | uint32_t(c.b >> 3));
    } else {
      out.insert(out.end(), {c.b, c.g, c.r});
      if (bits == 32) out.push_back(c.a);
    }
  }
  // Left-aligns a partial byte: at 1 bit, indices 1, 0, 1 become 10100000. The loop then pads the
  // row to a multiple of 4 bytes, for example 9 to 12.
  if (pending > 0) out.push_back(uint8_t(accumulator << (8 - pending)));
  while ((out.size() - start) % 4 != 0) out.push_back(0);
}

}  // namespace

std::vector<uint8_t> MakeBmp(int width, int height, int bits, bool topDown, const PixelAt& pixelAt) {
  std::vector<Rgba> palette = bits <= 8 ? PaletteOf(width, height, pixelAt) : std::vector<Rgba>{};
  uint32_t paletteBytes = bits <= 8 ? (1u << bits) * 4 : 0;
  std::vector<uint8_t> pixels;
  for (int row = 0; row < height; ++row) PutRow(pixels, width, topDown ? row : height - 1 - row, bits, palette, pixelAt);
  std::vector<uint8_t> out = {'B', 'M'};
  // Pixel data starts after both headers and the full palette: 54 + 256 * 4 = 1078 at 8 bits.
  uint32_t offset = 14 + 40 + paletteBytes;
  Put32(out, offset + uint32_t(pixels.size()));
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, uint32_t(width));
  Put32(out, uint32_t(topDown ? -height : height));
  Put16(out, 1);
  Put16(out, uint32_t(bits));
  Put32(out, 0);  // BI_RGB
  Put32(out, uint32_t(pixels.size()));
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, bits <= 8 ? 1u << bits : 0);
  Put32(out, 0);
  // Unused palette slots are filled with black, so the table always has the size the header
  // states.
  for (uint32_t i = 0; i < paletteBytes / 4; ++i) {
    Rgba c = i < palette.size() ? palette[i] : Rgba{0, 0, 0, 0};
    out.insert(out.end(), {c.b, c.g, c.r, 0});
  }
  out.insert(out.end(), pixels.begin(), pixels.end());
  return out;
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
