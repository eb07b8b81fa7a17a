// InitCommonControls: the control classes are system classes, there before the program's
// first instruction, so there is nothing left to register.
#include <commctrl.h>

void WINAPI InitCommonControls() {}
