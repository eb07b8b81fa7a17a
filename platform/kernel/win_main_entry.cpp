// The process entry: hands over to the program's WinMain as Windows starts a GUI program.
#include <windows.h>

int main() {
  char noCommandLine[] = "";
  return WinMain(GetModuleHandleA(nullptr), nullptr, noCommandLine, SW_SHOWDEFAULT);
}
