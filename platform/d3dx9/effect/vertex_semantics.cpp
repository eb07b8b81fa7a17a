/*
 * Splits a canonical semantic into its name and trailing index and finds the name in a table of
 * declaration usages; the outputs are written only on success.
 */
#include "vertex_semantics.h"

#include <cctype>
#include <cstdlib>

namespace platform::d3dx9 {

bool DeclarationUsageOf(const std::string& canonicalSemantic, BYTE& usage, BYTE& usageIndex) {
  static const struct {
    const char* name;
    D3DDECLUSAGE usage;
  } kUsages[] = {{"POSITION", D3DDECLUSAGE_POSITION}, {"BLENDWEIGHT", D3DDECLUSAGE_BLENDWEIGHT},
                 {"BLENDINDICES", D3DDECLUSAGE_BLENDINDICES}, {"NORMAL", D3DDECLUSAGE_NORMAL},
                 {"PSIZE", D3DDECLUSAGE_PSIZE}, {"TEXCOORD", D3DDECLUSAGE_TEXCOORD},
                 {"TANGENT", D3DDECLUSAGE_TANGENT}, {"BINORMAL", D3DDECLUSAGE_BINORMAL},
                 {"TESSFACTOR", D3DDECLUSAGE_TESSFACTOR}, {"POSITIONT", D3DDECLUSAGE_POSITIONT},
                 {"COLOR", D3DDECLUSAGE_COLOR}, {"FOG", D3DDECLUSAGE_FOG}, {"DEPTH", D3DDECLUSAGE_DEPTH},
                 {"SAMPLE", D3DDECLUSAGE_SAMPLE}};
  // Walks back over the trailing digits: "TEXCOORD12" splits into "TEXCOORD" and 12. Without
  // digits, atoi sees an empty string and the index is 0.
  size_t digits = canonicalSemantic.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(canonicalSemantic[digits - 1]))) --digits;
  std::string name = canonicalSemantic.substr(0, digits);
  int index = std::atoi(canonicalSemantic.c_str() + digits);
  // Direct3D 9 usage indices run from 0 to 15, so TEXCOORD16 is refused before the narrowing to
  // BYTE.
  if (index > 15) return false;
  for (const auto& entry : kUsages) {
    // The whole name has to match, which keeps POSITIONT apart from POSITION.
    if (name == entry.name) {
      usage = BYTE(entry.usage);
      usageIndex = BYTE(index);
      return true;
    }
  }
  return false;
}

}  // namespace platform::d3dx9
