// The built-in arrow cursor, drawn from its outline: a classic 12 x 19 arrow, black with a
// white border, in a 32 x 32 monochrome cursor.
#include "icon.h"

#include <algorithm>
#include <array>
#include <string>

namespace platform::gdi {

namespace {

constexpr int kSize = 32;

// Rows of the arrow: 'X' border (white on screen), '.' inside (black), ' ' transparent.
constexpr std::array<const char*, 19> kArrow = {
    "X",           "XX",          "X.X",         "X..X",        "X...X",       "X....X",      "X.....X",
    "X......X",    "X.......X",   "X........X",  "X.....XXXXX", "X..X..X",     "X.X X..X",    "XX  X..X",
    "X    X..X",   "     X..X",   "      X..X",  "      X..X",  "       XX",
};

}  // namespace

// AND mask 0 where the arrow is; XOR white for the border, black inside (AND 0, XOR 0).
HCURSOR ArrowCursor() {
  static void* cursor = [] {
    auto icon = std::make_unique<Icon>();
    icon->isIcon = false;
    icon->width = kSize;
    icon->height = kSize;
    icon->mask.assign(static_cast<size_t>(kSize) * kSize * 2, 0);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const char c = y < static_cast<int>(kArrow.size()) ? kArrow[y][std::min<size_t>(x, std::char_traits<char>::length(kArrow[y]))] : ' ';
        const bool inArrow = c == 'X' || c == '.';
        icon->mask[static_cast<size_t>(y) * kSize + x] = inArrow ? 0u : 0x00FFFFFFu;
        icon->mask[static_cast<size_t>(y + kSize) * kSize + x] = c == 'X' ? 0x00FFFFFFu : 0u;
      }
    icon->stock = true;
    return Objects().Add(std::move(icon));
  }();
  return static_cast<HCURSOR>(cursor);
}

}  // namespace platform::gdi
