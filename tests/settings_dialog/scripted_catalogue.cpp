/*
 * Builds a fake two-adapter Direct3D installation and finds records in the catalogue enumerated
 * from it. The installation is plain data plus rule callbacks that answer the enumerator's support
 * queries, so the rules decide which combinations reach the catalogue. The lookups build on one
 * another, from adapter to device to format set, and a null from one step passes through to the
 * result. TypicalSettings uses them to fill a record, so enumeration has to come first.
 */
#include "scripted_catalogue.h"

namespace settings_dialog_test {
namespace {

using test_doubles::Caps;
using test_doubles::Mode;

bool Is32Bit(D3DFORMAT format) { return format == D3DFMT_X8R8G8B8 || format == D3DFMT_A8R8G8B8; }

// The depth formats are tested first because Is32Bit does not count them; further down they would
// be refused everything but NONE. D16 turns down only 4 samples, which creates the conflict that
// the dialog tests rely on.
bool MultisampleSupported(const test_doubles::MultiSampleQuery& query) {
  if (query.surfaceFormat == D3DFMT_D16) return query.multiSampleType != D3DMULTISAMPLE_4_SAMPLES;
  if (query.surfaceFormat == D3DFMT_D24S8) return true;
  if (!Is32Bit(query.surfaceFormat)) return query.multiSampleType == D3DMULTISAMPLE_NONE;
  return query.multiSampleType == D3DMULTISAMPLE_NONE || query.multiSampleType == D3DMULTISAMPLE_2_SAMPLES ||
         query.multiSampleType == D3DMULTISAMPLE_4_SAMPLES;
}

// Returns a number of levels, not the highest level: 3 means qualities 0, 1 and 2 are valid.
DWORD QualityLevels(const test_doubles::MultiSampleQuery& query) {
  switch (query.multiSampleType) {
    case D3DMULTISAMPLE_2_SAMPLES: return 3;
    case D3DMULTISAMPLE_4_SAMPLES: return 2;
    default: return 1;
  }
}

}  // namespace

test_doubles::Installation TwoAdapterInstallation() {
  // Both adapters share these capabilities for their HAL device, while REF on adapter A gets none
  // of these flags.
  D3DCAPS9 hal = Caps(D3DDEVCAPS_HWTRANSFORMANDLIGHT | D3DDEVCAPS_PUREDEVICE,
                      D3DPRESENT_INTERVAL_IMMEDIATE | D3DPRESENT_INTERVAL_ONE | D3DPRESENT_INTERVAL_TWO);
  test_doubles::Installation installation;
  // The modes are not in display order: 1024 x 768 at 85 Hz comes first here, yet the opening test
  // expects 640 x 480 at the top of the list. Keep 800 x 600 at two rates, since the refresh-rate
  // test depends on it.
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
  // The two refusals come before the format test, so a matching format cannot bring back
  // fullscreen REF or windowed adapter B, whose index is 1. Otherwise A8R8G8B8 passes on X8R8G8B8
  // but not on R5G6B5.
  installation.rules.deviceType = [](const test_doubles::DeviceTypeQuery& query) {
    if (query.deviceType == D3DDEVTYPE_REF && !query.windowed) return false;
    if (query.adapter == 1 && query.windowed) return false;
    return query.backBufferFormat == query.adapterFormat ||
           (query.adapterFormat == D3DFMT_X8R8G8B8 && query.backBufferFormat == D3DFMT_A8R8G8B8);
  };
  installation.rules.deviceFormat = [](const test_doubles::DeviceFormatQuery& query) {
    return query.checkFormat == D3DFMT_D16 || query.checkFormat == D3DFMT_D24S8;
  };
  // The rules are replaceable members: a test can assign its own before enumerating, as the one
  // without quality levels does.
  installation.rules.multiSample = MultisampleSupported;
  installation.rules.qualityLevels = QualityLevels;
  return installation;
}

const EnumAdapter* AdapterAt(const DeviceEnumerator& enumerator, int adapterIndex) {
  const GrowArray* adapters = enumerator.adapters;
  // Covers a catalogue that has no adapter array, a negative index and one past the end. The sign
  // is tested before the cast, which would turn -1 into a huge unsigned number.
  if (adapters == nullptr || adapterIndex < 0 || static_cast<UINT>(adapterIndex) >= adapters->Count()) return nullptr;
  return adapters->GetAs<EnumAdapter>(adapterIndex);
}

const EnumDevice* DeviceOf(const DeviceEnumerator& enumerator, int adapterIndex, D3DDEVTYPE type) {
  const EnumAdapter* adapter = AdapterAt(enumerator, adapterIndex);
  if (adapter == nullptr) return nullptr;
  for (const EnumDevice* device : ElementsOf<EnumDevice>(adapter->devices)) {
    if (device->deviceType == type) return device;
  }
  return nullptr;
}

// The windowed flag is part of the key, because the same pair of formats can occur once for each
// mode. Asking for a windowed set on adapter B gives null.
const EnumFormatSet* FormatSetOf(const DeviceEnumerator& enumerator, int adapterIndex, D3DDEVTYPE type, bool windowed,
                                 D3DFORMAT adapterFormat, D3DFORMAT backBufferFormat) {
  const EnumDevice* device = DeviceOf(enumerator, adapterIndex, type);
  if (device == nullptr) return nullptr;
  for (const EnumFormatSet* set : ElementsOf<EnumFormatSet>(device->formatSets)) {
    if (set->windowed == windowed && set->adapterFormat == adapterFormat && set->backBufferFormat == backBufferFormat)
      return set;
  }
  return nullptr;
}

// Both choices are filled whatever the flag says; it only decides which one is in force. The
// record points into the enumerator's catalogue, so it must not be used after that catalogue is
// rebuilt or destroyed.
DeviceSettings TypicalSettings(const DeviceEnumerator& enumerator, bool windowed) {
  DeviceSettings settings;
  settings.windowed = windowed;
  ModeChoice& inWindow = settings.windowedChoice;
  inWindow.adapter = AdapterAt(enumerator, 0);
  inWindow.device = DeviceOf(enumerator, 0, D3DDEVTYPE_HAL);
  inWindow.formatSet = FormatSetOf(enumerator, 0, D3DDEVTYPE_HAL, true, D3DFMT_X8R8G8B8, D3DFMT_X8R8G8B8);
  inWindow.displayMode = Mode(1024, 768, 60, D3DFMT_X8R8G8B8);
  inWindow.depthStencilFormat = D3DFMT_D24S8;
  inWindow.multisampleType = D3DMULTISAMPLE_2_SAMPLES;
  // Valid because 2 samples has three levels; with no multisampling only quality 0 would exist.
  inWindow.multisampleQuality = 1;
  inWindow.vertexProcessing = HARDWARE_VP;
  inWindow.presentInterval = D3DPRESENT_INTERVAL_ONE;
  ModeChoice& fullscreen = settings.fullscreenChoice;
  fullscreen.adapter = AdapterAt(enumerator, 0);
  fullscreen.device = DeviceOf(enumerator, 0, D3DDEVTYPE_HAL);
  fullscreen.formatSet = FormatSetOf(enumerator, 0, D3DDEVTYPE_HAL, false, D3DFMT_X8R8G8B8, D3DFMT_A8R8G8B8);
  // This mode is in adapter A's list. A mode missing from the catalogue could not be selected
  // again, and the test that expects an untouched record back needs every value here to be on
  // offer.
  fullscreen.displayMode = Mode(800, 600, 75, D3DFMT_X8R8G8B8);
  fullscreen.depthStencilFormat = D3DFMT_D16;
  fullscreen.multisampleType = D3DMULTISAMPLE_NONE;
  fullscreen.multisampleQuality = 0;
  fullscreen.vertexProcessing = PURE_HARDWARE_VP;
  fullscreen.presentInterval = D3DPRESENT_INTERVAL_DEFAULT;
  return settings;
}

}  // namespace settings_dialog_test
