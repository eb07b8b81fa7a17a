// wsprintfA: Windows' formatter. Integers, characters and strings only (no floating point);
// output is limited to 1024 characters including the terminator, and always terminated.
#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kOutputLimit = 1024;

// Appends characters while room remains; keeps one place for the terminator.
class BoundedOutput {
 public:
  explicit BoundedOutput(char* buffer) : buffer_(buffer) {}
  void Put(char c) {
    // length_ stops at 1023, the last index of the buffer, which Finish needs for the terminator.
    // Further characters are dropped silently and not counted.
    if (length_ < kOutputLimit - 1) buffer_[length_++] = c;
  }
  void Put(const char* text, int count) {
    for (int i = 0; i < count; ++i) Put(text[i]);
  }
  int Finish() {
    buffer_[length_] = '\0';
    return length_;
  }

 private:
  char* buffer_;
  int length_ = 0;
};

struct Spec {
  bool leftAlign = false;
  bool zeroPad = false;
  bool alternate = false;
  int width = 0;
  // -1 means that no precision was given, which differs from an explicit 0.
  int precision = -1;
  bool wide64 = false;  // the I64 size prefix
  char conversion = 0;
};

// Reads one specification, starting just after the '%', in the order flags, width, precision,
// size, conversion. Returns the position where the caller goes on.
const char* ParseSpec(const char* p, Spec& spec) {
  // Flags may come in any order and repeat. A leading '0' is taken here as a flag, so in "%08d"
  // the width is 8 with zeroPad set.
  for (;; ++p) {
    if (*p == '-') spec.leftAlign = true;
    else if (*p == '0') spec.zeroPad = true;
    else if (*p == '#') spec.alternate = true;
    else break;
  }
  while (*p >= '0' && *p <= '9') spec.width = spec.width * 10 + (*p++ - '0');
  if (*p == '.') {
    // A '.' without digits counts as precision 0.
    spec.precision = 0;
    ++p;
    while (*p >= '0' && *p <= '9') spec.precision = spec.precision * 10 + (*p++ - '0');
  }
  if (*p == 'l' || *p == 'h') ++p;  // long and short are both 32 bits in the argument list
  else if (p[0] == 'I' && p[1] == '6' && p[2] == '4') spec.wide64 = true, p += 3;
  spec.conversion = *p;
  // At the end of the format the pointer stays on the terminator, so the caller's loop stops there
  // instead of running past it.
  return *p ? p + 1 : p;
}

void PutPadded(BoundedOutput& out, const Spec& spec, const char* text, int length) {
  // Precision cuts strings only; for integers it is a minimum digit count that FormatInteger has
  // already applied.
  if (spec.precision >= 0 && (spec.conversion == 's') && length > spec.precision) length = spec.precision;
  const int pad = spec.width > length ? spec.width - length : 0;
  // Left alignment overrides the zero flag, since zeros after a number would change its value.
  const char fill = (spec.zeroPad && !spec.leftAlign && spec.conversion != 's' && spec.conversion != 'c') ? '0' : ' ';
  int start = 0;
  // The sign must precede the zeros: -42 with "%05d" has length 3 and pad 2, so '-', "00" and "42"
  // give "-0042".
  if (fill == '0' && length > 0 && text[0] == '-') {
    out.Put('-');
    start = 1;
  }
  if (!spec.leftAlign)
    for (int i = 0; i < pad; ++i) out.Put(fill);
  out.Put(text + start, length - start);
  if (spec.leftAlign)
    for (int i = 0; i < pad; ++i) out.Put(' ');
}

// The list is passed by reference so that the argument taken here is also consumed for wsprintfA;
// the next conversion then reads the following one.
void FormatInteger(BoundedOutput& out, const Spec& spec, va_list& args) {
  char digits[40];
  const char* prefix = "";
  if (spec.alternate && spec.conversion == 'x') prefix = "0x";
  if (spec.alternate && spec.conversion == 'X') prefix = "0X";
  // The default of 1 makes zero print as "0"; an explicit 0 prints no digits for it. The cap of 32
  // keeps the longest result, 32 digits with a two-character prefix and the terminator, at 35
  // bytes, within digits.
  const int precision = spec.precision < 0 ? 1 : (spec.precision > 32 ? 32 : spec.precision);
  int length = 0;
  switch (spec.conversion) {
    case 'd':
    case 'i':
      // The type given to va_arg must match the size prefix, or this and later arguments would be
      // misread.
      length = spec.wide64 ? std::snprintf(digits, sizeof digits, "%.*lld", precision, va_arg(args, long long))
                           : std::snprintf(digits, sizeof digits, "%.*d", precision, va_arg(args, int));
      break;
    case 'u':
      length = spec.wide64
                   ? std::snprintf(digits, sizeof digits, "%.*llu", precision, va_arg(args, unsigned long long))
                   : std::snprintf(digits, sizeof digits, "%.*u", precision, va_arg(args, unsigned));
      break;
    case 'x':
    case 'X': {
      const bool upper = spec.conversion == 'X';
      length = spec.wide64 ? std::snprintf(digits, sizeof digits, upper ? "%s%.*llX" : "%s%.*llx", prefix,
                                           precision, va_arg(args, unsigned long long))
                           : std::snprintf(digits, sizeof digits, upper ? "%s%.*X" : "%s%.*x", prefix, precision,
                                           va_arg(args, unsigned));
      break;
    }
    case 'p':
      // Pointers print as 16 upper-case digits with leading zeros; precision and the '#' flag have
      // no effect on them.
      length = std::snprintf(digits, sizeof digits, "%016llX",
                             static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(va_arg(args, void*))));
      break;
  }
  PutPadded(out, spec, digits, length);
}

}  // namespace

int wsprintfA(LPSTR lpOut, LPCSTR lpFmt, ...) {
  if (!lpOut || !lpFmt) return 0;
  BoundedOutput out(lpOut);
  va_list args;
  va_start(args, lpFmt);
  for (const char* p = lpFmt; *p;) {
    if (*p != '%') {
      out.Put(*p++);
      continue;
    }
    Spec spec;
    p = ParseSpec(p + 1, spec);
    switch (spec.conversion) {
      case '%':
        // Takes no argument from the list and ignores any width.
        out.Put('%');
        break;
      case 'c': {
        // A char passed through "..." is promoted to int, so it has to be fetched as one.
        const char c = static_cast<char>(va_arg(args, int));
        PutPadded(out, spec, &c, 1);
        break;
      }
      case 's': {
        const char* text = va_arg(args, const char*);
        // The replacement text is then padded and cut like any other string.
        if (!text) text = "(null)";
        PutPadded(out, spec, text, static_cast<int>(std::strlen(text)));
        break;
      }
      case 'd':
      case 'i':
      case 'u':
      case 'x':
      case 'X':
      case 'p':
        FormatInteger(out, spec, args);
        break;
      // The format ended inside a specification; nothing is printed for it.
      case 0:
        break;
      default:  // an unknown conversion prints its character, as Windows does
        out.Put(spec.conversion);
        break;
    }
  }
  va_end(args);
  // The count leaves out the terminator, so it is at most 1023.
  return out.Finish();
}
