// The settings dialog over the scripted catalogue of scripted_catalogue.h, run modally and
// headless over an owner window.
//
// A test gives the dialog a script of steps. Each step runs when the dialog's loop goes idle
// (WM_ENTERIDLE to the owner), once every message that the dialog posted (the cascade of
// selection notifications) or that injected input produced has been handled, so a step sees
// the lists as they settled. The last step ends the dialog.
#pragma once

#include <windows.h>
#include <d3d9.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device_enumerator.h"
#include "device_settings.h"
#include "device_settings_dialog.h"
#include "dialog_script.h"
#include "resource.h"
#include "scripted_catalogue.h"
#include "scripted_direct3d.h"

namespace settings_dialog_test {

using Step = DialogStep;

class SettingsDialogTest : public ::testing::Test {
 protected:
  SettingsDialogTest();
  ~SettingsDialogTest() override;

  // Builds the catalogue from `installation` (tests may change it first).
  void Enumerate();
  // The format set of a device of the catalogue, or null.
  const EnumFormatSet* FormatSet(int adapterIndex, D3DDEVTYPE type, bool windowed, D3DFORMAT adapterFormat,
                                 D3DFORMAT backBufferFormat) const;
  const EnumAdapter* Adapter(int adapterIndex) const;
  const EnumDevice* Device(int adapterIndex, D3DDEVTYPE type) const;

  // The typical record of scripted_catalogue.h, checked to be complete.
  DeviceSettings TypicalSettings(bool windowed) const;

  // Runs the dialog over the owner window with these steps; the result of RunModal.
  int Run(const DeviceSettings& settings, std::vector<Step> steps, DeviceSettings* chosen = nullptr);

  test_doubles::Installation installation;
  std::unique_ptr<test_doubles::ScriptedDirect3D> direct3d;
  DeviceEnumerator enumerator;
  HWND owner = nullptr;
};

// Reading and driving the dialog from a step.
std::vector<std::string> Texts(HWND dialog, int listId);
std::string SelectedText(HWND dialog, int listId);
// The data of the selected item; CB_ERR without a selection.
LRESULT SelectedData(HWND dialog, int listId);
bool Enabled(HWND dialog, int id);
bool Checked(HWND dialog, int id);
void ClickControl(HWND dialog, int id);

// Field-by-field equality of the record, with a readable failure.
void ExpectSameSettings(const DeviceSettings& actual, const DeviceSettings& expected);

}  // namespace settings_dialog_test
