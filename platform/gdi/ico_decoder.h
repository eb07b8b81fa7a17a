// Decoding of .ico files: the directory, 32-bit BMP images with their AND masks, and
// PNG-compressed images. Every offset and size is checked against the data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform::gdi {

struct DecodedIcon {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> color;  // 0xAARRGGBB, rows top-down
  std::vector<uint32_t> mask;   // 0 opaque, 0x00FFFFFF transparent, rows top-down
};

// The image whose size is nearest `preferredSize` (the larger on a tie) among those that
// decode; nullopt when none does.
std::optional<DecodedIcon> DecodeIco(const uint8_t* data, size_t size, int preferredSize);

}  // namespace platform::gdi
