// CreateDIBSection, CreateCompatibleBitmap, CreateBitmap, GetDIBits and SetDIBits.
#include "bitmap.h"
#include "device_context.h"

#include <algorithm>
#include <cstring>

using namespace platform::gdi;

namespace {

// The only DIB format kept: 32 bits per pixel, uncompressed, one plane.
bool IsPlain32BitHeader(const BITMAPINFOHEADER& header) {
  // A larger biSize is accepted, so extended headers that begin with the same fields pass too.
  return header.biSize >= sizeof(BITMAPINFOHEADER) && header.biPlanes == 1 && header.biBitCount == 32 &&
         header.biCompression == BI_RGB;
}

// Widened before negating because -INT_MIN does not fit in a 32-bit LONG; a height of -480 gives
// 480.
long long AbsoluteHeight(const BITMAPINFOHEADER& header) { return header.biHeight < 0 ? -static_cast<long long>(header.biHeight) : header.biHeight; }

// The bitmap row (top-down) that DIB scan line `line` names.
int BitmapRowOfLine(const Bitmap& bitmap, const BITMAPINFOHEADER& header, UINT line) {
  return header.biHeight < 0 ? static_cast<int>(line) : bitmap.Height() - 1 - static_cast<int>(line);
}

// Validates a 32-bit transfer and returns how many scan lines it moves, or 0.
UINT TransferLines(HDC hdc, Bitmap* bitmap, UINT start, UINT lines, const BITMAPINFO* info, UINT usage) {
  // The callers pass an unchecked DC and bitmap pointer, so every refusal happens here, before the
  // header is read.
  if (Resolve<DeviceContext>(hdc) == nullptr || bitmap == nullptr || info == nullptr) return 0;
  if (usage != DIB_RGB_COLORS || !IsPlain32BitHeader(info->bmiHeader)) return 0;
  // The copies use the bitmap's width as the stride of the caller's buffer, so the header must
  // describe exactly the same size.
  if (info->bmiHeader.biWidth != bitmap->Width() || AbsoluteHeight(info->bmiHeader) != bitmap->Height()) return 0;
  // Must come before the subtraction below, which is unsigned and would wrap for a start past the
  // end. With 10 rows, start 6 and 20 lines asked for, 4 are moved.
  if (start >= static_cast<UINT>(bitmap->Height())) return 0;
  return std::min<UINT>(lines, static_cast<UINT>(bitmap->Height()) - start);
}

// Fills in the header for a GetDIBits call without a buffer. The positive height describes a
// bottom-up DIB, whatever order the bitmap itself is stored in.
void DescribeAsDib(const Bitmap& bitmap, BITMAPINFOHEADER* header) {
  // A depth the caller has already set is kept, and the sizes below are worked out for that depth.
  if (header->biBitCount == 0) header->biBitCount = static_cast<WORD>(bitmap.BitsPerPixel());
  header->biWidth = bitmap.Width();
  header->biHeight = bitmap.Height();
  header->biPlanes = 1;
  header->biCompression = BI_RGB;
  // DIB rows are padded to 4 bytes: 33 pixels at 1 bit need (33 + 31) / 32 = 2 DWORDs, so 8 bytes.
  const DWORD stride = ((static_cast<DWORD>(bitmap.Width()) * header->biBitCount + 31) / 32) * 4;
  header->biSizeImage = stride * static_cast<DWORD>(bitmap.Height());
}

// The leftmost pixel is the highest bit of its byte: x = 10 reads byte 1, bit 5.
uint32_t MonochromePixel(const BYTE* row, int x) { return (row[x >> 3] >> (7 - (x & 7))) & 1 ? 0x00FFFFFFu : 0u; }

}  // namespace

HBITMAP WINAPI CreateDIBSection(HDC hdc, const BITMAPINFO* pbmi, UINT usage, void** ppvBits, HANDLE hSection,
                                DWORD offset) {
  // Cleared before any check, so each failure path leaves the caller with a null pointer.
  if (ppvBits != nullptr) *ppvBits = nullptr;
  if (hdc != nullptr && Resolve<DeviceContext>(hdc) == nullptr) return nullptr;
  if (pbmi == nullptr || usage != DIB_RGB_COLORS || hSection != nullptr || offset != 0) return nullptr;
  const BITMAPINFOHEADER& header = pbmi->bmiHeader;
  if (!IsPlain32BitHeader(header)) return nullptr;
  // A height of INT_MIN has the absolute value 2^31, which an int cannot hold. The cap at 2^30
  // keeps the cast in range and is still far above the side limit, so Make refuses it.
  std::unique_ptr<Bitmap> bitmap = Bitmap::Make(header.biWidth, static_cast<int>(std::min(AbsoluteHeight(header), 1ll << 30)), 32, header.biHeight < 0);
  if (bitmap == nullptr) return nullptr;
  bitmap->MarkDibSection();
  // Taken before the move, after which this function no longer owns the bitmap. The pointer is
  // handed out only if the table gave a handle.
  void* bits = bitmap->Bits();
  HBITMAP handle = AddObject<HBITMAP>(std::move(bitmap));
  if (handle != nullptr && ppvBits != nullptr) *ppvBits = bits;
  return handle;
}

// A bitmap in the DC's format: a memory DC's selected bitmap decides (monochrome for a fresh
// memory DC), every other DC is 32-bit. A zero size gives a 1 x 1 monochrome bitmap.
HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy) {
  const DeviceContext* dc = Resolve<DeviceContext>(hdc);
  if (dc == nullptr || cx < 0 || cy < 0) return nullptr;
  if (cx == 0 || cy == 0) return AddObject<HBITMAP>(Bitmap::Make(1, 1, 1, true));
  // Only a memory DC has a bitmap to copy the depth from; if its handle no longer resolves, the
  // depth falls back to 32.
  const Bitmap* selected = dc->target == DeviceContext::Target::Memory ? Resolve<Bitmap>(dc->bitmap) : nullptr;
  std::unique_ptr<Bitmap> bitmap = Bitmap::Make(cx, cy, selected != nullptr ? selected->BitsPerPixel() : 32, true);
  if (bitmap == nullptr) return nullptr;
  return AddObject<HBITMAP>(std::move(bitmap));
}

// Monochrome (rows padded to 16 bits, set bits white) or 32-bit (rows of 0x00RRGGBB) bitmaps.
HBITMAP WINAPI CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount, const void* lpBits) {
  if (nPlanes != 1 || (nBitCount != 1 && nBitCount != 32)) return nullptr;
  std::unique_ptr<Bitmap> bitmap = Bitmap::Make(nWidth, nHeight, static_cast<int>(nBitCount), true);
  if (bitmap == nullptr) return nullptr;
  const auto* source = static_cast<const BYTE*>(lpBits);
  // The source stride equals what WidthBytes reports: 17 monochrome pixels take ((17 + 15) / 16) *
  // 2 = 4 bytes, 17 colour pixels take 68.
  const int stride = bitmap->WidthBytes();
  // Without source bits the loop is skipped and the pixels keep the zeros the constructor gave
  // them, which is black.
  for (int y = 0; source != nullptr && y < nHeight; ++y) {
    uint32_t* row = bitmap->Row(y);
    const BYTE* sourceRow = source + static_cast<ptrdiff_t>(y) * stride;
    if (nBitCount == 32) {
      memcpy(row, sourceRow, static_cast<size_t>(stride));
    } else {
      for (int x = 0; x < nWidth; ++x) row[x] = MonochromePixel(sourceRow, x);
    }
  }
  return AddObject<HBITMAP>(std::move(bitmap));
}

int WINAPI GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, LPVOID lpvBits, LPBITMAPINFO lpbmi, UINT usage) {
  Bitmap* bitmap = Resolve<Bitmap>(hbm);
  if (Resolve<DeviceContext>(hdc) == nullptr || bitmap == nullptr || lpbmi == nullptr) return 0;
  // A null buffer asks for the format only; start, cLines and usage are not looked at. The size
  // check protects callers with a shorter header, since DescribeAsDib writes fields up to
  // biSizeImage.
  if (lpvBits == nullptr) {
    if (lpbmi->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) return 0;
    DescribeAsDib(*bitmap, &lpbmi->bmiHeader);
    return bitmap->Height();
  }
  const UINT lines = TransferLines(hdc, bitmap, start, cLines, lpbmi, usage);
  auto* out = static_cast<uint32_t*>(lpvBits);
  for (UINT i = 0; i < lines; ++i) {
    const uint32_t* row = bitmap->Row(BitmapRowOfLine(*bitmap, lpbmi->bmiHeader, start + i));
    memcpy(out + static_cast<size_t>(i) * bitmap->Width(), row, static_cast<size_t>(bitmap->Width()) * 4);
  }
  return static_cast<int>(lines);
}

int WINAPI SetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, const void* lpBits, const BITMAPINFO* lpbmi,
                     UINT ColorUse) {
  Bitmap* bitmap = Resolve<Bitmap>(hbm);
  // Monochrome bitmaps are refused because the raw copy below would bring in values other than 0
  // and 0xFFFFFF.
  if (lpBits == nullptr || bitmap == nullptr || bitmap->BitsPerPixel() != 32) return 0;
  const UINT lines = TransferLines(hdc, bitmap, start, cLines, lpbmi, ColorUse);
  const auto* in = static_cast<const uint32_t*>(lpBits);
  for (UINT i = 0; i < lines; ++i) {
    uint32_t* row = bitmap->Row(BitmapRowOfLine(*bitmap, lpbmi->bmiHeader, start + i));
    memcpy(row, in + static_cast<size_t>(i) * bitmap->Width(), static_cast<size_t>(bitmap->Width()) * 4);
  }
  return static_cast<int>(lines);
}

// Canvas writes straight into the pixels, so there is no batch of drawing calls to send on.
BOOL WINAPI GdiFlush() { return TRUE; }
