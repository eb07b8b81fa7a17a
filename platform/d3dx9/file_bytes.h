// Reads a whole file for D3DX, with the Windows codes for what can go wrong.
#pragma once

#include <windef.h>

#include <cstdint>
#include <vector>

namespace platform::d3dx9 {

// Files larger than this are refused as invalid data rather than read.
inline constexpr uint64_t kMaxFileBytes = 256ull * 1024 * 1024;

// S_OK; HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND) or (ERROR_PATH_NOT_FOUND) when it is not there;
// HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED) for a directory or an unreadable file;
// D3DXERR_INVALIDDATA for something that is not a regular file (a pipe, a device) or too large.
HRESULT ReadFileBytes(const char* path, std::vector<uint8_t>& bytes);

}  // namespace platform::d3dx9
