/*
 * Turns the text of a resource script into a flat list of tokens, each with the line it starts on.
 * Run alternates SkipSpace and Next until the text is used up, and Next picks the reading method
 * from the first character. They all share one position and one line counter, which only move
 * forward; newlines are counted in SkipSpace alone, since no token can contain one. The list ends
 * with an End token, and bad input stops the run with a SyntaxError.
 */
#include "lexer.h"

#include "syntax_error.h"

#include <cctype>

namespace rc {

namespace {

class Lexer {
 public:
  Lexer(const std::string& file, const std::string& source) : file_(file), text_(source) {}

  std::vector<Token> Run() {
    std::vector<Token> tokens;
    for (SkipSpace(); pos_ < text_.size(); SkipSpace()) tokens.push_back(Next());
    // Added even for an empty text, so a reader of the list has a last token to stop at; its line
    // serves messages about a missing END.
    tokens.push_back(Token{TokenKind::End, "", 0, line_});
    return tokens;
  }

 private:
  // Past the end this gives '\0', so looking ahead needs no bounds check at the call.
  char Peek(size_t ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }

  void SkipSpace() {
    while (pos_ < text_.size()) {
      if (Peek() == '\n') {
        ++line_;
        ++pos_;
      } else if (isspace(static_cast<unsigned char>(Peek()))) {
        ++pos_;
      } else if (Peek() == '/' && Peek(1) == '/') {
        while (pos_ < text_.size() && Peek() != '\n') ++pos_;
      } else if (Peek() == '/' && Peek(1) == '*') {
        const int startLine = line_;
        pos_ += 2;
        while (pos_ < text_.size() && !(Peek() == '*' && Peek(1) == '/')) {
          if (Peek() == '\n') ++line_;
          ++pos_;
        }
        if (pos_ >= text_.size()) throw SyntaxError(file_, startLine, "expected '*/' to close the comment");
        pos_ += 2;
      } else {
        return;
      }
    }
  }

  Token Next() {
    const char c = Peek();
    if (c == '"') return String();
    if (isdigit(static_cast<unsigned char>(c))) return Number();
    if (isalpha(static_cast<unsigned char>(c)) || c == '_') return Word(TokenKind::Name);
    if (c == '#') {
      ++pos_;
      return Word(TokenKind::Directive);
    }
    if (std::string(",|&+-~(){}").find(c) != std::string::npos) {
      ++pos_;
      return Token{TokenKind::Punct, std::string(1, c), 0, line_};
    }
    throw SyntaxError(file_, line_, std::string("unexpected character '") + c + "'");
  }

  Token Word(TokenKind kind) {
    const size_t start = pos_;
    while (isalnum(static_cast<unsigned char>(Peek())) || Peek() == '_') ++pos_;
    // The word must follow '#' directly, so "# include" is refused here.
    if (start == pos_) throw SyntaxError(file_, line_, "expected a directive name after '#'");
    return Token{kind, text_.substr(start, pos_ - start), 0, line_};
  }

  Token Number() {
    const size_t start = pos_;
    while (isalnum(static_cast<unsigned char>(Peek()))) ++pos_;
    // Suffix letters come off before the base is chosen; neither L nor U is a hex digit, so 0x10UL
    // leaves 0x10, which is 16.
    std::string digits = text_.substr(start, pos_ - start);
    while (!digits.empty() && (toupper(digits.back()) == 'L' || toupper(digits.back()) == 'U')) digits.pop_back();
    const bool hex = digits.size() > 2 && digits[0] == '0' && toupper(digits[1]) == 'X';
    const std::string body = hex ? digits.substr(2) : digits;
    long long value = 0;
    for (char d : body) {
      const bool ok = hex ? isxdigit(static_cast<unsigned char>(d)) : isdigit(static_cast<unsigned char>(d));
      // Testing the size before each multiplication keeps value far from overflowing long long.
      // 0x100000000 still gets through the loop, as it grows too large only with its last digit,
      // and is refused by the test below.
      if (!ok || value > 0xFFFFFFFFll) throw SyntaxError(file_, line_, "bad number '" + text_.substr(start, pos_ - start) + "'");
      value = value * (hex ? 16 : 10) + (isdigit(static_cast<unsigned char>(d)) ? d - '0' : toupper(d) - 'A' + 10);
    }
    if (body.empty() || value > 0xFFFFFFFFll) throw SyntaxError(file_, line_, "bad number '" + text_.substr(start, pos_ - start) + "'");
    return Token{TokenKind::Number, text_.substr(start, pos_ - start), value, line_};
  }

  Token String() {
    const int startLine = line_;
    ++pos_;
    std::string value;
    while (true) {
      if (pos_ >= text_.size() || Peek() == '\n') throw SyntaxError(file_, startLine, "expected '\"' to close the string");
      const char c = text_[pos_++];
      if (c == '"') {
        // A doubled quote stands for one quote and the string goes on: "a""b" gives a"b.
        if (Peek() != '"') break;
        ++pos_;
        value += '"';
      } else if (c == '\\') {
        value += Escape();
      } else {
        value += c;
      }
    }
    return Token{TokenKind::String, value, 0, startLine};
  }

  char Escape() {
    const char c = pos_ < text_.size() ? text_[pos_++] : '\0';
    switch (c) {
      case 't': return '\t';
      case 'n': return '\n';
      case 'r': return '\r';
      case 'a': return '\b';  // menu text: right-align what follows
      case '\\': return '\\';
      case '"': return '"';
      default: throw SyntaxError(file_, line_, std::string("unknown escape '\\") + c + "' in string");
    }
  }

  // Both are references, so the caller's strings must outlive the Lexer; Tokenize uses it within a
  // single expression.
  const std::string& file_;
  const std::string& text_;
  size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

std::vector<Token> Tokenize(const std::string& file, const std::string& source) { return Lexer(file, source).Run(); }

std::string Describe(const Token& token) {
  switch (token.kind) {
    case TokenKind::End: return "end of file";
    case TokenKind::String: return "string \"" + token.text + "\"";
    case TokenKind::Directive: return "'#" + token.text + "'";
    default: return "'" + token.text + "'";
  }
}

}  // namespace rc
