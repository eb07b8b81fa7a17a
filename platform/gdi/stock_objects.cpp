// GetStockObject and the defaults a new DC selects.
#include "stock_objects.h"

#include "bitmap.h"
#include "brush_pen.h"
#include "font.h"

#include <array>
#include <cstring>

namespace platform::gdi {

namespace {

// Stock numbers index the cache directly, so the highest one served sets its size: 17 gives 18
// slots.
constexpr int kStockCount = DEFAULT_GUI_FONT + 1;

// Hands back the handle it was given, found or not, so it can wrap a creation call.
void* MarkStock(void* handle) {
  if (GdiObject* object = Objects().Find(handle)) object->stock = true;
  return handle;
}

void* MakeBrush(UINT style, COLORREF color) {
  auto brush = std::make_unique<Brush>();
  brush->style = style;
  brush->color = color;
  return Objects().Add(std::move(brush));
}

void* MakePen(int style, COLORREF color) {
  auto pen = std::make_unique<Pen>();
  pen->style = style;
  pen->color = color;
  return Objects().Add(std::move(pen));
}

// Stock fonts: the system font is a bold sans-serif with a 16-pixel cell; the GUI fonts are
// the dialog face at 8 points; the fixed fonts a monospaced face.
void* MakeStockFont(const char* face, LONG height, LONG weight) {
  LOGFONTA logFont{};
  logFont.lfHeight = height;
  logFont.lfWeight = weight;
  logFont.lfQuality = DEFAULT_QUALITY;
  // Copies at most 31 characters; the zeroed structure supplies the terminator even for a longer
  // name.
  strncpy(logFont.lfFaceName, face, LF_FACESIZE - 1);
  return MakeFont(logFont);
}

void* MakeStock(int index) {
  switch (index) {
    case WHITE_BRUSH: return MakeBrush(BS_SOLID, RGB(255, 255, 255));
    case LTGRAY_BRUSH: return MakeBrush(BS_SOLID, RGB(192, 192, 192));
    case GRAY_BRUSH: return MakeBrush(BS_SOLID, RGB(128, 128, 128));
    case DKGRAY_BRUSH: return MakeBrush(BS_SOLID, RGB(64, 64, 64));
    case BLACK_BRUSH: return MakeBrush(BS_SOLID, RGB(0, 0, 0));
    case NULL_BRUSH: return MakeBrush(BS_NULL, 0);
    case WHITE_PEN: return MakePen(PS_SOLID, RGB(255, 255, 255));
    case BLACK_PEN: return MakePen(PS_SOLID, RGB(0, 0, 0));
    case NULL_PEN: return MakePen(PS_NULL, 0);
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT: return MakeStockFont("sans-serif", 16, FW_BOLD);
    case ANSI_VAR_FONT:
    // A negative height measures the characters, a positive one the whole cell. 8 points at 96
    // dots per inch is 8 * 96 / 72 = 10.67, rounded to 11.
    case DEFAULT_GUI_FONT: return MakeStockFont("MS Shell Dlg", -11, FW_NORMAL);
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT: return MakeStockFont("monospace", 16, FW_NORMAL);
    // Gaps in the numbering and DEFAULT_PALETTE end here.
    default: return nullptr;
  }
}

}  // namespace

void* StockObject(int index) {
  static std::array<void*, kStockCount> made{};
  if (index < 0 || index >= kStockCount) return nullptr;
  // An object is made at its first request and the same handle is returned from then on. An index
  // without an object stays null in the cache, so asking again simply repeats the lookup and gives
  // null.
  if (made[index] == nullptr) made[index] = MarkStock(MakeStock(index));
  return made[index];
}

HBITMAP DefaultBitmap() {
  // Made once, at the first call; later callers share this one bitmap.
  static void* bitmap = MarkStock(Objects().Add(Bitmap::Make(1, 1, 1, true)));
  return static_cast<HBITMAP>(bitmap);
}

HFONT DefaultFont() { return static_cast<HFONT>(StockObject(SYSTEM_FONT)); }
HBRUSH DefaultBrush() { return static_cast<HBRUSH>(StockObject(WHITE_BRUSH)); }
HPEN DefaultPen() { return static_cast<HPEN>(StockObject(BLACK_PEN)); }

}  // namespace platform::gdi

HGDIOBJ WINAPI GetStockObject(int i) { return platform::gdi::StockObject(i); }
