// CreateFontA, CreateFontIndirectA, GetTextMetricsA, GetTextExtentPoint32A.
#include "font.h"

#include "device_context.h"
#include "stock_objects.h"

#include <cstring>

namespace platform::gdi {

// The face is loaded before anything enters the object table, so a failed load returns null and
// leaves no handle behind.
HFONT MakeFont(const LOGFONTA& logFont) {
  auto font = std::make_unique<Font>();
  font->logFont = logFont;
  // The caller's name may fill the whole array without a terminator. Forcing the last byte to zero
  // keeps later reads inside it, at the cost of cutting such a name by one character.
  font->logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
  font->realized = RealizedFont::Load(font->logFont);
  if (font->realized == nullptr) return nullptr;
  return AddObject<HFONT>(std::move(font));
}

// When the DC's font handle no longer resolves, for instance because the font was deleted while
// selected, the default font stands in. The pointer stays owned by the Font object, so it must not
// be kept across a deletion.
RealizedFont* SelectedFont(HDC dc) {
  const DeviceContext* context = Resolve<DeviceContext>(dc);
  if (context == nullptr) return nullptr;
  Font* font = Resolve<Font>(context->font);
  if (font == nullptr) font = Resolve<Font>(DefaultFont());
  return font != nullptr ? font->realized.get() : nullptr;
}

}  // namespace platform::gdi

using namespace platform::gdi;

HFONT WINAPI CreateFontIndirectA(const LOGFONTA* lplf) {
  if (lplf == nullptr) return nullptr;
  return MakeFont(*lplf);
}

HFONT WINAPI CreateFontA(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight, DWORD bItalic,
                         DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet, DWORD iOutPrecision,
                         DWORD iClipPrecision, DWORD iQuality, DWORD iPitchAndFamily, LPCSTR pszFaceName) {
  // Zeroed so that a null face name leaves the name empty, which RealizedFont::Load takes as
  // sans-serif.
  LOGFONTA logFont{};
  logFont.lfHeight = cHeight;
  logFont.lfWidth = cWidth;
  logFont.lfEscapement = cEscapement;
  logFont.lfOrientation = cOrientation;
  logFont.lfWeight = cWeight;
  // Compared with 0 rather than cast, since a cast to a byte would turn a flag such as 0x100 into
  // 0.
  logFont.lfItalic = bItalic != 0;
  logFont.lfUnderline = bUnderline != 0;
  logFont.lfStrikeOut = bStrikeOut != 0;
  logFont.lfCharSet = static_cast<BYTE>(iCharSet);
  logFont.lfOutPrecision = static_cast<BYTE>(iOutPrecision);
  logFont.lfClipPrecision = static_cast<BYTE>(iClipPrecision);
  logFont.lfQuality = static_cast<BYTE>(iQuality);
  logFont.lfPitchAndFamily = static_cast<BYTE>(iPitchAndFamily);
  if (pszFaceName != nullptr) strncpy(logFont.lfFaceName, pszFaceName, LF_FACESIZE - 1);
  return MakeFont(logFont);
}

BOOL WINAPI GetTextMetricsA(HDC hdc, LPTEXTMETRICA lptm) {
  RealizedFont* font = SelectedFont(hdc);
  if (font == nullptr || lptm == nullptr) return FALSE;
  *lptm = font->Metrics();
  return TRUE;
}

BOOL WINAPI GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE psizl) {
  RealizedFont* font = SelectedFont(hdc);
  // A null string is accepted only with a count of 0, which gives a width of 0 and the full cell
  // height.
  if (font == nullptr || psizl == nullptr || c < 0 || (lpString == nullptr && c > 0)) return FALSE;
  psizl->cx = font->TextWidth(lpString, c);
  psizl->cy = font->Metrics().tmHeight;
  return TRUE;
}
