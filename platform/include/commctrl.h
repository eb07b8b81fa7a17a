// Common controls library.
#pragma once

#include <windef.h>

void WINAPI InitCommonControls();
