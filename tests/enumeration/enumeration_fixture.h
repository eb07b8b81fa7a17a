// An enumerator over a scripted installation: one adapter with one 640 x 480 X8R8G8B8 mode
// and a HAL device without hardware transform and lighting, unless a test changes it.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "catalogue_view.h"
#include "device_enumerator.h"
#include "scripted_direct3d.h"

class EnumerationTest : public testing::Test {
 protected:
  EnumerationTest() {
    installation.adapters = {{.description = "Scripted adapter",
                              .modes = {test_doubles::Mode(640, 480, 60, D3DFMT_X8R8G8B8)},
                              .caps = {{D3DDEVTYPE_HAL, test_doubles::Caps(0)}}}};
  }

  HRESULT Enumerate() {
    direct3d = std::make_unique<test_doubles::ScriptedDirect3D>(installation);
    enumerator.SetDirect3D(direct3d.get());
    return enumerator.Enumerate();
  }

  std::vector<const EnumFormatSet*> FormatSets() const { return test_doubles::AllFormatSets(enumerator); }
  const EnumFormatSet& OnlyFormatSet() const {
    auto sets = FormatSets();
    EXPECT_EQ(sets.size(), 1u);
    return *sets.at(0);
  }

  test_doubles::Installation installation;
  std::unique_ptr<test_doubles::ScriptedDirect3D> direct3d;
  DeviceEnumerator enumerator;
};
