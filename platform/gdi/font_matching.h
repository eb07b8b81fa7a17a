// Face names to font files through fontconfig, and the one FreeType library.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <optional>
#include <string>

#include "font_configuration.h"

namespace platform::gdi {

struct FaceFile {
  std::string path;
  int index = 0;
  bool bold = false;    // the file's own weight is bold or heavier
  bool italic = false;  // the file's own slant is italic or oblique
};

// The best scalable face fontconfig offers for the family (it substitutes metric-compatible
// faces, and its default face for unknown names); nullopt only when it offers none.
std::optional<FaceFile> MatchFace(const std::string& family, int weight, bool italic);

// Null when FreeType cannot start.
FT_Library FreeTypeLibrary();

}  // namespace platform::gdi
