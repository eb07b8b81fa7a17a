// Every header the system may include, and nothing else.
#pragma once

#include <windows.h>
#include <windowsx.h>
#include <commctrl.h>
#include <mmsystem.h>
#if __has_include(<d3d9.h>)
#include <d3d9.h>
#endif
#if __has_include(<d3dx9.h>)
#include <d3dx9.h>
#endif
#if __has_include(<dxerr9.h>)
#include <dxerr9.h>
#endif
