// Module handles: the program is one module; its handle is a fixed non-null value.
#include <windows.h>

namespace {
char programModule;
}

HMODULE WINAPI GetModuleHandleA(LPCSTR lpModuleName) {
  if (lpModuleName == nullptr) return reinterpret_cast<HMODULE>(&programModule);
  SetLastError(ERROR_MOD_NOT_FOUND);
  return nullptr;
}
