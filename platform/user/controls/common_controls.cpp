// InitCommonControls: the control classes are ours and registered on first use anyway; an
// early call only registers them sooner.
#include <commctrl.h>

#include "control_classes.h"

void WINAPI InitCommonControls() { platform::user::RegisterControlClasses(); }
