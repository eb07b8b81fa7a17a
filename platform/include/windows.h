// The Windows interfaces the system is written against.
#pragma once

#include <windef.h>
#include <winnt.h>
#include <winerror.h>
#include <guiddef.h>
#include <unknwn.h>
#include <winbase.h>
#include <wingdi.h>
#include <winuser.h>
