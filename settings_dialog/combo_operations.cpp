// The dialog's list operations and the refill rule. Item data are integers wide enough for a
// pointer; selections are found and read by data, duplicates recognised by text.
#include <cstring>

#include "device_settings_dialog.h"

namespace {

// Items with longer texts are never compared.
constexpr int kComparedTextSize = 200;

}  // namespace

void DeviceSettingsDialog::AddComboItem(int id, ULONG_PTR data, const char* text) {
  LRESULT index = SendDlgItemMessageA(dialogWindow, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  if (index < 0) return;
  SendDlgItemMessageA(dialogWindow, id, CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data));
}

void DeviceSettingsDialog::SelectComboData(int id, ULONG_PTR data) {
  int count = ComboCount(id);
  for (int index = 0; index < count; ++index) {
    LRESULT itemData = SendDlgItemMessageA(dialogWindow, id, CB_GETITEMDATA, static_cast<WPARAM>(index), 0);
    if (static_cast<ULONG_PTR>(itemData) == data) {
      SelectComboIndex(id, index);
      return;
    }
  }
}

void DeviceSettingsDialog::SelectComboIndex(int id, int index) {
  SendDlgItemMessageA(dialogWindow, id, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  PostSelectionChange(id);
}

ULONG_PTR DeviceSettingsDialog::SelectedComboData(int id) const {
  LRESULT index = SendDlgItemMessageA(dialogWindow, id, CB_GETCURSEL, 0, 0);
  if (index < 0) return 0;
  return static_cast<ULONG_PTR>(SendDlgItemMessageA(dialogWindow, id, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}

bool DeviceSettingsDialog::ComboHasSelection(int id) const {
  return SendDlgItemMessageA(dialogWindow, id, CB_GETCURSEL, 0, 0) >= 0;
}

int DeviceSettingsDialog::ComboCount(int id) const {
  LRESULT count = SendDlgItemMessageA(dialogWindow, id, CB_GETCOUNT, 0, 0);
  return count < 0 ? 0 : static_cast<int>(count);
}

void DeviceSettingsDialog::ClearCombo(int id) { SendDlgItemMessageA(dialogWindow, id, CB_RESETCONTENT, 0, 0); }

bool DeviceSettingsDialog::ComboHasText(int id, const char* text) const {
  int count = ComboCount(id);
  for (int index = 0; index < count; ++index) {
    LRESULT length = SendDlgItemMessageA(dialogWindow, id, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0 || length >= kComparedTextSize) continue;
    char itemText[kComparedTextSize] = {};
    SendDlgItemMessageA(dialogWindow, id, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(itemText));
    if (std::strcmp(itemText, text) == 0) return true;
  }
  return false;
}

// A selection made by the program raises no notification; this one carries the change on to
// the next list once the running handler has finished.
void DeviceSettingsDialog::PostSelectionChange(int id) {
  WPARAM command = static_cast<WPARAM>(static_cast<DWORD>(MAKELONG(id, CBN_SELCHANGE)));
  PostMessageA(dialogWindow, WM_COMMAND, command, reinterpret_cast<LPARAM>(GetDlgItem(dialogWindow, id)));
}

void DeviceSettingsDialog::OfferComboItem(int id, ULONG_PTR data, const char* text, bool isStoredValue,
                                          bool skipDuplicateText) {
  if (skipDuplicateText && ComboHasText(id, text)) return;
  AddComboItem(id, data, text);
  if (isStoredValue) SelectComboData(id, data);
}

void DeviceSettingsDialog::FinishComboRefill(int id) {
  if (!ComboHasSelection(id) && ComboCount(id) > 0) SelectComboIndex(id, 0);
}
