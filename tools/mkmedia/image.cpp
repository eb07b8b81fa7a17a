/*
 * Serialises a square image as an uncompressed BMP, sending each multi-byte header field through
 * one low-byte-first helper so the result does not depend on the host's byte order.
 */
#include "image.h"

#include <fstream>

namespace mkmedia {
namespace {

void PutLe(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(char((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteBmp(const Image& image, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  // Rows are padded to a multiple of four bytes: a width of 3 needs 9 bytes and takes 12, while
  // 256 needs 768 and gets no padding.
  const uint32_t rowBytes = (uint32_t(image.size) * 3 + 3) & ~3u;
  const uint32_t pixelBytes = rowBytes * uint32_t(image.size);
  const uint32_t headerBytes = 14 + 40;
  out.put('B');
  out.put('M');
  PutLe(out, headerBytes + pixelBytes, 4);
  PutLe(out, 0, 4);
  PutLe(out, headerBytes, 4);
  PutLe(out, 40, 4);  // BITMAPINFOHEADER
  PutLe(out, uint32_t(image.size), 4);
  PutLe(out, uint32_t(image.size), 4);  // positive height: bottom-up rows
  PutLe(out, 1, 2);
  PutLe(out, 24, 2);
  PutLe(out, 0, 4);  // BI_RGB
  PutLe(out, pixelBytes, 4);
  PutLe(out, 2835, 4);  // 72 dpi
  PutLe(out, 2835, 4);
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  for (int y = image.size - 1; y >= 0; --y) {
    for (int x = 0; x < image.size; ++x) {
      const Rgb& p = image.At(x, y);
      out.put(char(p.b));
      out.put(char(p.g));
      out.put(char(p.r));
    }
    for (uint32_t pad = uint32_t(image.size) * 3; pad < rowBytes; ++pad) out.put(0);
  }
  // A failed write leaves the stream in its failed state, so this one test covers the earlier
  // puts.
  return bool(out);
}

}  // namespace mkmedia
