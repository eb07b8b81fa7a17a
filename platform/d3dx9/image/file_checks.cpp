#include "file_checks.h"

#include <cstdlib>

namespace platform::d3dx9 {
namespace {

uint32_t Read16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t Read32(const uint8_t* p) { return Read16(p) | Read16(p + 2) << 16; }

bool BmpComplete(const uint8_t* data, size_t size) {
  if (size < 26) return false;
  uint32_t offset = Read32(data + 10), headerSize = Read32(data + 14);
  uint64_t width, height, bits, compression = 0;
  if (headerSize == 12) {
    width = Read16(data + 18);
    height = Read16(data + 20);
    bits = size >= 26 ? Read16(data + 24) : 0;
  } else {
    if (size < 34) return false;
    width = uint64_t(std::llabs(int64_t(int32_t(Read32(data + 18)))));
    height = uint64_t(std::llabs(int64_t(int32_t(Read32(data + 22)))));
    bits = Read16(data + 28);
    compression = Read32(data + 30);
  }
  if (compression != 0 && compression != 3) return true;  // run-length: the decoder refuses it
  uint64_t rowBytes = (width * bits + 31) / 32 * 4;
  return uint64_t(offset) + rowBytes * height <= size;
}

bool TgaRunLengthComplete(const uint8_t* data, size_t size, size_t at, uint64_t pixels, uint32_t pixelBytes) {
  while (pixels > 0) {
    if (at >= size) return false;
    uint8_t header = data[at++];
    uint64_t count = (header & 0x7F) + 1u;
    at += (header & 0x80) ? pixelBytes : count * pixelBytes;
    pixels -= count < pixels ? count : pixels;
  }
  return at <= size;
}

bool TgaComplete(const uint8_t* data, size_t size) {
  if (size < 18) return false;
  uint32_t type = data[2], mapEntryBytes = (data[7] + 7u) / 8, pixelBytes = (data[16] + 7u) / 8;
  uint64_t pixels = uint64_t(Read16(data + 12)) * Read16(data + 14);
  size_t at = 18 + size_t(data[0]) + size_t(Read16(data + 5)) * mapEntryBytes;
  if (type == 1 || type == 2 || type == 3) return at + pixels * pixelBytes <= size;
  if (type == 9 || type == 10 || type == 11) return TgaRunLengthComplete(data, size, at, pixels, pixelBytes);
  return true;
}

uint32_t Read16BigEndian(const uint8_t* p) { return uint32_t(p[0]) << 8 | p[1]; }

// Each table of a DHT segment: class and id, sixteen counts, then that many values. stb_image
// reads a segment cut short by the end of the file as zeros, which declare no codes.
bool HuffmanTablesFit(const uint8_t* segment, size_t length, size_t available) {
  size_t at = 0;
  while (at < length && at < available) {
    if (length - at < 17) return false;
    uint32_t codes = 0;
    for (size_t i = 1; i <= 16 && at + i < available; ++i) codes += segment[at + i];
    if (codes > 256 || length - at - 17 < codes) return false;
    at += 17 + codes;
  }
  return true;
}

// Every 0xFF 0xC4 in the file is taken for a DHT segment: stb_image resynchronises on stray
// bytes and finds segments in places a strict walk would not, so no occurrence is trusted.
// (A valid JPEG has no other 0xFF 0xC4: entropy-coded data stuffs every 0xFF.)
bool JpegHuffmanTablesValid(const uint8_t* data, size_t size) {
  for (size_t at = 0; at + 4 <= size; ++at) {
    if (data[at] != 0xFF || data[at + 1] != 0xC4) continue;
    size_t length = Read16BigEndian(data + at + 2);
    if (length >= 2 && !HuffmanTablesFit(data + at + 4, length - 2, size - at - 4)) return false;
  }
  return true;
}

uint32_t Read32BigEndian(const uint8_t* p) { return Read16BigEndian(p) << 16 | Read16BigEndian(p + 2); }

// stb_image walks the chunks as stored and grows its buffer for a data chunk's declared length
// before reading it, so a short file could make it allocate gigabytes: every chunk up to IEND
// must lie inside the file.
bool PngChunksInsideFile(const uint8_t* data, size_t size) {
  for (size_t at = 8; at + 8 <= size;) {
    uint64_t length = Read32BigEndian(data + at);
    if (length + 12 > size - at) return false;
    if (data[at + 4] == 'I' && data[at + 5] == 'E' && data[at + 6] == 'N' && data[at + 7] == 'D') return true;
    at += size_t(length) + 12;
  }
  return true;  // ends without IEND: stb_image refuses it when it runs out of chunks
}

}  // namespace

bool PassesFileChecks(const uint8_t* data, size_t size, D3DXIMAGE_FILEFORMAT format) {
  if (format == D3DXIFF_BMP) return BmpComplete(data, size);
  if (format == D3DXIFF_TGA) return TgaComplete(data, size);
  if (format == D3DXIFF_JPG) return JpegHuffmanTablesValid(data, size);
  if (format == D3DXIFF_PNG) return PngChunksInsideFile(data, size);
  return true;
}

}  // namespace platform::d3dx9
