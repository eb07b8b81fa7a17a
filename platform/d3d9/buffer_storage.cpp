/*
 * Keeps a buffer's contents twice, in system memory and in GL, and carries changes from the first
 * to the second. Lock only checks the range, records it and hands out a pointer into bits_; GL is
 * not touched until Unlock uploads. One lock can be open at a time, and its flags and range stay
 * in the members for Unlock to use. Each path that calls GL makes the device's context current
 * first.
 */
#include "buffer_storage.h"

#include "device.h"
#include "gl_errors.h"

namespace platform::d3d9 {

BufferStorage::BufferStorage(Device* device, UINT length) : device_(device), bits_(length) {}

BufferStorage::~BufferStorage() {
  if (!glBuffer_) return;
  device_->MakeCurrent();
  device_->ForgetBuffer(glBuffer_);
  glDeleteBuffers(1, &glBuffer_);
}

HRESULT BufferStorage::Initialise() {
  device_->MakeCurrent();
  DiscardGlErrors();
  glGenBuffers(1, &glBuffer_);
  device_->ForgetBuffer(glBuffer_);
  // Uploads go through the copy-write target so that no draw-time binding is disturbed.
  glBindBuffer(GL_COPY_WRITE_BUFFER, glBuffer_);
  // The vector starts zero-filled, so the GL buffer starts as zeros too.
  glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(bits_.size()), bits_.data(), GL_DYNAMIC_DRAW);
  return GlAllocationResult();
}

HRESULT BufferStorage::Lock(UINT offset, UINT size, void** data, DWORD flags) {
  if (!data || locked_) return D3DERR_INVALIDCALL;
  // Offset 0 with size 0 means the whole buffer; size 0 at another offset is refused below.
  if (size == 0 && offset == 0) size = Length();
  // Subtracting rather than adding keeps large values from wrapping round. With length 100, offset
  // 60 and size 50 fail because only 40 bytes remain.
  if (offset > Length() || size > Length() - offset || size == 0) return D3DERR_INVALIDCALL;
  locked_ = true;
  discard_ = (flags & D3DLOCK_DISCARD) != 0;
  readOnly_ = (flags & D3DLOCK_READONLY) != 0;
  lockOffset_ = offset;
  lockSize_ = size;
  *data = bits_.data() + offset;
  return D3D_OK;
}

HRESULT BufferStorage::Unlock() {
  if (!locked_) return D3DERR_INVALIDCALL;
  locked_ = false;
  // A read-only lock uploads nothing, so bytes changed under it would stay in the system copy
  // alone.
  if (!glBuffer_ || readOnly_) return D3D_OK;
  device_->MakeCurrent();
  glBindBuffer(GL_COPY_WRITE_BUFFER, glBuffer_);
  if (discard_) {
    // Orphan the storage so the driver need not wait for draws still reading the old contents.
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(bits_.size()), nullptr, GL_DYNAMIC_DRAW);
    // Uploads everything, not just the locked range, because the fresh storage has lost the rest
    // as well.
    glBufferSubData(GL_COPY_WRITE_BUFFER, 0, static_cast<GLsizeiptr>(bits_.size()), bits_.data());
  } else {
    glBufferSubData(GL_COPY_WRITE_BUFFER, lockOffset_, lockSize_, bits_.data() + lockOffset_);
  }
  return GlErrorResult();
}

}  // namespace platform::d3d9
