// The process entry: hands over to the program's WinMain as Windows starts a GUI program, with
// the font configuration loading beside it (a Windows program finds its fonts ready).
#include <windows.h>

#include "font_configuration.h"

int main() {
  platform::gdi::StartLoadingFontConfiguration();
  char noCommandLine[] = "";
  return WinMain(GetModuleHandleA(nullptr), nullptr, noCommandLine, SW_SHOWDEFAULT);
}
