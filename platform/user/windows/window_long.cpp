// GetWindowLongA/SetWindowLongA and their pointer-sized forms.
#include <cstring>

#include "display/backend.h"
#include "windows/size_move.h"
#include "windows/window_geometry.h"
#include "windows/window_table.h"
#include "windows/window_visibility.h"

namespace platform::user {
namespace {

// The whole value must lie inside the extra bytes: with 12 of them, an 8-byte value fits at index
// 4 but not at 5. Negative indices are refused before the cast, which would turn them into huge
// sizes that could wrap round when size is added.
bool ExtraSlot(Window* window, int index, size_t size) {
  return index >= 0 && static_cast<size_t>(index) + size <= window->extraBytes.size();
}

// A new style takes effect at once: decoration, sizing frame and visibility.
void ApplyStyle(HWND handle, DWORD style) {
  // This comes before the lookup, so the pointer used below is not one taken before the call.
  EndSizeMove(handle);
  Window* window = LookUpWindow(handle);
  if (!window) return;
  bool visible = (style & WS_VISIBLE) != 0;
  bool wasVisible = (window->style & WS_VISIBLE) != 0;
  // The stored visibility bit keeps its old value here. SetVisible compares that bit with the
  // requested one, so storing the new bit early would make it see no change and return without
  // showing or hiding the backend window.
  window->style = (style & ~static_cast<DWORD>(WS_VISIBLE)) | (window->style & WS_VISIBLE);
  if (IsTopLevel(*window)) platform::display::ConfigureBackendWindow(handle, BackendGeometry(*window));
  if (visible != wasVisible) SetVisible(handle, visible, false);
}

}  // namespace

}  // namespace platform::user

using namespace platform::user;

LONG_PTR WINAPI GetWindowLongPtrA(HWND hWnd, int nIndex) {
  Window* window = LookUpWindow(hWnd);
  // Zero is also a legal stored value; a caller can tell failure only by the last error, which a
  // successful call does not clear.
  if (!window) return 0;
  switch (nIndex) {
    case GWL_STYLE: return window->style;
    case GWL_EXSTYLE: return window->exStyle;
    case GWLP_ID: return window->id;
    case GWLP_USERDATA: return window->userData;
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(window->procedure);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(window->instance);
    case GWL_HWNDPARENT: return reinterpret_cast<LONG_PTR>(window->parent);
    default:
      if (ExtraSlot(window, nIndex, sizeof(LONG_PTR))) {
        LONG_PTR value = 0;
        // Copied bytewise because the index need not be aligned for a LONG_PTR.
        std::memcpy(&value, &window->extraBytes[static_cast<size_t>(nIndex)], sizeof value);
        return value;
      }
      SetLastError(ERROR_INVALID_INDEX);
      return 0;
  }
}

LONG_PTR WINAPI SetWindowLongPtrA(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
  Window* window = LookUpWindow(hWnd);
  if (!window) return 0;
  // The old value must be read before the switch overwrites it.
  LONG_PTR previous = GetWindowLongPtrA(hWnd, nIndex);
  switch (nIndex) {
    // Style is the one index with side effects here; the other cases only store the value.
    case GWL_STYLE: ApplyStyle(hWnd, static_cast<DWORD>(dwNewLong)); break;
    case GWL_EXSTYLE: window->exStyle = static_cast<DWORD>(dwNewLong); break;
    case GWLP_ID: window->id = dwNewLong; break;
    case GWLP_USERDATA: window->userData = dwNewLong; break;
    case GWLP_WNDPROC: window->procedure = reinterpret_cast<WNDPROC>(dwNewLong); break;
    case GWLP_HINSTANCE: window->instance = reinterpret_cast<HINSTANCE>(dwNewLong); break;
    default:
      if (!ExtraSlot(window, nIndex, sizeof(LONG_PTR))) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
      }
      std::memcpy(&window->extraBytes[static_cast<size_t>(nIndex)], &dwNewLong, sizeof dwNewLong);
  }
  return previous;
}

namespace {

// Indices whose values are pointers have no 32-bit form on a 64-bit system.
bool PointerIndex(int index) {
  return index == GWLP_WNDPROC || index == GWLP_HINSTANCE || index == GWL_HWNDPARENT;
}

// The 32-bit forms take the non-pointer indices and extra bytes that hold a whole LONG.
bool LongIndexUsable(Window* window, int index) {
  // Other negative indices pass this test; those without a case of their own are refused by the
  // default branch of the pointer-sized forms.
  if (PointerIndex(index) || (index >= 0 && !ExtraSlot(window, index, sizeof(LONG)))) {
    SetLastError(ERROR_INVALID_INDEX);
    return false;
  }
  return true;
}

}  // namespace

LONG WINAPI GetWindowLongA(HWND hWnd, int nIndex) {
  Window* window = LookUpWindow(hWnd);
  if (!window || !LongIndexUsable(window, nIndex)) return 0;
  if (nIndex >= 0) {
    LONG value = 0;
    // Extra bytes are read here, not through the pointer-sized form, which would demand room for a
    // LONG_PTR: on a 64-bit system a window with 4 extra bytes can use index 0 only this way.
    std::memcpy(&value, &window->extraBytes[static_cast<size_t>(nIndex)], sizeof value);
    return value;
  }
  return static_cast<LONG>(GetWindowLongPtrA(hWnd, nIndex));
}

LONG WINAPI SetWindowLongA(HWND hWnd, int nIndex, LONG dwNewLong) {
  Window* window = LookUpWindow(hWnd);
  if (!window || !LongIndexUsable(window, nIndex)) return 0;
  if (nIndex >= 0) {
    LONG previous = 0;
    std::memcpy(&previous, &window->extraBytes[static_cast<size_t>(nIndex)], sizeof previous);
    // Just four bytes are replaced, so a neighbouring value at nIndex + 4 stays intact.
    std::memcpy(&window->extraBytes[static_cast<size_t>(nIndex)], &dwNewLong, sizeof dwNewLong);
    return previous;
  }
  // Style values are 32-bit: keep them unsigned, not sign-extended into the pointer-sized call.
  LONG_PTR value = nIndex == GWL_STYLE || nIndex == GWL_EXSTYLE ? static_cast<LONG_PTR>(static_cast<DWORD>(dwNewLong))
                                                                 : dwNewLong;
  // An id or user value of -1 is widened to a pointer-sized -1. The previous value comes back cut
  // to its low 32 bits.
  return static_cast<LONG>(SetWindowLongPtrA(hWnd, nIndex, value));
}
