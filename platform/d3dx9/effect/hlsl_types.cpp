/*
 * Reads an HLSL type name into a kind and a size, and an initialiser's text into a flat list of
 * floats. Both entry points scan characters and compare prefixes without a grammar, and neither
 * reports an error: a type name that fits nothing comes back as 0 x 0, and initialiser text that
 * is no number is skipped. They share no state and can be called in any order.
 */
#include "hlsl_types.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "ascii.h"

namespace platform::d3dx9 {
namespace {

// No entry is a prefix of another, so at most one can fit a name and their order does not matter.
const char* const kScalarBases[] = {"float", "half", "double", "int", "uint", "bool", "dword",
                                    "min16float", "min10float", "min16int", "min16uint"};

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// "4x4" -> 4, 4; "3" -> 1, 3; "" -> 1, 1.
bool ParseDimensions(std::string_view suffix, int& rows, int& columns) {
  if (suffix.empty()) {
    rows = columns = 1;
    return true;
  }
  auto digit = [](char c) { return c >= '1' && c <= '4'; };
  if (suffix.size() == 1 && digit(suffix[0])) {
    rows = 1;
    columns = suffix[0] - '0';
    return true;
  }
  if (suffix.size() == 3 && digit(suffix[0]) && suffix[1] == 'x' && digit(suffix[2])) {
    rows = suffix[0] - '0';
    columns = suffix[2] - '0';
    return true;
  }
  return false;
}

// vector<float, 3> and matrix<float, 4, 4>.
void ParseTemplate(std::string_view typeName, HlslType& type) {
  std::vector<int> numbers;
  for (size_t i = 0; i < typeName.size(); ++i) {
    // A digit counts only when no letter or digit stands before it, which keeps digits of the
    // element type out: "matrix<min16float, 4, 4>" gives 4, 4 and not 1 or 6. With an unexpected
    // count of numbers the size stays 0 x 0.
    if (std::isdigit(static_cast<unsigned char>(typeName[i])) && (i == 0 || !std::isalnum(static_cast<unsigned char>(typeName[i - 1]))))
      numbers.push_back(typeName[i] - '0');
  }
  bool isMatrix = StartsWith(typeName, "matrix");
  if (isMatrix && numbers.size() == 2) {
    type.rows = numbers[0];
    type.columns = numbers[1];
  } else if (!isMatrix && numbers.size() == 1) {
    type.rows = 1;
    type.columns = numbers[0];
  }
}

}  // namespace

HlslType ParseHlslType(std::string_view typeName) {
  HlslType type;
  std::string lower = ToLower(typeName);
  if (StartsWith(lower, "texture")) {
    type.kind = ParameterKind::Texture;
  } else if (StartsWith(lower, "sampler")) {
    type.kind = ParameterKind::Sampler;
    std::string_view rest = std::string_view(lower).substr(7);
    // "sampler" has 7 characters; a bare "sampler" or any other ending is taken as 2D.
    type.samplerType = rest == "1d" ? "sampler1D" : rest == "3d" ? "sampler3D" : rest == "cube" ? "samplerCUBE" : "sampler2D";
  } else if (lower == "string") {
    type.kind = ParameterKind::String;
  } else if (lower == "vertexshader" || lower == "pixelshader") {
    type.isShader = true;
  } else if (lower == "matrix") {
    type.rows = type.columns = 4;
  } else if (lower == "vector") {
    type.rows = 1;
    type.columns = 4;
  } else if (StartsWith(lower, "matrix<") || StartsWith(lower, "vector<")) {
    ParseTemplate(lower, type);
  } else {
    for (const char* base : kScalarBases) {
      // The whole remainder must be a dimension: "float4x4" leaves "4x4" and fits, while
      // "floating" leaves "ing" and does not.
      if (StartsWith(lower, base) && ParseDimensions(std::string_view(lower).substr(std::string_view(base).size()), type.rows, type.columns))
        break;
      // Reached for each base that does not fit, so a struct name leaves the loop as 0 x 0.
      type.rows = type.columns = 0;
    }
  }
  return type;
}

std::vector<float> ParseDefaultValue(std::string_view initialiser) {
  std::vector<float> values;
  std::string text(initialiser);
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    bool numberStart = std::isdigit(static_cast<unsigned char>(c)) ||
                       (c == '.' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])));
    if (numberStart && (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1])))) {
      char* end = nullptr;
      float value = std::strtof(text.c_str() + i, &end);
      // The number is parsed from its first digit, so its sign is looked for backwards, across
      // spaces: both "-2" and "- 2" give -2.
      size_t j = i;
      while (j > 0 && std::isspace(static_cast<unsigned char>(text[j - 1]))) --j;
      if (j > 0 && text[j - 1] == '-') value = -value;
      values.push_back(value);
      i = static_cast<size_t>(end - text.c_str());
      while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) ++i;  // 1.0f, 2h
    } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      // Takes the word with its digits, so the 2 of "float2(1, -2)" is not read as a value and the
      // result is 1, -2.
      size_t j = i;
      while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_')) ++j;
      std::string word = text.substr(i, j - i);
      if (word == "true") values.push_back(1.0f);
      if (word == "false") values.push_back(0.0f);
      i = j;
    } else {
      ++i;
    }
  }
  return values;
}

}  // namespace platform::d3dx9
