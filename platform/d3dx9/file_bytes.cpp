/*
 * Opens a file, checks its type and size on the open descriptor, then reads it in full, turning
 * failures into HRESULTs.
 */
#include "file_bytes.h"

#include <d3dx9core.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform::d3dx9 {
namespace {

HRESULT FromErrno(int error) {
  switch (error) {
    case ENOENT: return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
    case ENOTDIR:
    case ENAMETOOLONG: return HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
    case EACCES:
    case EPERM:
    case EISDIR: return HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED);
    default: return D3DXERR_INVALIDDATA;
  }
}

// Owns the descriptor and closes it on every return path. Copying is disabled because two owners
// would close the same number twice.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

HRESULT ReadFileBytes(const char* path, std::vector<uint8_t>& bytes) {
  if (!path || !*path) return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
  // Non-blocking, so that opening a FIFO does not wait for a writer.
  FileDescriptor file(open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) return FromErrno(errno);
  struct stat status {};
  // errno is converted before the destructor's close can change it.
  if (fstat(file.get(), &status) != 0) return FromErrno(errno);
  if (S_ISDIR(status.st_mode)) return HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED);
  if (!S_ISREG(status.st_mode) || uint64_t(status.st_size) > kMaxFileBytes) return D3DXERR_INVALIDDATA;
  // From here on a failure leaves bytes resized and perhaps partly filled, so callers should use
  // it only after S_OK.
  bytes.resize(size_t(status.st_size));
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t got = read(file.get(), bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    // Zero means the file ended before the size fstat gave, for instance because it was truncated
    // meanwhile; going on would loop forever.
    if (got <= 0) return D3DXERR_INVALIDDATA;
    done += size_t(got);
  }
  return S_OK;
}

}  // namespace platform::d3dx9
