// The storage behind vertex and index buffers: a system-memory copy that Lock hands out and a
// GL buffer that Unlock updates with the locked range (DISCARD orphans the GL storage first).
#pragma once

#include <d3d9.h>

#include <vector>

#include "gl.h"

namespace platform::d3d9 {

class Device;

class BufferStorage {
 public:
  BufferStorage(Device* device, UINT length);
  ~BufferStorage();
  HRESULT Initialise();  // makes the GL buffer; D3DERR_OUTOFVIDEOMEMORY when GL cannot
  HRESULT Lock(UINT offset, UINT size, void** data, DWORD flags);
  HRESULT Unlock();
  UINT Length() const { return static_cast<UINT>(bits_.size()); }
  GLuint GlBuffer() const { return glBuffer_; }
  const BYTE* Bits() const { return bits_.data(); }

 private:
  Device* device_;
  std::vector<BYTE> bits_;
  GLuint glBuffer_ = 0;
  bool locked_ = false;
  bool discard_ = false;
  bool readOnly_ = false;
  UINT lockOffset_ = 0, lockSize_ = 0;
};

}  // namespace platform::d3d9
