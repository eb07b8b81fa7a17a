// Splits an effect file into tokens, skipping comments and preprocessor lines (which stay in
// the plain HLSL for glslang's preprocessor).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::d3dx9 {

enum class TokenKind { Identifier, Number, String, Punctuation, End };

struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;
  size_t offset = 0;
  int line = 0;
};

struct LexResult {
  std::vector<Token> tokens;  // always ends with an End token
  std::string error;          // empty on success
  int errorLine = 0;
};

LexResult LexEffect(std::string_view source);

}  // namespace platform::d3dx9
