// DrawTextA: lines (or one line with DT_SINGLELINE), word breaks with DT_WORDBREAK, mnemonic
// prefixes, horizontal and vertical alignment, clipping to the rectangle, and DT_CALCRECT.
#include "font.h"
#include "text_run.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace platform::gdi;

namespace {

// One laid-out line without its prefixes; underline is the byte index in text of the mnemonic, or
// -1 for none.
struct Line {
  std::string text;
  int underline = -1;
};

// Removes '&' prefixes: "&&" stays one '&', "&x" underlines x unless hidden.
Line StripPrefixes(const std::string& raw, UINT format) {
  Line line;
  for (size_t i = 0; i < raw.size(); ++i) {
    // An '&' at the very end has nothing to mark and stays as text.
    if ((format & DT_NOPREFIX) == 0 && raw[i] == '&' && i + 1 < raw.size()) {
      ++i;
      // The index is taken before the character is appended: "&File" becomes "File" with underline
      // 0. With several prefixes the last one wins, so "&A&B" gives 1.
      if (raw[i] != '&' && (format & DT_HIDEPREFIX) == 0) line.underline = static_cast<int>(line.text.size());
    }
    line.text += raw[i];
  }
  return line;
}

int Width(RealizedFont& font, const std::string& text) { return font.TextWidth(text.data(), static_cast<int>(text.size())); }

// Splits one paragraph at spaces so that each piece fits the width (a single long word stays whole).
void WrapInto(std::vector<std::string>& pieces, RealizedFont& font, const std::string& paragraph, int width) {
  std::string current;
  size_t start = 0;
  // The test is <= so that an empty paragraph still makes one pass and ends up as one blank line.
  while (start <= paragraph.size()) {
    size_t end = paragraph.find(' ', start);
    if (end == std::string::npos) end = paragraph.size();
    const std::string word = paragraph.substr(start, end - start);
    const std::string joined = current.empty() ? word : current + " " + word;
    // The space at a break is dropped: if "aa bb" fits but "aa bb cc" does not, the pieces are "aa
    // bb" and "cc". A word is never tested while current is empty, which is why an overlong one
    // stays whole.
    if (!current.empty() && Width(font, joined) > width) {
      pieces.push_back(current);
      current = word;
    } else {
      current = joined;
    }
    start = end + 1;
  }
  pieces.push_back(current);
}

// Breaks the text into pieces first and strips prefixes last, so each underline index counts from
// the start of its own line. DT_SINGLELINE takes precedence over DT_WORDBREAK.
std::vector<Line> LayOut(RealizedFont& font, const std::string& text, UINT format, int width) {
  std::vector<std::string> pieces;
  if ((format & DT_SINGLELINE) != 0) {
    std::string single = text;
    std::replace(single.begin(), single.end(), '\n', ' ');
    single.erase(std::remove(single.begin(), single.end(), '\r'), single.end());
    pieces.push_back(single);
  } else {
    size_t start = 0;
    while (true) {
      size_t end = text.find('\n', start);
      std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
      // Handles "\r\n" endings; only one '\r' right before the break is removed.
      if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
      if ((format & DT_WORDBREAK) != 0) {
        WrapInto(pieces, font, paragraph, width);
      } else {
        pieces.push_back(paragraph);
      }
      // Tested after the piece is stored, so text ending in '\n' yields a final empty line that
      // counts towards the height.
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  std::vector<Line> lines;
  for (const std::string& piece : pieces) lines.push_back(StripPrefixes(piece, format));
  return lines;
}

int LineLeft(const RECT& rect, int width, UINT format) {
  // DT_CENTER wins if DT_RIGHT is set too. For a rectangle from 10 to 110 and a width of 40 the
  // line starts at 40; a line wider than the rectangle sticks out on both sides.
  if ((format & DT_CENTER) != 0) return rect.left + (rect.right - rect.left - width) / 2;
  if ((format & DT_RIGHT) != 0) return rect.right - width;
  return rect.left;
}

// Vertical placement applies to single lines only, as documented.
int FirstTop(const RECT& rect, int totalHeight, UINT format) {
  if ((format & DT_SINGLELINE) == 0) return rect.top;
  if ((format & DT_VCENTER) != 0) return rect.top + (rect.bottom - rect.top - totalHeight) / 2;
  if ((format & DT_BOTTOM) != 0) return rect.bottom - totalHeight;
  return rect.top;
}

}  // namespace

int WINAPI DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format) {
  DeviceContext* dc = Resolve<DeviceContext>(hdc);
  RealizedFont* font = SelectedFont(hdc);
  if (dc == nullptr || font == nullptr || lprc == nullptr || lpchText == nullptr) return 0;
  // A negative count means the text is null-terminated; otherwise exactly cchText bytes are taken.
  const size_t length = cchText < 0 ? strlen(lpchText) : static_cast<size_t>(cchText);
  const std::vector<Line> lines = LayOut(*font, std::string(lpchText, length), format, lprc->right - lprc->left);
  const int lineHeight = font->Metrics().tmHeight;
  const int totalHeight = lineHeight * static_cast<int>(lines.size());

  // Measures only and returns before a canvas is opened. Left and top stay put while right and
  // bottom move to fit the text, with widths taken after the prefixes are gone.
  if ((format & DT_CALCRECT) != 0) {
    int widest = 0;
    for (const Line& line : lines) widest = std::max(widest, Width(*font, line.text));
    lprc->right = lprc->left + widest;
    lprc->bottom = lprc->top + totalHeight;
    return totalHeight;
  }

  const int top = FirstTop(*lprc, totalHeight, format);
  Canvas canvas(*dc);
  // If the canvas is not valid, as for a screen DC, nothing is drawn but the height is still
  // returned.
  for (size_t i = 0; canvas.Valid() && i < lines.size(); ++i) {
    TextRun run;
    run.text = lines[i].text.data();
    run.count = static_cast<int>(lines[i].text.size());
    run.left = LineLeft(*lprc, Width(*font, lines[i].text), format);
    run.top = top + static_cast<int>(i) * lineHeight;
    run.fillBackground = dc->bkMode == OPAQUE;
    run.underlineIndex = lines[i].underline;
    if ((format & DT_NOCLIP) == 0) run.clip = *lprc;
    DrawTextRun(canvas, *dc, *font, run);
  }
  // The distance from the rectangle's top to the end of the text, including the alignment offset:
  // with top 10, bottom 40 and one centred line of height 16, the text starts at 17 and the result
  // is 7 + 16 = 23.
  return top - lprc->top + totalHeight;
}
