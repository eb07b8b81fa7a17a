// GetDlgItem, GetDlgCtrlID, SendDlgItemMessageA, SetDlgItemTextA, GetDlgItemTextA,
// CheckRadioButton, CheckDlgButton, IsDlgButtonChecked.
#include <windows.h>

#include "windows/dialog_navigation.h"
#include "windows/window_table.h"

using namespace platform::user;

// The first match in DialogControls order wins, so of two controls with one id the later can't be
// reached by id. The item functions below that take a single id find their control through here.
HWND WINAPI GetDlgItem(HWND hDlg, int nIDDlgItem) {
  for (HWND control : DialogControls(hDlg)) {
    if (GetDlgCtrlID(control) == nIDDlgItem) return control;
  }
  return nullptr;
}

int WINAPI GetDlgCtrlID(HWND hWnd) {
  Window* window = LookUpWindow(hWnd);
  // A top-level window answers 0, as an unknown handle does.
  return window && !IsTopLevel(*window) ? static_cast<int>(window->id) : 0;
}

LRESULT WINAPI SendDlgItemMessageA(HWND hDlg, int nIDDlgItem, UINT Msg, WPARAM wParam, LPARAM lParam) {
  HWND control = GetDlgItem(hDlg, nIDDlgItem);
  return control ? SendMessageA(control, Msg, wParam, lParam) : 0;
}

BOOL WINAPI SetDlgItemTextA(HWND hDlg, int nIDDlgItem, LPCSTR lpString) {
  HWND control = GetDlgItem(hDlg, nIDDlgItem);
  return control ? SetWindowTextA(control, lpString) : FALSE;
}

UINT WINAPI GetDlgItemTextA(HWND hDlg, int nIDDlgItem, LPSTR lpString, int cchMax) {
  HWND control = GetDlgItem(hDlg, nIDDlgItem);
  if (!control) {
    // The buffer is emptied on failure too, so a caller that ignores the result doesn't read old
    // text; with cchMax 0 there is no room even for the terminator.
    if (lpString && cchMax > 0) lpString[0] = '\0';
    return 0;
  }
  return static_cast<UINT>(GetWindowTextA(control, lpString, cchMax));
}

// Checks one button of the id range and clears the others.
BOOL WINAPI CheckRadioButton(HWND hDlg, int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
  if (!IsWindow(hDlg)) return FALSE;
  for (HWND control : DialogControls(hDlg)) {
    int id = GetDlgCtrlID(control);
    // Both ends belong to the range. With 10 to 12 and button 11, controls 10 and 12 are cleared
    // and 11 is checked; a check id outside the range clears the whole range.
    if (id < nIDFirstButton || id > nIDLastButton) continue;
    SendMessageA(control, BM_SETCHECK, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  return TRUE;
}

BOOL WINAPI CheckDlgButton(HWND hDlg, int nIDButton, UINT uCheck) {
  HWND control = GetDlgItem(hDlg, nIDButton);
  if (!control) return FALSE;
  SendMessageA(control, BM_SETCHECK, uCheck, 0);
  return TRUE;
}

UINT WINAPI IsDlgButtonChecked(HWND hDlg, int nIDButton) {
  HWND control = GetDlgItem(hDlg, nIDButton);
  // A missing control reads the same as BST_UNCHECKED.
  return control ? static_cast<UINT>(SendMessageA(control, BM_GETCHECK, 0, 0)) : 0;
}
