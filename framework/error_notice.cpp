// ShowError: the one table of notice texts by code, and the three kinds of notice.
#include "app_framework.h"
#include "framework_errors.h"

#include <windows.h>
#include <d3d9.h>

// Kept outside the unnamed namespace because the header declares it extern.
bool fatalNoticeShown = false;

namespace {

struct NoticeText {
  HRESULT code;
  const char* message;
};

constexpr char kMediaNotFound[] = "Could not load required media.";
constexpr char kGenericMessage[] = "Generic application error. Enable\ndebug output for detailed information.";

// The rows point at string storage that lasts as long as the program, so a message returned from
// here can be kept without copying.
constexpr NoticeText kNoticeTexts[] = {
    {FW_E_NO_DIRECT3D,
     "Could not initialize Direct3D. You may\nwant to check that the latest version of\nDirectX is correctly "
     "installed on your\nsystem.  Also make sure that this program\nwas compiled with header files that "
     "match\nthe installed DirectX DLLs."},
    {FW_E_NO_COMPATIBLE_DEVICES, "Could not find any compatible Direct3D\ndevices."},
    {FW_E_NO_WINDOWABLE_DEVICES,
     "This sample cannot run in a desktop\nwindow with the current display settings.\nPlease change your "
     "desktop settings to a\n16- or 32-bit display mode and re-run this\nsample."},
    {FW_E_NO_HARDWARE_DEVICE, "No hardware-accelerated Direct3D devices\nwere found."},
    {FW_E_HAL_NOT_COMPATIBLE,
     "This sample requires functionality that is\nnot available on your Direct3D hardware\naccelerator."},
    {FW_E_NO_WINDOWED_HAL,
     "Your Direct3D hardware accelerator cannot\nrender into a window.\nPress F2 while the app is running to "
     "see a\nlist of available devices and modes."},
    {FW_E_NO_DESKTOP_HAL,
     "Your Direct3D hardware accelerator cannot\nrender into a window with the current\ndesktop display "
     "settings.\nPress F2 while the app is running to see a\nlist of available devices and modes."},
    {FW_E_NO_HAL_THIS_MODE,
     "This sample requires functionality that is\nnot available on your Direct3D hardware\naccelerator with "
     "the current desktop display\nsettings.\nPress F2 while the app is running to see a\nlist of available "
     "devices and modes."},
    {FW_E_NONZERO_REFCOUNT,
     "A D3D object has a non-zero reference\ncount (meaning things were not properly\ncleaned up)."},
    {FW_E_MEDIA_NOT_FOUND, kMediaNotFound},
    {FW_E_RESET_FAILED, "Could not reset the Direct3D device."},
    {FW_E_NULL_REF_DEVICE,
     "Warning: Nothing will be rendered.\nThe reference rendering device was selected, but your\ncomputer only "
     "has a reduced-functionality reference device\ninstalled.  Install the DirectX SDK to get the full\n"
     "reference device.\n"},
    {HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), kMediaNotFound},
    {E_OUTOFMEMORY, "Not enough memory."},
    {D3DERR_OUTOFVIDEOMEMORY, "Not enough video memory."},
};

// The suffix is appended to the message. The icon is the only flag given to MessageBoxA, so the
// box has a single OK button.
struct NoticeKind {
  const char* suffix;
  UINT icon;
};

NoticeKind KindOf(ErrorNotice kind) {
  switch (kind) {
    case ErrorNotice::MustExit:
      return {"\n\nThis sample will now exit.", MB_ICONERROR};
    case ErrorNotice::SwitchedToReference:
      return {"\n\nSwitching to the reference rasterizer,\na software device that implements the entire\n"
              "Direct3D feature set, but runs very slowly.",
              MB_ICONWARNING};
    // ErrorNotice::None lands here; its empty suffix leaves the message as it stands.
    default:
      return {"", MB_ICONWARNING};
  }
}

}  // namespace

// Searches the table from the top by exact code. One without a row, such as D3DERR_INVALIDCALL,
// gets the generic message, so the result is never null.
const char* NoticeMessageFor(HRESULT code) {
  for (const NoticeText& row : kNoticeTexts)
    if (row.code == code) return row.message;
  return kGenericMessage;
}

// Returns `code` unchanged on every path, shown or not, so a caller can report and return in one
// statement. After a MustExit notice the window may already be closed and its objects released, so
// callers must check members such as direct3d again before using them, as InitializeDevice does.
HRESULT AppFramework::ShowError(HRESULT code, ErrorNotice kind) {
  if (fatalNoticeShown) return code;
  const NoticeKind notice = KindOf(kind);
  char text[512];
  // The size given to lstrcpynA includes the terminator, so a longer message would be cut at 511
  // characters.
  lstrcpynA(text, NoticeMessageFor(code), sizeof text);
  const int used = lstrlenA(text);
  // Overwrites the message's terminator with the suffix. "Not enough memory." uses 18 characters,
  // leaving 494 bytes for the suffix and its terminator; anything longer is cut.
  lstrcpynA(text + used, notice.suffix, static_cast<int>(sizeof text) - used);
  // Marked before the box opens: the box's own message loop may reach another notice.
  if (kind == ErrorNotice::MustExit) fatalNoticeShown = true;
  // The box has no owner, so the main window is not disabled and can still receive messages while
  // it is open.
  MessageBoxA(nullptr, text, windowTitle, notice.icon);
  // SendMessageA returns only when the window procedure has dealt with WM_CLOSE. Without a window
  // there is nothing to close, and stopping is left to the caller through the returned code.
  if (kind == ErrorNotice::MustExit && mainWindow != nullptr) SendMessageA(mainWindow, WM_CLOSE, 0, 0);
  return code;
}
