// The capabilities of a device type, from what the GL context measured and what this runtime
// implements (see README.md): every bit set here is a feature a draw really gets.
#pragma once

#include <d3d9.h>

#include "gl_profile.h"

namespace platform::d3d9 {

void FillCaps(const GlProfile& profile, D3DDEVTYPE type, UINT adapter, D3DCAPS9* caps);

}  // namespace platform::d3d9
