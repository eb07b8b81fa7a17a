// SelectObject, DeleteObject, GetObjectA and GetObjectType over the live-object table.
#include "bitmap.h"
#include "brush_pen.h"
#include "device_context.h"
#include "font.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

using namespace platform::gdi;

namespace {

// Only a memory DC takes a bitmap, and a bitmap that is not stock sits in one DC at a time.
// Selecting it again into the DC that already holds it is allowed.
HGDIOBJ SelectBitmap(DeviceContext& dc, HDC hdc, HBITMAP handle, Bitmap& bitmap) {
  if (dc.target != DeviceContext::Target::Memory) return nullptr;
  if (bitmap.selectedInto != nullptr && bitmap.selectedInto != hdc) return nullptr;
  HBITMAP previous = dc.bitmap;
  // The old bitmap is released before the new one is marked. When both are the same bitmap, the
  // reverse order would leave it unmarked, and DeleteObject would then remove it while the DC
  // still uses it.
  if (Bitmap* old = Resolve<Bitmap>(previous)) old->selectedInto = nullptr;
  // The stock bitmap may sit in any number of DCs.
  if (!bitmap.stock) bitmap.selectedInto = hdc;
  dc.bitmap = handle;
  return previous;
}

// Fonts, brushes and pens carry no record of the DC that holds them, so one object can be selected
// into several DCs. The previous handle goes back to the caller, who can select it again later.
template <class Handle>
HGDIOBJ Swap(Handle& selected, HGDIOBJ handle) {
  Handle previous = selected;
  selected = static_cast<Handle>(handle);
  return previous;
}

// A null buffer asks for the full size and copies nothing. Otherwise c must not be negative,
// because memcpy would take it as a huge count; GetObjectA refuses such values first.
int CopyOut(const void* source, int size, int c, LPVOID pv) {
  if (pv == nullptr) return size;
  const int count = std::min(size, c);
  memcpy(pv, source, count);
  return count;
}

int DescribeBitmap(Bitmap& bitmap, int c, LPVOID pv) {
  BITMAP description{};
  description.bmType = 0;
  description.bmWidth = bitmap.Width();
  description.bmHeight = bitmap.Height();
  description.bmWidthBytes = bitmap.WidthBytes();
  description.bmPlanes = 1;
  description.bmBitsPixel = static_cast<WORD>(bitmap.BitsPerPixel());
  // Only a DIB section exposes its pixel memory; for other bitmaps the pointer is null.
  description.bmBits = bitmap.IsDibSection() ? bitmap.Bits() : nullptr;
  // Everything before the bits pointer is the least a caller may ask for.
  if (pv != nullptr && c < static_cast<int>(offsetof(BITMAP, bmBits))) return 0;
  return CopyOut(&description, sizeof description, c, pv);
}

int DescribeBrush(const Brush& brush, int c, LPVOID pv) {
  const LOGBRUSH description{brush.style, brush.color, 0};
  // Unlike a bitmap or font description, this one is never cut short: a buffer smaller than the
  // whole structure gets nothing.
  if (pv != nullptr && c < static_cast<int>(sizeof description)) return 0;
  return CopyOut(&description, sizeof description, c, pv);
}

int DescribeFont(const Font& font, int c, LPVOID pv) {
  // The fields before the face name are the minimum, and the name itself may be cut. With 28 bytes
  // of fixed fields, a c of 40 copies 12 bytes of name, possibly without a terminator.
  if (pv != nullptr && c < static_cast<int>(offsetof(LOGFONTA, lfFaceName))) return 0;
  return CopyOut(&font.logFont, sizeof font.logFont, c, pv);
}

}  // namespace

HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h) {
  DeviceContext* dc = Resolve<DeviceContext>(hdc);
  GdiObject* object = Objects().Find(h);
  if (dc == nullptr || object == nullptr) return nullptr;
  // The object's kind, not the caller, decides which of the DC's selections is replaced. DCs and
  // icons cannot be selected and give null.
  switch (object->Kind()) {
    case ObjectKind::Bitmap: return SelectBitmap(*dc, hdc, static_cast<HBITMAP>(h), *static_cast<Bitmap*>(object));
    case ObjectKind::Font: return Swap(dc->font, h);
    case ObjectKind::Brush: return Swap(dc->brush, h);
    case ObjectKind::Pen: return Swap(dc->pen, h);
    default: return nullptr;
  }
}

BOOL WINAPI DeleteObject(HGDIOBJ ho) {
  GdiObject* object = Objects().Find(ho);
  if (object == nullptr) return FALSE;
  // Stock objects report success but stay in the table, so their handles remain valid.
  if (object->stock) return TRUE;
  switch (object->Kind()) {
    case ObjectKind::Bitmap:
      // A bitmap in use by a DC stays; the call fails as documented.
      if (static_cast<Bitmap*>(object)->selectedInto != nullptr) return FALSE;
      return Objects().Remove(ho);
    // These go even while selected. The DC then holds a stale handle, which Resolve turns into
    // null, and SelectedFont answers that case with the default font.
    case ObjectKind::Font:
    case ObjectKind::Brush:
    case ObjectKind::Pen: return Objects().Remove(ho);
    default: return FALSE;  // DCs go through DeleteDC or ReleaseDC, icons through DestroyIcon
  }
}

int WINAPI GetObjectA(HANDLE h, int c, LPVOID pv) {
  GdiObject* object = Objects().Find(h);
  if (object == nullptr || c < 0) return 0;
  switch (object->Kind()) {
    case ObjectKind::Bitmap: return DescribeBitmap(*static_cast<Bitmap*>(object), c, pv);
    case ObjectKind::Brush: return DescribeBrush(*static_cast<Brush*>(object), c, pv);
    case ObjectKind::Font: return DescribeFont(*static_cast<Font*>(object), c, pv);
    default: return 0;
  }
}

DWORD WINAPI GetObjectType(HGDIOBJ h) {
  GdiObject* object = Objects().Find(h);
  if (object == nullptr) return 0;
  switch (object->Kind()) {
    case ObjectKind::DeviceContext:
      return static_cast<DeviceContext*>(object)->target == DeviceContext::Target::Memory ? OBJ_MEMDC : OBJ_DC;
    case ObjectKind::Bitmap: return OBJ_BITMAP;
    case ObjectKind::Brush: return OBJ_BRUSH;
    case ObjectKind::Pen: return OBJ_PEN;
    case ObjectKind::Font: return OBJ_FONT;
    default: return 0;
  }
}
