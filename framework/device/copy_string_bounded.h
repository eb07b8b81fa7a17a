// A bounded 8-bit string copy that always terminates.
#pragma once

#include <windows.h>

// E_INVALIDARG for a null pointer or a capacity below 1. Otherwise copies at most `capacity`
// characters (the rest of the buffer filled with zeros after the source's terminator, as
// strncpy does), terminates at capacity - 1 and returns S_OK.
HRESULT CopyStringBounded(char* destination, const char* source, int capacity);
