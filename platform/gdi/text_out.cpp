// ExtTextOutA and TextOutA: alignment, ETO_OPAQUE and ETO_CLIPPED, spacing arrays, and the
// current position with TA_UPDATECP.
#include "font.h"
#include "color.h"
#include "text_run.h"

using namespace platform::gdi;

namespace {

// These are fields to compare whole, not single bits: TA_CENTER contains the TA_RIGHT bit and
// TA_BASELINE the TA_BOTTOM bit, while TA_LEFT and TA_TOP are zero.
constexpr UINT kHorizontalAlign = TA_LEFT | TA_RIGHT | TA_CENTER;
constexpr UINT kVerticalAlign = TA_TOP | TA_BOTTOM | TA_BASELINE;

// For x = 100 and width 31, right alignment starts at 69 and centring at 85, since the half is
// rounded down.
int AlignedLeft(UINT align, int x, int width) {
  switch (align & kHorizontalAlign) {
    case TA_RIGHT: return x - width;
    case TA_CENTER: return x - width / 2;
    default: return x;
  }
}

int AlignedTop(UINT align, int y, const TEXTMETRICA& metrics) {
  switch (align & kVerticalAlign) {
    case TA_BOTTOM: return y - metrics.tmHeight;
    case TA_BASELINE: return y - metrics.tmAscent;
    default: return y;
  }
}

}  // namespace

BOOL WINAPI ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* lprect, LPCSTR lpString, UINT c,
                        const INT* lpDx) {
  DeviceContext* dc = Resolve<DeviceContext>(hdc);
  RealizedFont* font = SelectedFont(hdc);
  // A null string is accepted with a zero count, which lets a caller fill just the opaque
  // rectangle. The upper limit keeps the count within the int used by TextRun.
  if (dc == nullptr || font == nullptr || (lpString == nullptr && c > 0) || c > 0x7FFFFFFF) return FALSE;
  const bool updatePosition = (dc->textAlign & TA_UPDATECP) != 0;
  if (updatePosition) {
    x = dc->position.x;
    y = dc->position.y;
  }
  TextRun run;
  run.text = lpString;
  run.count = static_cast<int>(c);
  run.advances = lpDx;
  // Measured before placing, because right and centred text start at a distance that depends on
  // the width.
  const int width = RunWidth(*font, run);
  run.left = AlignedLeft(dc->textAlign, x, width);
  run.top = AlignedTop(dc->textAlign, y, font->Metrics());
  const bool opaqueRect = (options & ETO_OPAQUE) != 0 && lprect != nullptr;
  // The cell's background is the background mode's business; ETO_OPAQUE fills its rectangle.
  run.fillBackground = dc->bkMode == OPAQUE;
  if ((options & ETO_CLIPPED) != 0 && lprect != nullptr) run.clip = *lprect;

  Canvas canvas(*dc);
  if (canvas.Valid()) {
    // The rectangle goes first, or it would cover the glyphs.
    if (opaqueRect) canvas.Fill(*lprect, PixelFromColor(dc->bkColor));
    DrawTextRun(canvas, *dc, *font, run);
  }
  // Only left-aligned text advances the position, and it does so even if the canvas could not be
  // drawn on.
  if (updatePosition && (dc->textAlign & kHorizontalAlign) == TA_LEFT) dc->position.x = x + width;
  return TRUE;
}

BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c) {
  if (c < 0) return FALSE;
  return ExtTextOutA(hdc, x, y, 0, nullptr, lpString, static_cast<UINT>(c), nullptr);
}
