/*
 * Reads the declarations of an effect file and records both what they say and which source ranges
 * must be cut or replaced to leave plain HLSL. ScanEffect lexes the text, then a Scanner walks the
 * tokens once from front to back, choosing a method for each global construct by its first words.
 * The methods share one token index, the growing description and a sampler waiting for its
 * declaration to end. Function bodies are stepped over, not parsed. The first error is thrown as a
 * ScanError and ends the scan.
 */
#include "effect_scanner.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "ascii.h"
#include "bracket_nesting.h"
#include "effect_lexer.h"
#include "hlsl_types.h"

namespace platform::d3dx9 {
namespace {

// Thrown inside the scanner only, caught by ScanEffect.
struct ScanError {
  std::string message;
  int line;
};

// Words stepped over before a type, in globals, struct members and function parameters alike.
const std::set<std::string> kQualifiers = {"static", "const", "uniform", "extern", "shared", "volatile",
                                           "row_major", "column_major", "inline", "precise"};

// A descent parser without backtracking: index_ only grows. tokens_ must not change during Run,
// because methods hold references and pointers to its elements.
class Scanner {
 public:
  Scanner(std::string_view source, std::string fileName) : source_(source) {
    description_.fileName = std::move(fileName);
    description_.source = std::string(source);
  }

  EffectDescription Run(std::vector<Token> tokens) {
    tokens_ = std::move(tokens);
    // Has to look at every token before parsing starts, since SkipGroup later passes over function
    // bodies without examining them.
    RefuseUnsupportedSyntax();
    while (Peek().kind != TokenKind::End) ScanGlobal();
    std::sort(description_.edits.begin(), description_.edits.end(),
              [](const TextEdit& a, const TextEdit& b) { return a.offset < b.offset; });
    return std::move(description_);
  }

 private:
  // --- tokens ---
  const Token& Peek(size_t ahead = 0) const { return tokens_[std::min(index_ + ahead, tokens_.size() - 1)]; }
  // Compares text, not kind. String tokens keep their quotes and the End token is empty, so
  // neither can match a keyword.
  bool PeekIs(const char* text, size_t ahead = 0) const { return Peek(ahead).text == text; }
  const Token& Next() {
    const Token& token = Peek();
    // This throw is what ends loops such as TextUntil and SkipGroup when a bracket or a ';' is
    // missing.
    if (token.kind == TokenKind::End) throw ScanError{"unexpected end of file", token.line};
    ++index_;
    return token;
  }
  bool Accept(const char* text) {
    if (!PeekIs(text)) return false;
    ++index_;
    return true;
  }
  const Token& Expect(const char* text) {
    if (!PeekIs(text)) throw ScanError{std::string("expected '") + text + "' before '" + Peek().text + "'", Peek().line};
    return Next();
  }
  const Token& ExpectIdentifier(const char* what) {
    if (Peek().kind != TokenKind::Identifier) throw ScanError{std::string("expected ") + what, Peek().line};
    return Next();
  }
  // Valid only once a token has been consumed. Gives the exclusive end of a range for Blank.
  size_t EndOfPrevious() const { return tokens_[index_ - 1].offset + tokens_[index_ - 1].text.size(); }

  // Skips a balanced (), {}, [] or <> group starting at the current token. Angle brackets
  // count only in a group they open (annotations, templates): elsewhere they compare.
  void SkipGroup() {
    std::string open = "({[", close = ")}]";
    if (PeekIs("<")) {
      open += '<';
      close += '>';
    }
    // Holds the closers still awaited, innermost last. For "(a[1])" it grows to ")" and "]", then
    // empties at the final ")", which ends the loop.
    std::vector<char> stack;
    do {
      const Token& token = Next();
      // Brackets inside string literals do not count.
      if (token.kind != TokenKind::Punctuation) continue;
      char c = token.text[0];
      if (open.find(c) != std::string::npos) stack.push_back(close[open.find(c)]);
      else if (!stack.empty() && c == stack.back()) stack.pop_back();
    } while (!stack.empty());
  }

  // The source text of the tokens up to (not including) the first `stop` at nesting depth 0.
  std::string TextUntil(const char* stop) {
    size_t start = Peek().offset;
    int depth = 0;
    // A stop inside brackets is passed over: with ")" as the stop, "f(1), 2)" yields "f(1), 2".
    while (depth > 0 || !PeekIs(stop)) {
      const std::string& text = Next().text;
      if (text == "(" || text == "{" || text == "[") ++depth;
      if (text == ")" || text == "}" || text == "]") --depth;
    }
    return std::string(source_.substr(start, Peek().offset - start));
  }

  // Records the half-open range [from, to). The source itself is not touched, so offsets taken
  // from tokens stay valid during the whole scan.
  void Blank(size_t from, size_t to, std::string replacement = "") {
    description_.edits.push_back({from, to - from, std::move(replacement)});
  }

  // --- global scope ---
  void RefuseUnsupportedSyntax() {
    BracketDepth depth;
    // Stops one short of the End token, which also keeps the look at tokens_[i + 1] in range.
    for (size_t i = 0; i + 1 < tokens_.size(); ++i) {
      if (tokens_[i].kind == TokenKind::Punctuation) depth.Take(tokens_[i].text[0]);
      if (depth.Deepest() > kMaxBracketNesting)
        throw ScanError{"brackets nested deeper than " + std::to_string(kMaxBracketNesting) + " levels", tokens_[i].line};
      if (tokens_[i].text == "asm" || tokens_[i].text == "_asm" || tokens_[i].text == "__asm")
        throw ScanError{"asm blocks are not supported", tokens_[i].line};
      if (tokens_[i].text == "noise" && tokens_[i + 1].text == "(")
        throw ScanError{"the noise intrinsic is not supported", tokens_[i].line};
    }
  }

  void ScanGlobal() {
    const Token& token = Peek();
    // Also takes the ';' after a struct, because ScanStruct returns right after the closing brace.
    if (Accept(";")) return;
    if (token.kind != TokenKind::Identifier) throw ScanError{"syntax error at '" + token.text + "'", token.line};
    if (token.text == "technique" || token.text == "technique9") return ScanTechnique();
    if (token.text == "struct") return ScanStruct();
    // Typedefs are not recorded and get no edit, so they stay in the plain HLSL.
    if (token.text == "typedef") {
      TextUntil(";");
      Next();
      return;
    }
    ScanDeclaration();
  }

  // --- annotations: < type name = value; ... > ---
  std::vector<Annotation> ScanAnnotations() {
    std::vector<Annotation> annotations;
    if (!Accept("<")) return annotations;
    while (!Accept(">")) {
      Annotation annotation;
      annotation.type = ExpectIdentifier("an annotation type").text;
      annotation.name = ExpectIdentifier("an annotation name").text;
      Expect("=");
      annotation.value = TextUntil(";");
      if (annotation.value.size() >= 2 && annotation.value.front() == '"')
        annotation.value = annotation.value.substr(1, annotation.value.size() - 2);
      Expect(";");
      annotations.push_back(std::move(annotation));
    }
    return annotations;
  }

  // --- techniques and passes (removed from the plain HLSL) ---
  void ScanTechnique() {
    size_t start = Next().offset;
    TechniqueDescription technique;
    if (Peek().kind == TokenKind::Identifier) technique.name = Next().text;
    technique.annotations = ScanAnnotations();
    Expect("{");
    while (!Accept("}")) technique.passes.push_back(ScanPass());
    // A single edit covers everything from the keyword to the closing brace, so nothing inside a
    // technique adds an edit of its own.
    Blank(start, EndOfPrevious());
    description_.techniques.push_back(std::move(technique));
  }

  PassDescription ScanPass() {
    if (Next().text != "pass") throw ScanError{"expected 'pass' in a technique", tokens_[index_ - 1].line};
    PassDescription pass;
    if (Peek().kind == TokenKind::Identifier) pass.name = Next().text;
    pass.annotations = ScanAnnotations();
    Expect("{");
    while (!Accept("}")) ScanPassState(pass);
    return pass;
  }

  void ScanPassState(PassDescription& pass) {
    StateAssignment state = ScanAssignmentHead();
    std::string lower = ToLower(state.name);
    // State names are matched in any case. Shaders go to their own fields, all other states keep
    // their value as text in file order.
    if (lower == "vertexshader" || lower == "pixelshader") {
      ShaderCompile& shader = lower == "vertexshader" ? pass.vertexShader : pass.pixelShader;
      ScanShaderValue(shader, state.line);
    } else {
      state.value = TextUntil(";");
      pass.states.push_back(std::move(state));
    }
    Expect(";");
  }

  // Reads `Name =` or `Name[index] =` for both passes and sampler_state blocks; the caller reads
  // the value and the ';'.
  StateAssignment ScanAssignmentHead() {
    StateAssignment state;
    const Token& name = ExpectIdentifier("a state name");
    state.name = name.text;
    state.line = name.line;
    if (Accept("[")) {
      state.index = std::atoi(Next().text.c_str());
      Expect("]");
    }
    Expect("=");
    return state;
  }

  void ScanShaderValue(ShaderCompile& shader, int line) {
    shader.line = line;
    // Leaves the profile empty, which marks the pass as setting no shader here.
    if (Accept("NULL")) return;
    // An outer pair of parentheses is optional: `compile vs_2_0 Main()` and `(compile vs_2_0
    // Main())` read the same. The last Accept takes its closing half.
    Accept("(");
    if (!Accept("compile")) throw ScanError{"a shader state must be 'compile profile Entry()' or NULL", line};
    shader.profile = ExpectIdentifier("a shader profile").text;
    shader.entry = ExpectIdentifier("an entry point").text;
    Expect("(");
    shader.arguments = TextUntil(")");
    Expect(")");
    Accept(")");
  }

  // --- structs (kept; their member semantics are recorded) ---
  void ScanStruct() {
    Next();
    StructDescription structure;
    structure.name = ExpectIdentifier("a struct name").text;
    Expect("{");
    while (!Accept("}")) {
      while (kQualifiers.count(Peek().text) || IsInterpolationModifier(Peek().text)) Next();
      StructMember member;
      member.type = ScanTypeName();
      member.name = ExpectIdentifier("a member name").text;
      // The array length of a member is stepped over and not recorded.
      if (PeekIs("[")) SkipGroup();
      member.semantic = ScanSemantic();
      Expect(";");
      structure.members.push_back(std::move(member));
    }
    description_.structs.push_back(std::move(structure));
  }

  static bool IsInterpolationModifier(const std::string& word) {
    return word == "linear" || word == "centroid" || word == "nointerpolation" || word == "noperspective" ||
           word == "sample";
  }

  SemanticSite ScanSemantic() {
    SemanticSite site;
    if (!PeekIs(":")) return site;
    // A register binding is no semantic; the ':' is left unread for the caller.
    if (PeekIs("register", 1)) return site;
    Next();
    const Token& token = ExpectIdentifier("a semantic");
    site.semantic = token.text;
    site.offset = token.offset;
    return site;
  }

  // A type name, including the template forms vector<float, 3> and matrix<float, 4, 4>.
  std::string ScanTypeName() {
    size_t start = Peek().offset;
    ExpectIdentifier("a type");
    // Only after `vector` or `matrix` does '<' belong to the type; elsewhere it may open
    // annotations.
    if (PeekIs("<") && (tokens_[index_ - 1].text == "vector" || tokens_[index_ - 1].text == "matrix")) SkipGroup();
    return std::string(source_.substr(start, EndOfPrevious() - start));
  }

  // --- declarations and functions at global scope ---
  void ScanDeclaration() {
    size_t start = Peek().offset;
    bool isStatic = false;
    // Kept until the type is known, since const is cut from numeric globals only.
    std::vector<const Token*> constTokens;
    while (kQualifiers.count(Peek().text)) {
      if (Peek().text == "static") isStatic = true;
      if (Peek().text == "const") constTokens.push_back(&Peek());
      Next();
    }
    std::string type = ScanTypeName();
    const Token& name = ExpectIdentifier("a name");
    // Tested before isStatic, so static functions are recorded like any other.
    if (PeekIs("(")) return ScanFunction(type, name.text);
    // A static global is not a parameter. It gets no edit and keeps its initialiser in the HLSL.
    if (isStatic) {
      TextUntil(";");
      Next();
      return;
    }
    HlslType parsed = ParseHlslType(type);
    if (parsed.kind == ParameterKind::Numeric) {
      // The initialiser is cut as well, and a const without a value would be left: `const float a
      // = 2;` ends up as `float a ;`.
      for (const Token* token : constTokens) Blank(token->offset, token->offset + token->text.size());
    }
    if (parsed.isShader) throw ScanError{"shader variables are not supported; compile the shader in the pass", name.line};
    ScanDeclarators(start, type, parsed, name);
  }

  // Handles `float a = 1, b = 2;` as two parameters of one type. `start` is the offset of the
  // first qualifier or of the type, so an edit of the whole declaration includes the qualifiers.
  void ScanDeclarators(size_t start, const std::string& type, const HlslType& parsed, const Token& firstName) {
    const Token* name = &firstName;
    while (true) {
      Parameter parameter = ScanDeclarator(type, parsed, *name);
      description_.parameters.push_back(parameter);
      if (!Accept(",")) break;
      name = &ExpectIdentifier("a name");
    }
    Expect(";");
    // Textures and strings vanish from the HLSL entirely; numeric declarations stay, less the
    // pieces ScanDeclaratorTail cut.
    if (parsed.kind == ParameterKind::Texture || parsed.kind == ParameterKind::String) Blank(start, EndOfPrevious());
    if (parsed.kind == ParameterKind::Sampler) ReplaceSamplerDeclaration(start, parsed);
  }

  Parameter ScanDeclarator(const std::string& type, const HlslType& parsed, const Token& name) {
    Parameter parameter;
    parameter.name = name.text;
    parameter.typeName = type;
    parameter.kind = parsed.kind;
    parameter.rows = parsed.rows;
    parameter.columns = parsed.columns;
    parameter.line = name.line;
    if (Accept("[")) {
      parameter.elements = std::atoi(Next().text.c_str());
      Expect("]");
      // atoi gives 0 for a word, so a length written as a macro name is refused here too.
      if (parameter.elements < 1 || parameter.elements > 4096) throw ScanError{"bad array size", name.line};
    }
    ScanDeclaratorTail(parameter, parsed);
    return parameter;
  }

  // `: semantic`, `: register(...)`, `<annotations>`, `= initialiser`: all but the semantic
  // are removed from what glslang sees.
  void ScanDeclaratorTail(Parameter& parameter, const HlslType& parsed) {
    if (PeekIs(":") && PeekIs("register", 1)) {
      size_t from = Next().offset;
      Next();
      SkipGroup();
      // Only numeric declarations are cut piece by piece. The other kinds are edited as a whole
      // once their ';' is read, and a piece cut here would overlap that edit.
      if (parsed.kind == ParameterKind::Numeric) Blank(from, EndOfPrevious());
    }
    parameter.semantic = ScanSemantic().semantic;
    size_t annotationStart = Peek().offset;
    parameter.annotations = ScanAnnotations();
    // The second test catches an empty `< >`, which yields no annotations but must still be cut.
    if (!parameter.annotations.empty() || tokens_[index_ - 1].text == ">") {
      if (parsed.kind == ParameterKind::Numeric) Blank(annotationStart, EndOfPrevious());
    }
    if (!PeekIs("=")) return;
    // The offset of the '=' itself, so the cut takes the sign along with the value.
    size_t initialiserStart = Next().offset;
    if (parsed.kind == ParameterKind::Sampler) {
      ScanSamplerState(parameter.name);
    } else {
      parameter.defaultValue = ParseDefaultValue(TextUntilDeclaratorEnd());
    }
    if (parsed.kind == ParameterKind::Numeric) Blank(initialiserStart, EndOfPrevious());
  }

  // Up to the next ',' or ';' at depth 0.
  std::string TextUntilDeclaratorEnd() {
    size_t start = Peek().offset;
    int depth = 0;
    // Commas inside brackets belong to the value: `float4(1, 2, 3, 4), b` stops before `, b`.
    while (depth > 0 || (!PeekIs(",") && !PeekIs(";"))) {
      const std::string& text = Next().text;
      if (text == "(" || text == "{" || text == "[") ++depth;
      if (text == ")" || text == "}" || text == "]") --depth;
    }
    return std::string(source_.substr(start, Peek().offset - start));
  }

  void ScanSamplerState(const std::string& samplerName) {
    SamplerDescription sampler;
    sampler.name = samplerName;
    if (!Accept("sampler_state")) throw ScanError{"a sampler is initialised with sampler_state { ... }", Peek().line};
    Expect("{");
    while (!Accept("}")) {
      StateAssignment state = ScanAssignmentHead();
      state.value = TextUntil(";");
      Expect(";");
      if (ToLower(state.name) == "texture") sampler.texture = TextureNameIn(state.value);
      else sampler.states.push_back(std::move(state));
    }
    // Parked here because the declaration is not finished; ReplaceSamplerDeclaration adds the type
    // and unit and stores it.
    pendingSampler_ = std::move(sampler);
  }

  // `<Name>`, `(Name)` or `Name`.
  static std::string TextureNameIn(const std::string& value) {
    std::string name;
    // Keeps only identifier characters, so "<Base>" becomes "Base".
    for (char c : value) {
      if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') name += c;
    }
    return name;
  }

  void ReplaceSamplerDeclaration(size_t start, const HlslType& parsed) {
    const Parameter& parameter = description_.parameters.back();
    SamplerDescription sampler = std::move(pendingSampler_);
    // Needed for a sampler without sampler_state, whose pending description is still empty.
    sampler.name = parameter.name;
    sampler.hlslType = parsed.samplerType;
    // The count before insertion, so samplers get units 0, 1, 2 in order of declaration.
    sampler.unit = static_cast<int>(description_.samplers.size());
    Blank(start, EndOfPrevious(), sampler.hlslType + " " + sampler.name + ";");
    description_.samplers.push_back(std::move(sampler));
    // Without this reset, states could carry over to a later sampler that has no sampler_state
    // block.
    pendingSampler_ = {};
  }

  void ScanFunction(const std::string& returnType, const std::string& name) {
    FunctionDescription function;
    function.name = name;
    function.returnType = returnType;
    Expect("(");
    while (!Accept(")")) {
      function.parameters.push_back(ScanFunctionParameter());
      if (!PeekIs(")")) Expect(",");
    }
    function.returnSemantic = ScanSemantic();
    // Prototypes are recorded as well as definitions, so one function can appear twice in the
    // list.
    if (PeekIs("{")) SkipGroup();
    else Expect(";");
    description_.functions.push_back(std::move(function));
  }

  FunctionParameter ScanFunctionParameter() {
    FunctionParameter parameter;
    while (true) {
      const std::string& word = Peek().text;
      if (word == "out" || word == "inout") parameter.isOutput = true;
      else if (word == "uniform") parameter.isUniform = true;
      else if (word != "in" && word != "const" && !IsInterpolationModifier(word) && !kQualifiers.count(word)) break;
      Next();
    }
    parameter.type = ScanTypeName();
    parameter.name = ExpectIdentifier("a parameter name").text;
    if (PeekIs("[")) SkipGroup();
    parameter.semantic = ScanSemantic();
    if (PeekIs("=")) {
      Next();
      SkipParameterDefault();
    }
    return parameter;
  }

  // Reads past a default value without recording it. In `= float2(0, 1), x` the first comma is at
  // depth 1, so the loop stops at the second.
  void SkipParameterDefault() {
    int depth = 0;
    while (depth > 0 || (!PeekIs(",") && !PeekIs(")"))) {
      const std::string& text = Next().text;
      if (text == "(") ++depth;
      if (text == ")") --depth;
    }
  }

  // A view of the caller's text, which must outlive the Scanner; the description holds its own
  // copy.
  std::string_view source_;
  std::vector<Token> tokens_;
  size_t index_ = 0;
  EffectDescription description_;
  SamplerDescription pendingSampler_;
};

}  // namespace

ScanResult ScanEffect(std::string_view source, std::string fileName) {
  ScanResult result;
  LexResult lexed = LexEffect(source);
  // A lexer error ends the scan before any parsing, since the token list stops where the error
  // occurred.
  if (!lexed.error.empty()) {
    result.error = lexed.error;
    result.errorLine = lexed.errorLine;
    return result;
  }
  try {
    result.description = Scanner(source, std::move(fileName)).Run(std::move(lexed.tokens));
  } catch (const ScanError& error) {
    result.error = error.message;
    result.errorLine = error.line;
  }
  return result;
}

}  // namespace platform::d3dx9
