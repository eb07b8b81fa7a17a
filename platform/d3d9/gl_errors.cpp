/*
 * Drains GL's error flags and folds them into one HRESULT. The loops run until GL_NO_ERROR because
 * GL may hold several flags, and one left behind would be blamed on a later call.
 */
#include "gl_errors.h"

#include "d3d9_testing.h"
#include "gl.h"

namespace platform::d3d9 {
namespace {

bool failNextAllocation = false;

}  // namespace

void DiscardGlErrors() {
  while (glGetError() != GL_NO_ERROR) {
  }
}

HRESULT GlErrorResult() {
  HRESULT result = D3D_OK;
  for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
    if (error == GL_OUT_OF_MEMORY) result = D3DERR_OUTOFVIDEOMEMORY;
  return result;
}

HRESULT GlAllocationResult() {
  HRESULT result = D3D_OK;
  for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
    result = error == GL_OUT_OF_MEMORY ? D3DERR_OUTOFVIDEOMEMORY : D3DERR_INVALIDCALL;
  // The request is used up by one check and overrides whatever GL reported.
  if (failNextAllocation) {
    failNextAllocation = false;
    result = D3DERR_OUTOFVIDEOMEMORY;
  }
  return result;
}

}  // namespace platform::d3d9

namespace platform::d3d9::testing {
void FailNextGlAllocation() { failNextAllocation = true; }
}  // namespace platform::d3d9::testing
