// The built-in 32 x 32 icons of message boxes, drawn with GDI: the warning triangle
// (IDI_WARNING) and the error disc (IDI_ERROR). Other ids draw nothing.
#pragma once

#include <windows.h>

namespace platform::user {

constexpr int kBuiltinIconSize = 32;
constexpr int kErrorIconId = 32513;    // IDI_ERROR
constexpr int kWarningIconId = 32515;  // IDI_WARNING

void DrawBuiltinIcon(HDC dc, int x, int y, int iconId);

}  // namespace platform::user
