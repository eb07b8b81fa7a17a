#include "plain_globals.h"

#include <cctype>
#include <regex>
#include <set>
#include <vector>

#include "hlsl_compiler.h"

namespace platform::d3dx9 {
namespace {

struct Member {
  std::string type;
  std::string name;
  std::string arraySize;  // "[8]", or empty
};

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The members of a struct body as SPIRV-Cross writes them, one "type name[size];" a line;
// false for anything else (qualifiers, several names on a line).
bool ParseMembers(const std::string& body, std::vector<Member>& members) {
  static const std::regex line(R"(^\s*([A-Za-z_]\w*)\s+([A-Za-z_]\w*)((?:\[\d+\])*);\s*$)");
  size_t start = 0;
  while (start < body.size()) {
    size_t end = body.find('\n', start);
    if (end == std::string::npos) end = body.size();
    const std::string text = body.substr(start, end - start);
    start = end + 1;
    if (text.find_first_not_of(" \t") == std::string::npos) continue;
    std::smatch match;
    if (!std::regex_match(text, match, line)) return false;
    members.push_back({match[1], match[2], match[3]});
  }
  return true;
}

// Whether `name` occurs in `text` as a whole identifier.
bool MentionsIdentifier(const std::string& text, const std::string& name) {
  for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    const bool starts = at == 0 || !IsIdentifierChar(text[at - 1]);
    const bool ends = at + name.size() == text.size() || !IsIdentifierChar(text[at + name.size()]);
    if (starts && ends) return true;
  }
  return false;
}

// Rewrites every `fx_globals.<member>` to the member's plain name, collecting the members read;
// false when the instance is used otherwise (whole, or as part of a longer identifier).
bool RenameMemberReads(std::string& text, std::set<std::string>& read) {
  const std::string instance = kGlobalsName;
  std::string out;
  size_t copied = 0;
  for (size_t at = text.find(instance); at != std::string::npos; at = text.find(instance, at + 1)) {
    if (at > 0 && IsIdentifierChar(text[at - 1])) continue;
    size_t dot = at + instance.size();
    if (dot < text.size() && IsIdentifierChar(text[dot])) continue;
    if (dot >= text.size() || text[dot] != '.') return false;
    size_t end = dot + 1;
    while (end < text.size() && IsIdentifierChar(text[end])) ++end;
    const std::string member = text.substr(dot + 1, end - dot - 1);
    if (member.empty()) return false;
    read.insert(member);
    out += text.substr(copied, at - copied) + PlainGlobalName(member);
    copied = end;
    at = end - 1;
  }
  text = out + text.substr(copied);
  return true;
}

}  // namespace

std::string PlainGlobalName(const std::string& member) { return std::string(kGlobalsName) + "_" + member; }

std::string SplitGlobals(const std::string& glsl) {
  static const std::regex instance(std::string(R"(\nuniform ([A-Za-z_]\w*) )") + kGlobalsName + R"(;\n)");
  std::smatch declared;
  if (!std::regex_search(glsl, declared, instance)) return glsl;
  const std::string type = declared[1];
  const std::regex definition("\nstruct " + type + R"(\n\{\n([^{}]*)\};\n)");
  std::smatch defined;
  if (!std::regex_search(glsl, defined, definition)) return glsl;
  std::vector<Member> members;
  if (!ParseMembers(defined[1], members)) return glsl;
  const size_t structAt = static_cast<size_t>(defined.position(0)), structLength = static_cast<size_t>(defined.length(0));
  const size_t instanceAt = static_cast<size_t>(declared.position(0)), instanceLength = static_cast<size_t>(declared.length(0));
  if (instanceAt < structAt + structLength) return glsl;  // SPIRV-Cross declares the instance after its type
  std::string before = glsl.substr(0, structAt);
  std::string between = glsl.substr(structAt + structLength, instanceAt - structAt - structLength);
  std::string after = glsl.substr(instanceAt + instanceLength);
  for (const std::string* part : {&before, &between, &after})
    if (MentionsIdentifier(*part, type)) return glsl;  // the struct type is used elsewhere
  std::set<std::string> read;
  if (!RenameMemberReads(after, read)) return glsl;
  std::string uniforms;
  for (const Member& member : members)
    if (read.count(member.name)) uniforms += "uniform " + member.type + " " + PlainGlobalName(member.name) + member.arraySize + ";\n";
  return before + "\n" + between + "\n" + uniforms + after;
}

}  // namespace platform::d3dx9
