// A device context: where drawing goes (a memory DC's selected bitmap, a window's surface, or
// nowhere for the screen DC) and the drawing state GDI keeps per DC.
#pragma once

#include "object_table.h"

namespace platform::gdi {

struct DeviceContext final : GdiObject {
  static constexpr ObjectKind kKind = ObjectKind::DeviceContext;
  ObjectKind Kind() const override { return kKind; }
  ~DeviceContext() override;

  enum class Target { Memory, Window, Screen };
  Target target = Target::Memory;
  HWND window = nullptr;
  bool wholeWindow = false;  // GetWindowDC: row 0 is the surface's top (the menu strip), not the client's

  // Selected objects, held by handle: a deleted brush, pen or font falls back to the stock one.
  HBITMAP bitmap = nullptr;
  HFONT font = nullptr;
  HBRUSH brush = nullptr;
  HPEN pen = nullptr;

  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  UINT textAlign = TA_LEFT | TA_TOP;
  int mapMode = MM_TEXT;
  POINT position{0, 0};
};

// A new DC with the default selections (for memory DCs the stock 1 x 1 monochrome bitmap).
HDC MakeDeviceContext(DeviceContext::Target target, HWND window);

}  // namespace platform::gdi
