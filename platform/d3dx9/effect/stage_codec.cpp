/*
 * Flattens a compiled stage into length-prefixed fields in a fixed order (GLSL, errors, semantic
 * count, then the semantics) and reads them back in that order, so both functions must change
 * together.
 */
#include "stage_codec.h"

#include "length_prefixed.h"

namespace platform::d3dx9 {

std::string EncodeStage(const CompiledStage& stage) {
  std::string bytes;
  AppendField(bytes, stage.glsl);
  AppendField(bytes, stage.errors);
  AppendField(bytes, std::to_string(stage.inputSemantics.size()));
  for (const std::string& semantic : stage.inputSemantics) AppendField(bytes, semantic);
  return bytes;
}

bool DecodeStage(std::string_view bytes, CompiledStage& stage) {
  std::string_view glsl, errors, count;
  if (!TakeField(bytes, glsl) || !TakeField(bytes, errors) || !TakeField(bytes, count)) return false;
  // Checked first because std::stoi throws on text that is not a number; four digits also cap the
  // loop at 9999.
  if (count.empty() || count.size() > 4 || count.find_first_not_of("0123456789") != std::string_view::npos) return false;
  CompiledStage decoded{std::string(glsl), {}, std::string(errors)};
  for (int left = std::stoi(std::string(count)); left > 0; --left) {
    std::string_view semantic;
    if (!TakeField(bytes, semantic)) return false;
    decoded.inputSemantics.emplace_back(semantic);
  }
  if (!bytes.empty()) return false;
  // Assigned only once everything has decoded, so a failure leaves the caller's stage untouched.
  stage = std::move(decoded);
  return true;
}

}  // namespace platform::d3dx9
