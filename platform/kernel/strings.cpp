// 8-bit string helpers with Windows' semantics: null pointers are refused, not dereferenced.
#include <windows.h>

#include <climits>
#include <cstring>
#include <strings.h>

LPSTR WINAPI lstrcpyA(LPSTR lpString1, LPCSTR lpString2) {
  if (!lpString1 || !lpString2) return nullptr;
  return std::strcpy(lpString1, lpString2);
}

// Copies at most iMaxLength - 1 characters and always terminates (when iMaxLength > 0).
LPSTR WINAPI lstrcpynA(LPSTR lpString1, LPCSTR lpString2, int iMaxLength) {
  if (!lpString1 || !lpString2) return nullptr;
  if (iMaxLength <= 0) return lpString1;
  int i = 0;
  for (; i < iMaxLength - 1 && lpString2[i] != '\0'; ++i) lpString1[i] = lpString2[i];
  lpString1[i] = '\0';
  return lpString1;
}

int WINAPI lstrlenA(LPCSTR lpString) {
  if (!lpString) return 0;
  return static_cast<int>(std::strlen(lpString));
}

int WINAPI lstrcmpA(LPCSTR lpString1, LPCSTR lpString2) {
  int r = std::strcmp(lpString1 ? lpString1 : "", lpString2 ? lpString2 : "");
  return (r > 0) - (r < 0);
}

int WINAPI lstrcmpiA(LPCSTR lpString1, LPCSTR lpString2) {
  int r = strcasecmp(lpString1 ? lpString1 : "", lpString2 ? lpString2 : "");
  return (r > 0) - (r < 0);
}

// (nNumber * nNumerator) / nDenominator in 64 bits, rounded half away from zero;
// -1 on division by zero or when the result does not fit in 32 bits.
int WINAPI MulDiv(int nNumber, int nNumerator, int nDenominator) {
  if (nDenominator == 0) return -1;
  const long long product = static_cast<long long>(nNumber) * nNumerator;
  long long quotient = product / nDenominator;
  const long long remainder = product % nDenominator;
  const long long twiceRemainder = 2 * (remainder < 0 ? -remainder : remainder);
  const long long divisor = nDenominator < 0 ? -static_cast<long long>(nDenominator) : nDenominator;
  if (twiceRemainder >= divisor) quotient += ((product < 0) != (nDenominator < 0)) ? -1 : 1;
  if (quotient > INT_MAX || quotient < INT_MIN) return -1;
  return static_cast<int>(quotient);
}
