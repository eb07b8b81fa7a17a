// The order of an adapter's catalogued display modes.
#pragma once

#include <windows.h>
#include <d3d9.h>

#include "grow_array.h"

// By width, then height, then format value, then refresh rate, each ascending: -1, 0 or 1.
int CompareDisplayModes(const D3DDISPLAYMODE& a, const D3DDISPLAYMODE& b);

// Sorts a value list of D3DDISPLAYMODE in that order.
void SortDisplayModes(GrowArray& displayModes);
