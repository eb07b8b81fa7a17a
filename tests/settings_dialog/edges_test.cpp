// Edges of the catalogue: nothing to list, no depth buffer, a type without quality levels,
// long and repeated adapter descriptions.
#include <gmock/gmock.h>

#include <cstring>

#include "settings_dialog_fixture.h"

namespace settings_dialog_test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kLists[] = {IDC_ADAPTER_COMBO,          IDC_DEVICE_COMBO,
                          IDC_ADAPTERFORMAT_COMBO,    IDC_RESOLUTION_COMBO,
                          IDC_REFRESHRATE_COMBO,      IDC_BACKBUFFERFORMAT_COMBO,
                          IDC_DEPTHSTENCILBUFFERFORMAT_COMBO, IDC_MULTISAMPLE_COMBO,
                          IDC_MULTISAMPLE_QUALITY_COMBO, IDC_VERTEXPROCESSING_COMBO,
                          IDC_PRESENTINTERVAL_COMBO};

// Nothing can be chosen, so OK is disabled and Enter does nothing.
TEST_F(SettingsDialogTest, AnEmptyCatalogueOpensWithEveryListEmptyAndChangesNothing) {
  installation.adapters.clear();
  Enumerate();
  DeviceSettings unset;
  DeviceSettings chosen;
  int result = Run(unset,
                   {[](HWND dialog) {
                      for (int id : kLists) EXPECT_THAT(Texts(dialog, id), IsEmpty()) << "list " << id;
                      EXPECT_FALSE(Enabled(dialog, IDOK));
                      PressKey(dialog, VK_RETURN);
                    },
                    [](HWND dialog) { PressKey(dialog, VK_ESCAPE); }},
                   &chosen);
  EXPECT_EQ(result, IDCANCEL);
  ExpectSameSettings(chosen, unset);
}

TEST_F(SettingsDialogTest, WithoutADepthBufferTheListSaysNotUsedAndTheStoredFormatStays) {
  enumerator.needsDepthBuffer = false;
  Enumerate();
  DeviceSettings original = TypicalSettings(true);
  original.windowedChoice.depthStencilFormat = D3DFMT_D32;  // whatever was there
  DeviceSettings chosen;
  Run(original,
      {[](HWND dialog) {
        EXPECT_THAT(Texts(dialog, IDC_DEPTHSTENCILBUFFERFORMAT_COMBO), ElementsAre("(not used)"));
        EXPECT_EQ(SelectedData(dialog, IDC_DEPTHSTENCILBUFFERFORMAT_COMBO), 0);
        EXPECT_FALSE(Enabled(dialog, IDC_DEPTHSTENCILBUFFERFORMAT_COMBO));
        EXPECT_THAT(Texts(dialog, IDC_MULTISAMPLE_COMBO),
                    ElementsAre("D3DMULTISAMPLE_NONE", "D3DMULTISAMPLE_2_SAMPLES", "D3DMULTISAMPLE_4_SAMPLES"));
        PressKey(dialog, VK_RETURN);
      }},
      &chosen);
  ExpectSameSettings(chosen, original);
}

// The refill finds no level: the list stays empty and the stored quality is kept.
TEST_F(SettingsDialogTest, ATypeWithoutQualityLevelsLeavesTheQualityListEmpty) {
  installation.rules.qualityLevels = [](const test_doubles::MultiSampleQuery& query) -> DWORD {
    return query.multiSampleType == D3DMULTISAMPLE_4_SAMPLES ? 0 : 3;
  };
  Enumerate();
  DeviceSettings original = TypicalSettings(true);
  DeviceSettings chosen;
  Run(original,
      {[](HWND dialog) { PressOnList(dialog, IDC_MULTISAMPLE_COMBO, VK_DOWN); },
       [](HWND dialog) {
         EXPECT_EQ(SelectedText(dialog, IDC_MULTISAMPLE_COMBO), "D3DMULTISAMPLE_4_SAMPLES");
         EXPECT_THAT(Texts(dialog, IDC_MULTISAMPLE_QUALITY_COMBO), IsEmpty());
         PressKey(dialog, VK_RETURN);
       }},
      &chosen);
  DeviceSettings expected = original;
  expected.windowedChoice.multisampleType = D3DMULTISAMPLE_4_SAMPLES;
  ExpectSameSettings(chosen, expected);
}

// Both adapters carry the same description, filling the whole identifier field with no
// terminator: both are listed, each cut to 511 characters.
TEST_F(SettingsDialogTest, AdapterDescriptionsAreListedEvenWhenEqualAndCutTo511Characters) {
  Enumerate();
  for (int index : {0, 1}) {
    auto* adapter = const_cast<EnumAdapter*>(Adapter(index));
    std::memset(adapter->identifier.Description, 'x', sizeof adapter->identifier.Description);
  }
  Run(TypicalSettings(true), {[](HWND dialog) {
        std::vector<std::string> texts = Texts(dialog, IDC_ADAPTER_COMBO);
        EXPECT_THAT(texts, ElementsAre(std::string(511, 'x'), std::string(511, 'x')));
        PressKey(dialog, VK_ESCAPE);
      }});
}

}  // namespace
}  // namespace settings_dialog_test
