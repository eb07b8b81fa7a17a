// PNG files of 0x00RRGGBB pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::display {

bool WritePng(const std::string& path, const std::vector<uint32_t>& pixels, int width, int height);

}  // namespace platform::display
