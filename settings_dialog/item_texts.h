// The texts and data values of the dialog's display-mode and quality items.
#pragma once

#include <windows.h>

// "%d by %d" and "Default Rate" / "%d Hz" fit this buffer, cut to at most 49 characters.
constexpr int kModeTextSize = 50;
constexpr int kQualityTextSize = 100;

void ResolutionText(UINT width, UINT height, char (&text)[kModeTextSize]);
void RefreshRateText(UINT refreshRate, char (&text)[kModeTextSize]);
void QualityText(DWORD level, char (&text)[kQualityTextSize]);

// A resolution item's data: the width in the low 16 bits, the height in the high 16 bits.
ULONG_PTR PackResolution(UINT width, UINT height);
UINT ResolutionWidth(ULONG_PTR packed);
UINT ResolutionHeight(ULONG_PTR packed);
