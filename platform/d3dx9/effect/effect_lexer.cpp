/*
 * Turns effect source into a flat token list in one forward pass. The main loop alternates between
 * skipping what is not a token and reading one token, until the text ends or an error is recorded.
 * Position, line number and the line-start flag are shared by all steps. Each token keeps its
 * source offset and unaltered text, which lets the scanner cut exact ranges out of the source.
 */
#include "effect_lexer.h"

#include <cctype>

namespace platform::d3dx9 {
namespace {

bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentifierPart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

class Lexer {
 public:
  explicit Lexer(std::string_view source) : source_(source) {}

  // Appends the End token after an error as well. The result is moved out, so a Lexer can run only
  // once.
  LexResult Run() {
    while (result_.error.empty()) {
      SkipSpaceAndComments();
      if (position_ >= source_.size()) break;
      ReadToken();
    }
    result_.tokens.push_back({TokenKind::End, "", source_.size(), line_});
    return std::move(result_);
  }

 private:
  // Yields '\0' past the end, so lookahead needs no bounds check.
  char At(size_t i) const { return i < source_.size() ? source_[i] : '\0'; }

  void Advance() {
    if (source_[position_] == '\n') ++line_;
    ++position_;
  }

  void SkipSpaceAndComments() {
    while (position_ < source_.size() && result_.error.empty()) {
      char c = source_[position_];
      // Only a '#' with nothing but blanks or comments before it on its line starts a directive;
      // ReadToken clears the flag.
      if (c == '\n') atLineStart_ = true;
      if (std::isspace(static_cast<unsigned char>(c))) {
        Advance();
      } else if (c == '/' && At(position_ + 1) == '/') {
        while (position_ < source_.size() && source_[position_] != '\n') Advance();
      } else if (c == '/' && At(position_ + 1) == '*') {
        SkipBlockComment();
      } else if (c == '#' && atLineStart_) {
        SkipPreprocessorLine();
      } else {
        return;
      }
    }
  }

  void SkipBlockComment() {
    int startLine = line_;
    position_ += 2;
    while (position_ < source_.size() && !(source_[position_] == '*' && At(position_ + 1) == '/')) Advance();
    if (position_ >= source_.size()) return Fail(startLine, "unterminated comment");
    position_ += 2;
  }

  void SkipPreprocessorLine() {
    while (position_ < source_.size() && source_[position_] != '\n') {
      // Steps over the backslash so that the next Advance takes the newline: a continued #define
      // is skipped as one directive.
      if (source_[position_] == '\\' && At(position_ + 1) == '\n') Advance();
      Advance();
    }
  }

  void ReadToken() {
    atLineStart_ = false;
    size_t start = position_;
    int line = line_;
    char c = source_[position_];
    TokenKind kind = TokenKind::Punctuation;
    if (IsIdentifierStart(c)) {
      kind = TokenKind::Identifier;
      while (IsIdentifierPart(At(position_))) Advance();
    } else if (IsDigit(c) || (c == '.' && IsDigit(At(position_ + 1)))) {
      kind = TokenKind::Number;
      ReadNumber();
    } else if (c == '"') {
      // The quotes stay in the token text, so offset plus text length is the token's end in the
      // source.
      kind = TokenKind::String;
      Advance();
      while (position_ < source_.size() && source_[position_] != '"' && source_[position_] != '\n') Advance();
      if (At(position_) != '"') return Fail(line, "unterminated string");
      Advance();
    } else {
      Advance();
    }
    result_.tokens.push_back({kind, std::string(source_.substr(start, position_ - start)), start, line});
  }

  void ReadNumber() {
    // In hex an 'e' is a digit, not an exponent: 0x1E+2 gives three tokens, while 1.5e-3f is one.
    bool hex = source_[position_] == '0' && (At(position_ + 1) == 'x' || At(position_ + 1) == 'X');
    while (IsIdentifierPart(At(position_)) || At(position_) == '.') {
      char c = At(position_);
      Advance();
      bool exponent = !hex && (c == 'e' || c == 'E');
      if (exponent && (At(position_) == '+' || At(position_) == '-')) Advance();
    }
  }

  void Fail(int line, const char* message) {
    result_.error = message;
    result_.errorLine = line;
  }

  std::string_view source_;
  size_t position_ = 0;
  int line_ = 1;
  bool atLineStart_ = true;
  LexResult result_;
};

}  // namespace

LexResult LexEffect(std::string_view source) { return Lexer(source).Run(); }

}  // namespace platform::d3dx9
