// A real window for the X server screenshots: "Relief menu probe" with menu 141. In turn it
// opens the File menu (Alt+F), dialog 144 with test data in its lists, and a message box. At
// each it prints the stage's name and waits until the file DIR/stage exists (the test has
// taken its screenshot), then closes it with the keyboard.
#include <windows.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "resource.h"
#include "window_events.h"

namespace {

// A chain of messages carries the probe from stage to stage. The injected Alt+F starts the menu
// loop, whose idle message runs the first stage; leaving that loop posts kShowDialog, which runs
// the dialog and then the message box, one after the other. Since those calls return only when
// closed, each stage runs from a message handled inside the modal loop it has to end. kDialogShown
// goes to the dialog, the other two to the main window.
constexpr UINT kShowDialog = WM_USER + 1, kDialogShown = WM_USER + 2, kBoxShown = WM_USER + 3;
std::string directory;
HWND mainWindow = nullptr;
// WM_ENTERIDLE can come again while the menu is open; this makes its stage run once.
bool menuShown = false;

void Key(HWND window, int vk) {
  platform::testing::InjectKey(window, vk, true);
  platform::testing::InjectKey(window, vk, false);
}

// Takes only WM_PAINT, for the windows of this thread, and leaves other messages queued. It must
// run before Stage, which dispatches nothing while it waits, so an unpainted window would stay so
// in the screenshot.
void PaintPending() {
  MSG message;
  while (PeekMessageA(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) DispatchMessageA(&message);
}

// Announces the stage and waits for the test's go-ahead.
void Stage(const char* name, const std::string& detail = "") {
  std::printf("%s %s\n", name, detail.c_str());
  // Output to a pipe is buffered, so without the flush the reader might not see the line while the
  // probe waits.
  std::fflush(stdout);
  std::string go = directory + "/" + name;
  struct stat info;
  // 1200 tries of 50 ms make about a minute; after that the probe goes on even if the file never
  // appeared.
  for (int tries = 0; tries < 1200 && stat(go.c_str(), &info) != 0; ++tries) Sleep(50);
}

std::string ScreenRect(const RECT& rect) {
  char text[64];
  // Four ints of at most 11 characters, three spaces and the terminator need 48 bytes, which fit.
  wsprintfA(text, "%d %d %d %d", rect.left, rect.top, rect.right, rect.bottom);
  return text;
}

void AddItems(HWND dialog, int id, std::initializer_list<const char*> texts) {
  for (const char* text : texts) SendDlgItemMessageA(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  SendDlgItemMessageA(dialog, id, CB_SETCURSEL, 0, 0);
}

INT_PTR CALLBACK SettingsProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      AddItems(dialog, IDC_ADAPTER_COMBO, {"llvmpipe (LLVM 15.0.6, 256 bits)"});
      AddItems(dialog, IDC_DEVICE_COMBO, {"D3DDEVTYPE_HAL", "D3DDEVTYPE_REF"});
      AddItems(dialog, IDC_ADAPTERFORMAT_COMBO, {"D3DFMT_X8R8G8B8"});
      AddItems(dialog, IDC_RESOLUTION_COMBO, {"1280 by 1024", "1024 by 768", "800 by 600"});
      AddItems(dialog, IDC_REFRESHRATE_COMBO, {"60 Hz"});
      AddItems(dialog, IDC_BACKBUFFERFORMAT_COMBO, {"D3DFMT_X8R8G8B8", "D3DFMT_A8R8G8B8"});
      AddItems(dialog, IDC_DEPTHSTENCILBUFFERFORMAT_COMBO, {"D3DFMT_D24S8", "D3DFMT_D16"});
      AddItems(dialog, IDC_MULTISAMPLE_COMBO, {"D3DMULTISAMPLE_NONE", "D3DMULTISAMPLE_4_SAMPLES"});
      AddItems(dialog, IDC_MULTISAMPLE_QUALITY_COMBO, {"0"});
      AddItems(dialog, IDC_VERTEXPROCESSING_COMBO, {"HARDWARE_VP", "SOFTWARE_VP"});
      AddItems(dialog, IDC_PRESENTINTERVAL_COMBO, {"D3DPRESENT_INTERVAL_IMMEDIATE", "D3DPRESENT_INTERVAL_ONE"});
      CheckRadioButton(dialog, IDC_WINDOW, IDC_FULLSCREEN, IDC_WINDOW);
      // Posted, not sent: WM_INITDIALOG comes before the dialog is shown, and the dialog's own
      // loop picks this up later.
      PostMessageA(dialog, kDialogShown, 0, 0);
      return TRUE;
    case kDialogShown:
      PaintPending();
      Stage("dialog");
      // The dialog manager turns Escape into a WM_COMMAND with IDCANCEL, which ends the dialog
      // below.
      Key(dialog, VK_ESCAPE);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, LOWORD(wParam));
      return TRUE;
    default: return FALSE;
  }
}

LRESULT CALLBACK ProbeProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ENTERIDLE:
      // Dialogs and message boxes also send WM_ENTERIDLE to their owner, with another code in
      // wParam.
      if (wParam == MSGF_MENU && !menuShown) {
        menuShown = true;
        RECT first{}, last{};
        HMENU file = GetSubMenu(GetMenu(window), 0);
        // For a drop-down menu the rectangles are in screen coordinates; items are counted from 0,
        // so these are the first and the third.
        GetMenuItemRect(nullptr, file, 0, &first);
        GetMenuItemRect(nullptr, file, 2, &last);
        Stage("menu", ScreenRect(first) + " " + ScreenRect(last));
        // The first Escape closes the drop-down, the second leaves the menu bar and so ends the
        // menu loop.
        Key(window, VK_ESCAPE);
        Key(window, VK_ESCAPE);
      }
      return 0;
    // Posted so that the menu loop can unwind before the dialog starts a loop of its own.
    case WM_EXITMENULOOP: PostMessageA(window, kShowDialog, 0, 0); return 0;
    case kShowDialog:
      DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_SELECTDEVICE), window, SettingsProcedure, 0);
      PostMessageA(window, kBoxShown, 0, 0);  // taken inside the message box's own loop
      MessageBoxA(window, "Could not initialize Direct3D.\nThis sample will now exit.", "Relief probe",
                  MB_ICONERROR | MB_OK);
      DestroyWindow(window);
      return 0;
    case kBoxShown:
      PaintPending();
      Stage("messagebox");
      // The box is found by its title, which must match the caption given to MessageBoxA. Return
      // presses its OK button.
      Key(FindWindowA(nullptr, "Relief probe"), VK_RETURN);
      return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Exit code 2 means no directory argument or a failed class registration, 3 that the window
  // could not be created.
  if (argc < 2) return 2;
  directory = argv[1];
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = ProbeProcedure;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = "MenuProbe";
  if (!RegisterClassA(&windowClass)) return 2;
  mainWindow = CreateWindowExA(0, "MenuProbe", "Relief menu probe", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 420, 300,
                               nullptr, LoadMenuA(nullptr, MAKEINTRESOURCEA(IDR_MENU)), nullptr, nullptr);
  if (!mainWindow) return 3;
  // Alt goes down before F and up after it, so that F counts as the menu mnemonic.
  platform::testing::InjectKey(mainWindow, VK_MENU, true);
  Key(mainWindow, 'F');
  platform::testing::InjectKey(mainWindow, VK_MENU, false);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}
