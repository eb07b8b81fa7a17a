/*
 * Turns the bytes of an .ico file into one top-down ARGB image with a matching mask. The directory
 * is read into entries that point into the caller's buffer, these are sorted by closeness to the
 * wanted size, and the first that decodes is returned. Each entry is tried as PNG when it starts
 * with the PNG signature and as a 32-bit bitmap otherwise. Nothing is kept between calls, and the
 * buffer only has to live until the call returns.
 */
#include "ico_decoder.h"

#include "bitmap.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
// The same limit as the width check in DecodeBitmap. It also keeps the int arithmetic in DecodePng
// small: 1024 x 1024 x 4 is 4194304.
#define STBI_MAX_DIMENSIONS 1024
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform::gdi {

namespace {

constexpr size_t kDirectoryHeader = 6;
constexpr size_t kDirectoryEntry = 16;
constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Built byte by byte in little-endian order, so p needs no alignment. The bytes 28 00 00 00 (hex)
// read as 40.
uint32_t Read16(const uint8_t* p) { return p[0] | (p[1] << 8); }
uint32_t Read32(const uint8_t* p) { return Read16(p) | (Read16(p + 2) << 16); }

struct Entry {
  int size;  // the directory's width (0 means 256)
  const uint8_t* data;
  size_t length;
};

std::optional<DecodedIcon> DecodePng(const uint8_t* data, size_t length) {
  if (length > static_cast<size_t>(INT32_MAX)) return std::nullopt;
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(length), &width, &height, &channels, 4);
  if (pixels == nullptr) return std::nullopt;
  DecodedIcon icon;
  icon.width = width;
  icon.height = height;
  for (int i = 0; i < width * height; ++i) {
    const stbi_uc* p = pixels + 4 * i;
    // stb_image delivers the bytes as R, G, B, A. Red 0x12, green 0x34, blue 0x56 and alpha 0xFF
    // become 0xFF123456.
    icon.color.push_back((uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2]);
    // A PNG has no AND mask, so one is derived: only pixels with alpha 0 count as transparent, and
    // partial alpha stays in the colour.
    icon.mask.push_back(p[3] == 0 ? 0x00FFFFFFu : 0u);
  }
  stbi_image_free(pixels);
  return icon;
}

// BITMAPINFOHEADER, colour rows bottom-up (BGRA), AND rows bottom-up padded to 32 bits.
std::optional<DecodedIcon> DecodeBitmap(const uint8_t* data, size_t length) {
  if (length < 40 || Read32(data) < 40 || Read32(data) > length) return std::nullopt;
  const auto width = static_cast<int32_t>(Read32(data + 4));
  const auto doubledHeight = static_cast<int32_t>(Read32(data + 8));
  if (Read16(data + 12) != 1 || Read16(data + 14) != 32 || Read32(data + 16) != 0) return std::nullopt;
  // The stored height counts the colour rows and the AND rows together, so a 32 x 32 image says 64
  // and an odd value is refused.
  if (doubledHeight <= 0 || doubledHeight % 2 != 0 || !Bitmap::SizeIsSane(width, doubledHeight / 2) || width > 1024) return std::nullopt;
  const int height = doubledHeight / 2;
  const size_t colorBytes = static_cast<size_t>(width) * height * 4;
  // One bit per pixel, rounded up to whole 32-bit words: a width of 32 takes 4 bytes a row, a
  // width of 33 takes 8.
  const size_t maskStride = ((static_cast<size_t>(width) + 31) / 32) * 4;
  const size_t start = Read32(data);
  // The first check made sure that start is at most length, so this subtraction cannot wrap.
  if (length - start < colorBytes + maskStride * height) return std::nullopt;
  const uint8_t* colors = data + start;
  const uint8_t* masks = colors + colorBytes;
  DecodedIcon icon;
  icon.width = width;
  icon.height = height;
  for (int y = 0; y < height; ++y) {
    const int sourceRow = height - 1 - y;
    for (int x = 0; x < width; ++x) {
      icon.color.push_back(Read32(colors + (static_cast<size_t>(sourceRow) * width + x) * 4));
      // The leftmost pixel is the highest bit of its byte: x = 10 reads bit 5 of byte 1.
      const bool transparent = (masks[sourceRow * maskStride + x / 8] >> (7 - x % 8)) & 1;
      icon.mask.push_back(transparent ? 0x00FFFFFFu : 0u);
    }
  }
  return icon;
}

std::optional<DecodedIcon> DecodeEntry(const Entry& entry) {
  if (entry.length >= sizeof kPngSignature && memcmp(entry.data, kPngSignature, sizeof kPngSignature) == 0)
    return DecodePng(entry.data, entry.length);
  return DecodeBitmap(entry.data, entry.length);
}

std::vector<Entry> Directory(const uint8_t* data, size_t size) {
  std::vector<Entry> entries;
  // Type 1 marks icons; cursor files carry type 2 and yield no entries.
  if (data == nullptr || size < kDirectoryHeader || Read16(data) != 0 || Read16(data + 2) != 1) return entries;
  const size_t count = Read16(data + 4);
  if (size < kDirectoryHeader + count * kDirectoryEntry) return entries;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* e = data + kDirectoryHeader + i * kDirectoryEntry;
    const size_t length = Read32(e + 8), offset = Read32(e + 12);
    // The offset is tested first so that size - offset cannot wrap. A bad entry is skipped without
    // losing the others.
    if (offset > size || length > size - offset || length == 0) continue;
    entries.push_back({e[0] == 0 ? 256 : e[0], data + offset, length});
  }
  return entries;
}

}  // namespace

std::optional<DecodedIcon> DecodeIco(const uint8_t* data, size_t size, int preferredSize) {
  std::vector<Entry> entries = Directory(data, size);
  std::stable_sort(entries.begin(), entries.end(), [preferredSize](const Entry& a, const Entry& b) {
    const int da = std::abs(a.size - preferredSize), db = std::abs(b.size - preferredSize);
    // With 32 preferred, 16 and 48 are equally far away and 48 goes first. Entries of equal size
    // keep their directory order.
    return da != db ? da < db : a.size > b.size;
  });
  for (const Entry& entry : entries)
    if (std::optional<DecodedIcon> icon = DecodeEntry(entry)) return icon;
  return std::nullopt;
}

}  // namespace platform::gdi
