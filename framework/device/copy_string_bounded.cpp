/*
 * Copies with strncpy and then overwrites the last byte, so an overlong source is cut without an
 * error.
 */
#include "copy_string_bounded.h"

#include <cstring>

HRESULT CopyStringBounded(char* destination, const char* source, int capacity) {
  if (destination == nullptr || source == nullptr || capacity < 1) return E_INVALIDARG;
  std::strncpy(destination, source, static_cast<size_t>(capacity));
  destination[capacity - 1] = '\0';
  return S_OK;
}
