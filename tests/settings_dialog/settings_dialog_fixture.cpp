/*
 * Prepares a catalogue of scripted adapters, runs the settings dialog modally over an owner
 * window, and reads or drives its controls. The constructor fills `installation` and creates the
 * owner; a test may then change the installation and must call Enumerate before it uses the
 * lookups, TypicalSettings or Run, since these work on what the enumerator found. The free
 * functions take the dialog's handle, so they belong inside a step, while the dialog exists.
 */
#include "settings_dialog_fixture.h"

#include <cstdlib>

#include "catalogue_view.h"
#include "dialog_script.h"
#include "window_events.h"

namespace settings_dialog_test {
namespace {

HWND CreateOwner() {
  // The static initialiser registers the class once per process. The fixture is built anew for
  // each test, and a second registration of the same name would fail.
  static const bool registered = [] {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "SettingsDialogOwner";
    return RegisterClassA(&windowClass) != 0;
  }();
  EXPECT_TRUE(registered);
  return CreateWindowExA(0, "SettingsDialogOwner", "Owner", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
}

// Drops what a run left behind (the steps' own messages), so that runs stay apart.
void DrainQueue() {
  // A null window takes the messages of all this thread's windows. PeekMessage does not wait, so
  // the loop ends on an empty queue where GetMessage would block.
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
  }
}

}  // namespace

SettingsDialogTest::SettingsDialogTest() : installation(TwoAdapterInstallation()) {
  setenv("PLATFORM_HEADLESS", "1", 1);
  // Has to be set before Enumerate, which is when the enumerator does its work.
  enumerator.needsDepthBuffer = true;
  owner = CreateOwner();
}

SettingsDialogTest::~SettingsDialogTest() {
  // The owner goes first, so that messages left by its destruction are drained too.
  DestroyWindow(owner);
  DrainQueue();
}

void SettingsDialogTest::Enumerate() {
  // The fixture owns the object and the enumerator gets a bare pointer. `direct3d` is declared
  // before `enumerator`, so it is destroyed after it.
  direct3d = std::make_unique<test_doubles::ScriptedDirect3D>(installation);
  enumerator.SetDirect3D(direct3d.get());
  // ASSERT_EQ needs a void function, and a failure leaves only Enumerate: the calling test's body
  // goes on.
  ASSERT_EQ(enumerator.Enumerate(), S_OK);
}

const EnumAdapter* SettingsDialogTest::Adapter(int adapterIndex) const { return AdapterAt(enumerator, adapterIndex); }

const EnumDevice* SettingsDialogTest::Device(int adapterIndex, D3DDEVTYPE type) const {
  return DeviceOf(enumerator, adapterIndex, type);
}

const EnumFormatSet* SettingsDialogTest::FormatSet(int adapterIndex, D3DDEVTYPE type, bool windowed,
                                                   D3DFORMAT adapterFormat, D3DFORMAT backBufferFormat) const {
  return FormatSetOf(enumerator, adapterIndex, type, windowed, adapterFormat, backBufferFormat);
}

DeviceSettings SettingsDialogTest::TypicalSettings(bool windowed) const {
  // The namespace must be spelled out, because the plain name would find this member. The checks
  // below are EXPECTs, since ASSERT cannot be used in a function that returns a value.
  DeviceSettings settings = settings_dialog_test::TypicalSettings(enumerator, windowed);
  EXPECT_NE(settings.windowedChoice.formatSet, nullptr);
  EXPECT_NE(settings.fullscreenChoice.formatSet, nullptr);
  return settings;
}

int SettingsDialogTest::Run(const DeviceSettings& settings, std::vector<Step> steps, DeviceSettings* chosen) {
  DeviceSettingsDialog dialog(&enumerator, settings);
  int result;
  {
    // The script lives only as long as the modal loop; it is gone before the settings are read and
    // the queue is drained.
    DialogScript script(owner, std::move(steps));
    result = dialog.RunModal(owner);
  }
  if (chosen != nullptr) dialog.GetChosenSettings(*chosen);
  DrainQueue();
  return result;
}

std::vector<std::string> Texts(HWND dialog, int listId) {
  std::vector<std::string> texts;
  LRESULT count = SendDlgItemMessageA(dialog, listId, CB_GETCOUNT, 0, 0);
  for (LRESULT index = 0; index < count; ++index) {
    // CB_GETLBTEXTLEN leaves out the terminator but CB_GETLBTEXT writes it. For a text of 5
    // characters 6 bytes are written, the last onto the string's own closing null.
    std::string text(SendDlgItemMessageA(dialog, listId, CB_GETLBTEXTLEN, index, 0), '\0');
    SendDlgItemMessageA(dialog, listId, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    texts.push_back(text);
  }
  return texts;
}

std::string SelectedText(HWND dialog, int listId) {
  LRESULT index = SendDlgItemMessageA(dialog, listId, CB_GETCURSEL, 0, 0);
  // CB_GETCURSEL answers CB_ERR, which is -1, when nothing is selected.
  if (index < 0) return "(no selection)";
  return Texts(dialog, listId).at(index);
}

LRESULT SelectedData(HWND dialog, int listId) {
  LRESULT index = SendDlgItemMessageA(dialog, listId, CB_GETCURSEL, 0, 0);
  return SendDlgItemMessageA(dialog, listId, CB_GETITEMDATA, index, 0);
}

bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }

bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

void ClickControl(HWND dialog, int id) {
  RECT rect;
  GetWindowRect(GetDlgItem(dialog, id), &rect);
  POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  // GetWindowRect gives screen coordinates, while the injected events are addressed to the dialog
  // and take its client coordinates.
  ScreenToClient(dialog, &centre);
  platform::testing::InjectMouseButton(dialog, VK_LBUTTON, true, centre.x, centre.y);
  platform::testing::InjectMouseButton(dialog, VK_LBUTTON, false, centre.x, centre.y);
}

namespace {

void ExpectSameChoice(const ModeChoice& actual, const ModeChoice& expected, const char* name) {
  SCOPED_TRACE(name);
  // Adapter, device and format set are compared as pointers: an equal record from another
  // catalogue does not match.
  EXPECT_EQ(actual.adapter, expected.adapter);
  EXPECT_EQ(actual.device, expected.device);
  EXPECT_EQ(actual.formatSet, expected.formatSet);
  EXPECT_EQ(actual.displayMode, expected.displayMode);
  EXPECT_EQ(actual.depthStencilFormat, expected.depthStencilFormat);
  EXPECT_EQ(actual.multisampleType, expected.multisampleType);
  EXPECT_EQ(actual.multisampleQuality, expected.multisampleQuality);
  EXPECT_EQ(actual.vertexProcessing, expected.vertexProcessing);
  EXPECT_EQ(actual.presentInterval, expected.presentInterval);
}

}  // namespace

// Compares the choices of both modes, so a change to the one not in force is noticed as well.
void ExpectSameSettings(const DeviceSettings& actual, const DeviceSettings& expected) {
  EXPECT_EQ(actual.windowed, expected.windowed);
  ExpectSameChoice(actual.windowedChoice, expected.windowedChoice, "windowedChoice");
  ExpectSameChoice(actual.fullscreenChoice, expected.fullscreenChoice, "fullscreenChoice");
}

}  // namespace settings_dialog_test
