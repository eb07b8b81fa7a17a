/*
 * Loads a prebuilt font atlas into one GL texture and lays strings out as textured triangles in
 * pixel coordinates. Load must succeed before Lay, which depends on the atlas size, scale, margin
 * and cells read there. Lay makes no GL call and only appends to the caller's list.
 */
#include "overlay_text.h"

#include <fstream>
#include <iterator>

bool OverlayText::Load(const std::string& assets) {
  std::ifstream layout(assets + "/atlas.txt");
  if (!(layout >> width_ >> height_ >> scale_ >> margin_)) return false;
  for (Cell& cell : cells_)
    if (!(layout >> cell.left >> cell.top >> cell.right >> cell.bottom)) return false;
  std::ifstream file(assets + "/atlas.bin", std::ios::binary);
  const std::vector<char> texels{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (texels.size() != size_t{width_} * height_ * 2) return false;
  glGenTextures(1, &atlas_);
  glBindTexture(GL_TEXTURE_2D, atlas_);
  // Only level 0 is uploaded; under the default minifying filter the texture would otherwise count
  // as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA4, static_cast<GLsizei>(width_), static_cast<GLsizei>(height_), 0, GL_BGRA,
               GL_UNSIGNED_SHORT_4_4_4_4_REV, texels.data());
  return true;
}

void OverlayText::Lay(float x, float y, uint32_t color, const std::string& text, std::vector<TextVertex>& out) const {
  constexpr float kTextDepth = 0.9f;
  const float screenMargin = margin_ / scale_;
  // Cells carry a margin on both sides of the ink, so the pen starts one margin early and advances
  // by the cell width less two. With scale 1, margin 4 and a 20-texel cell, x = 10 puts the pen at
  // 6, then at 18.
  x -= screenMargin;
  for (unsigned char c : text) {
    if (c < 32 || c > 126) continue;
    const Cell& cell = cells_[c - 32];
    const float w = (cell.right - cell.left) * width_ / scale_, h = (cell.bottom - cell.top) * height_ / scale_;
    if (c != ' ') {
      const float l = x - 0.5f, t = y - 0.5f, r = x + w - 0.5f, b = y + h - 0.5f;
      out.push_back({l, b, kTextDepth, 1.0f, color, cell.left, cell.bottom});
      out.push_back({l, t, kTextDepth, 1.0f, color, cell.left, cell.top});
      out.push_back({r, b, kTextDepth, 1.0f, color, cell.right, cell.bottom});
      out.push_back({r, t, kTextDepth, 1.0f, color, cell.right, cell.top});
      out.push_back({r, b, kTextDepth, 1.0f, color, cell.right, cell.bottom});
      out.push_back({l, t, kTextDepth, 1.0f, color, cell.left, cell.top});
    }
    x += w - 2 * screenMargin;
  }
}
