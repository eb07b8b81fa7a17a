// The overlay's three lines from the font atlas the real TextureFont built (written by
// twin_assets), laid out quad for quad as TextureFont::DrawString lays them out.
#pragma once

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <cstdint>
#include <string>
#include <vector>

struct TextVertex {  // as the font's D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1
  float x, y, z, rhw;
  uint32_t color;
  float u, v;
};

class OverlayText {
 public:
  // Reads atlas.txt and atlas.bin and makes the atlas texture; false if they are missing.
  bool Load(const std::string& assets);
  GLuint Atlas() const { return atlas_; }
  // Appends two triangles per visible character of `text` with its first ink at (x, y).
  void Lay(float x, float y, uint32_t color, const std::string& text, std::vector<TextVertex>& out) const;

 private:
  struct Cell {
    float left, top, right, bottom;
  };
  unsigned width_ = 0, height_ = 0, margin_ = 0;
  float scale_ = 1;
  Cell cells_[96] = {};
  GLuint atlas_ = 0;
};
