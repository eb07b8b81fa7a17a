// InitCommonControls: registers the control window classes, as the dialog manager would on its
// first dialog.
#include <commctrl.h>

#include "controls/control_classes.h"

void WINAPI InitCommonControls() { platform::user::RegisterControlClasses(); }
