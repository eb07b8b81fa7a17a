#include "settings_dialog_fixture.h"

#include <cstdlib>

#include "window_events.h"

namespace settings_dialog_test {
namespace {

using test_doubles::Caps;
using test_doubles::Mode;

constexpr UINT kRunStep = WM_APP + 1;
// Rounds of waiting for the dialog's messages (or for its end) before the run is given up.
constexpr int kPatience = 2000;

struct Script {
  std::vector<Step> steps;
  size_t next = 0;
  int waited = 0;
};
Script* runningScript = nullptr;

bool MessagesPending() {
  MSG message;
  return PeekMessageA(&message, nullptr, WM_NULL + 1, WM_PAINT - 1, PM_NOREMOVE) ||
         PeekMessageA(&message, nullptr, WM_PAINT + 1, kRunStep - 1, PM_NOREMOVE);
}

HWND SettingsDialog() {
  HWND active = GetActiveWindow();
  char caption[64] = {};
  GetWindowTextA(active, caption, sizeof caption);
  return std::string(caption) == "Direct3D Settings" ? active : nullptr;
}

void RunNextStepWhenSettled(HWND owner) {
  Script& script = *runningScript;
  HWND dialog = SettingsDialog();
  bool settled = dialog != nullptr && !MessagesPending();
  if (settled && script.next < script.steps.size()) {
    script.waited = 0;
    script.steps[script.next++](dialog);
  } else if (++script.waited > kPatience) {
    ADD_FAILURE() << "the dialog did not settle or did not end after step " << script.next;
    if (dialog != nullptr) EndDialog(dialog, -2);
    return;
  }
  PostMessageA(owner, kRunStep, 0, 0);
}

LRESULT CALLBACK OwnerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kRunStep && runningScript != nullptr) {
    RunNextStepWhenSettled(window);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND CreateOwner() {
  static const bool registered = [] {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = OwnerProcedure;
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
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
  }
}

bool Is32Bit(D3DFORMAT format) { return format == D3DFMT_X8R8G8B8 || format == D3DFMT_A8R8G8B8; }

bool MultisampleSupported(const test_doubles::MultiSampleQuery& query) {
  if (query.surfaceFormat == D3DFMT_D16) return query.multiSampleType != D3DMULTISAMPLE_4_SAMPLES;
  if (query.surfaceFormat == D3DFMT_D24S8) return true;
  if (!Is32Bit(query.surfaceFormat)) return query.multiSampleType == D3DMULTISAMPLE_NONE;
  return query.multiSampleType == D3DMULTISAMPLE_NONE || query.multiSampleType == D3DMULTISAMPLE_2_SAMPLES ||
         query.multiSampleType == D3DMULTISAMPLE_4_SAMPLES;
}

DWORD QualityLevels(const test_doubles::MultiSampleQuery& query) {
  switch (query.multiSampleType) {
    case D3DMULTISAMPLE_2_SAMPLES: return 3;
    case D3DMULTISAMPLE_4_SAMPLES: return 2;
    default: return 1;
  }
}

}  // namespace

SettingsDialogTest::SettingsDialogTest() {
  setenv("PLATFORM_HEADLESS", "1", 1);
  D3DCAPS9 hal = Caps(D3DDEVCAPS_HWTRANSFORMANDLIGHT | D3DDEVCAPS_PUREDEVICE,
                      D3DPRESENT_INTERVAL_IMMEDIATE | D3DPRESENT_INTERVAL_ONE | D3DPRESENT_INTERVAL_TWO);
  installation.adapters = {
      {.description = "Scripted adapter A",
       .modes = {Mode(1024, 768, 85, D3DFMT_X8R8G8B8), Mode(800, 600, 75, D3DFMT_X8R8G8B8),
                 Mode(640, 480, 60, D3DFMT_X8R8G8B8), Mode(800, 600, 60, D3DFMT_X8R8G8B8),
                 Mode(1024, 768, 60, D3DFMT_X8R8G8B8), Mode(640, 480, 60, D3DFMT_R5G6B5),
                 Mode(800, 600, 60, D3DFMT_R5G6B5)},
       .caps = {{D3DDEVTYPE_HAL, hal}, {D3DDEVTYPE_REF, Caps(0)}}},
      {.description = "Scripted adapter B",
       .modes = {Mode(800, 600, 60, D3DFMT_X8R8G8B8), Mode(1024, 768, 60, D3DFMT_X8R8G8B8)},
       .caps = {{D3DDEVTYPE_HAL, hal}}},
  };
  installation.rules.deviceType = [](const test_doubles::DeviceTypeQuery& query) {
    if (query.deviceType == D3DDEVTYPE_REF && !query.windowed) return false;
    if (query.adapter == 1 && query.windowed) return false;
    return query.backBufferFormat == query.adapterFormat ||
           (query.adapterFormat == D3DFMT_X8R8G8B8 && query.backBufferFormat == D3DFMT_A8R8G8B8);
  };
  installation.rules.deviceFormat = [](const test_doubles::DeviceFormatQuery& query) {
    return query.checkFormat == D3DFMT_D16 || query.checkFormat == D3DFMT_D24S8;
  };
  installation.rules.multiSample = MultisampleSupported;
  installation.rules.qualityLevels = QualityLevels;
  enumerator.needsDepthBuffer = true;
  owner = CreateOwner();
}

SettingsDialogTest::~SettingsDialogTest() {
  DestroyWindow(owner);
  DrainQueue();
}

void SettingsDialogTest::Enumerate() {
  direct3d = std::make_unique<test_doubles::ScriptedDirect3D>(installation);
  enumerator.SetDirect3D(direct3d.get());
  ASSERT_EQ(enumerator.Enumerate(), S_OK);
}

const EnumAdapter* SettingsDialogTest::Adapter(int adapterIndex) const {
  return test_doubles::AdaptersOf(enumerator).at(adapterIndex);
}

const EnumDevice* SettingsDialogTest::Device(int adapterIndex, D3DDEVTYPE type) const {
  for (const EnumDevice* device : test_doubles::DevicesOf(*Adapter(adapterIndex))) {
    if (device->deviceType == type) return device;
  }
  return nullptr;
}

const EnumFormatSet* SettingsDialogTest::FormatSet(int adapterIndex, D3DDEVTYPE type, bool windowed,
                                                   D3DFORMAT adapterFormat, D3DFORMAT backBufferFormat) const {
  const EnumDevice* device = Device(adapterIndex, type);
  if (device == nullptr) return nullptr;
  for (const EnumFormatSet* set : test_doubles::FormatSetsOf(*device)) {
    if (set->windowed == windowed && set->adapterFormat == adapterFormat && set->backBufferFormat == backBufferFormat)
      return set;
  }
  return nullptr;
}

DeviceSettings SettingsDialogTest::TypicalSettings(bool windowed) const {
  DeviceSettings settings;
  settings.windowed = windowed;
  ModeChoice& inWindow = settings.windowedChoice;
  inWindow.adapter = Adapter(0);
  inWindow.device = Device(0, D3DDEVTYPE_HAL);
  inWindow.formatSet = FormatSet(0, D3DDEVTYPE_HAL, true, D3DFMT_X8R8G8B8, D3DFMT_X8R8G8B8);
  inWindow.displayMode = Mode(1024, 768, 60, D3DFMT_X8R8G8B8);
  inWindow.depthStencilFormat = D3DFMT_D24S8;
  inWindow.multisampleType = D3DMULTISAMPLE_2_SAMPLES;
  inWindow.multisampleQuality = 1;
  inWindow.vertexProcessing = HARDWARE_VP;
  inWindow.presentInterval = D3DPRESENT_INTERVAL_ONE;
  ModeChoice& fullscreen = settings.fullscreenChoice;
  fullscreen.adapter = Adapter(0);
  fullscreen.device = Device(0, D3DDEVTYPE_HAL);
  fullscreen.formatSet = FormatSet(0, D3DDEVTYPE_HAL, false, D3DFMT_X8R8G8B8, D3DFMT_A8R8G8B8);
  fullscreen.displayMode = Mode(800, 600, 75, D3DFMT_X8R8G8B8);
  fullscreen.depthStencilFormat = D3DFMT_D16;
  fullscreen.multisampleType = D3DMULTISAMPLE_NONE;
  fullscreen.multisampleQuality = 0;
  fullscreen.vertexProcessing = PURE_HARDWARE_VP;
  fullscreen.presentInterval = D3DPRESENT_INTERVAL_DEFAULT;
  EXPECT_NE(inWindow.formatSet, nullptr);
  EXPECT_NE(fullscreen.formatSet, nullptr);
  return settings;
}

int SettingsDialogTest::Run(const DeviceSettings& settings, std::vector<Step> steps, DeviceSettings* chosen) {
  Script script{std::move(steps)};
  runningScript = &script;
  DeviceSettingsDialog dialog(&enumerator, settings);
  PostMessageA(owner, kRunStep, 0, 0);
  int result = dialog.RunModal(owner);
  runningScript = nullptr;
  EXPECT_EQ(script.next, script.steps.size()) << "steps left when the dialog ended";
  if (chosen != nullptr) dialog.GetChosenSettings(*chosen);
  DrainQueue();
  return result;
}

std::vector<std::string> Texts(HWND dialog, int listId) {
  std::vector<std::string> texts;
  LRESULT count = SendDlgItemMessageA(dialog, listId, CB_GETCOUNT, 0, 0);
  for (LRESULT index = 0; index < count; ++index) {
    std::string text(SendDlgItemMessageA(dialog, listId, CB_GETLBTEXTLEN, index, 0), '\0');
    SendDlgItemMessageA(dialog, listId, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    texts.push_back(text);
  }
  return texts;
}

std::string SelectedText(HWND dialog, int listId) {
  LRESULT index = SendDlgItemMessageA(dialog, listId, CB_GETCURSEL, 0, 0);
  if (index < 0) return "(no selection)";
  return Texts(dialog, listId).at(index);
}

LRESULT SelectedData(HWND dialog, int listId) {
  LRESULT index = SendDlgItemMessageA(dialog, listId, CB_GETCURSEL, 0, 0);
  return SendDlgItemMessageA(dialog, listId, CB_GETITEMDATA, index, 0);
}

bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }

bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

void PressKey(HWND dialog, int vk) {
  platform::testing::InjectKey(dialog, vk, true);
  platform::testing::InjectKey(dialog, vk, false);
}

void PressOnList(HWND dialog, int listId, int vk) {
  SetFocus(GetDlgItem(dialog, listId));
  PressKey(dialog, vk);
}

void ClickControl(HWND dialog, int id) {
  RECT rect;
  GetWindowRect(GetDlgItem(dialog, id), &rect);
  POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  ScreenToClient(dialog, &centre);
  platform::testing::InjectMouseButton(dialog, VK_LBUTTON, true, centre.x, centre.y);
  platform::testing::InjectMouseButton(dialog, VK_LBUTTON, false, centre.x, centre.y);
}

namespace {

void ExpectSameChoice(const ModeChoice& actual, const ModeChoice& expected, const char* name) {
  SCOPED_TRACE(name);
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

void ExpectSameSettings(const DeviceSettings& actual, const DeviceSettings& expected) {
  EXPECT_EQ(actual.windowed, expected.windowed);
  ExpectSameChoice(actual.windowedChoice, expected.windowedChoice, "windowedChoice");
  ExpectSameChoice(actual.fullscreenChoice, expected.fullscreenChoice, "fullscreenChoice");
}

}  // namespace settings_dialog_test
