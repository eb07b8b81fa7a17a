/*
 * Stores a field as four length bytes in the machine's own byte order, then its content, which may
 * hold any bytes.
 */
#include "length_prefixed.h"

#include <cstdint>
#include <cstring>

namespace platform::d3dx9 {

void AppendField(std::string& bytes, std::string_view field) {
  auto size = uint32_t(field.size());
  bytes.append(reinterpret_cast<const char*>(&size), sizeof size);
  bytes.append(field);
}

bool TakeField(std::string_view& bytes, std::string_view& field) {
  uint32_t size = 0;
  if (bytes.size() < sizeof size) return false;
  std::memcpy(&size, bytes.data(), sizeof size);
  // The check above guarantees four bytes, so the subtraction cannot wrap.
  if (bytes.size() - sizeof size < size) return false;
  field = bytes.substr(sizeof size, size);
  bytes.remove_prefix(sizeof size + size);
  return true;
}

}  // namespace platform::d3dx9
