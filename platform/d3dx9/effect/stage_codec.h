// Compiled stages as bytes, for the pipe from the compiler's child process and the disk cache,
// read back only when every field is whole.
#pragma once

#include <string>
#include <string_view>

#include "hlsl_compiler.h"

namespace platform::d3dx9 {

std::string EncodeStage(const CompiledStage& stage);
// False for bytes EncodeStage did not make (cut off, or extra bytes at the end).
bool DecodeStage(std::string_view bytes, CompiledStage& stage);

}  // namespace platform::d3dx9
