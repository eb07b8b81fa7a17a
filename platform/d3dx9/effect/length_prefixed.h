// Byte strings as fields with a 32-bit length in front: the framing of the compiler child's
// records and of the stage cache's entries.
#pragma once

#include <string>
#include <string_view>

namespace platform::d3dx9 {

void AppendField(std::string& bytes, std::string_view field);
// Takes the next field off the front of `bytes`; false (and `bytes` unchanged) when none is whole.
bool TakeField(std::string_view& bytes, std::string_view& field);

}  // namespace platform::d3dx9
