// Multimedia timer.
#pragma once

#include <windef.h>

DWORD WINAPI timeGetTime();
