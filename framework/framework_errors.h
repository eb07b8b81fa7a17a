// The framework's own failure codes.
#pragma once

#include <windows.h>

// Every value here has its top bit set, so FAILED() is true for it. The hexadecimal literal is
// unsigned and too large for the signed HRESULT, hence the cast. The values run from 0x82000001 to
// 0x8200000D and skip 0x82000002, so they can't be computed from a position in the list.
constexpr HRESULT FW_E_NO_DIRECT3D = static_cast<HRESULT>(0x82000001);
constexpr HRESULT FW_E_NO_COMPATIBLE_DEVICES = static_cast<HRESULT>(0x82000003);
constexpr HRESULT FW_E_NO_WINDOWABLE_DEVICES = static_cast<HRESULT>(0x82000004);
constexpr HRESULT FW_E_NO_HARDWARE_DEVICE = static_cast<HRESULT>(0x82000005);
constexpr HRESULT FW_E_HAL_NOT_COMPATIBLE = static_cast<HRESULT>(0x82000006);
constexpr HRESULT FW_E_NO_WINDOWED_HAL = static_cast<HRESULT>(0x82000007);
constexpr HRESULT FW_E_NO_DESKTOP_HAL = static_cast<HRESULT>(0x82000008);
constexpr HRESULT FW_E_NO_HAL_THIS_MODE = static_cast<HRESULT>(0x82000009);
constexpr HRESULT FW_E_NONZERO_REFCOUNT = static_cast<HRESULT>(0x8200000A);
constexpr HRESULT FW_E_MEDIA_NOT_FOUND = static_cast<HRESULT>(0x8200000B);
constexpr HRESULT FW_E_RESET_FAILED = static_cast<HRESULT>(0x8200000C);
constexpr HRESULT FW_E_NULL_REF_DEVICE = static_cast<HRESULT>(0x8200000D);
