// Built without a display backend: windows have no surface, so window DCs draw nowhere and
// GetDC refuses every window (the screen DC still works as a reference DC).
#include "window_surface.h"
#include "window_dc.h"

namespace platform::gdi {

bool LockWindowPixels(HWND, PixelTarget*) { return false; }
void UnlockWindowPixels(HWND) {}
void SetChildAreaResolver(ChildAreaResolver) {}

}  // namespace platform::gdi
