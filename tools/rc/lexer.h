// Tokens of a resource script: names, numbers (decimal, 0x hex, optional L/U suffix),
// quoted strings with C escapes and "" for a quote, punctuation, and '#' directives.
// Comments (// and /* */) are skipped.
#pragma once

#include <string>
#include <vector>

namespace rc {

enum class TokenKind { Name, Number, String, Punct, Directive, End };

struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;  // the name, the string's value, the punctuation, the directive's word
  long long number = 0;
  int line = 0;
};

// Throws SyntaxError for an unterminated string or comment, a bad number or a stray character.
std::vector<Token> Tokenize(const std::string& file, const std::string& source);

std::string Describe(const Token& token);  // for error messages: "'BEGIN'", "end of file", ...

}  // namespace rc
