// A framework whose catalogue comes from a scripted installation, ready for the initial choice.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app_framework.h"
#include "catalogue_view.h"
#include "scripted_direct3d.h"

constexpr DWORD kHardwareDevCaps = D3DDEVCAPS_HWTRANSFORMANDLIGHT | D3DDEVCAPS_PUREDEVICE;

// One adapter with a HAL device and no REF. `desktop` is given separately from `modes` and is not
// added to them, so a caller who wants it listed must include it.
inline test_doubles::ScriptedAdapter HalAdapter(D3DDISPLAYMODE desktop, std::vector<D3DDISPLAYMODE> modes) {
  return {.description = "Scripted adapter",
          .modes = std::move(modes),
          .desktop = desktop,
          .caps = {{D3DDEVTYPE_HAL, test_doubles::Caps(kHardwareDevCaps)}}};
}

// The counterpart with only a REF device, whose zero device caps offer neither hardware vertex
// processing nor a pure device.
inline test_doubles::ScriptedAdapter RefAdapter(D3DDISPLAYMODE desktop, std::vector<D3DDISPLAYMODE> modes) {
  return {.description = "Scripted reference",
          .modes = std::move(modes),
          .desktop = desktop,
          .caps = {{D3DDEVTYPE_REF, test_doubles::Caps(0)}}};
}

// Tests adjust `installation` and `needsDepthBuffer`, call Enumerate, and then let the framework
// choose. The constructor supplies the plain case: one HAL adapter whose only mode is its desktop
// mode.
class InitialChoiceTest : public testing::Test {
 protected:
  InitialChoiceTest() {
    D3DDISPLAYMODE desktop = test_doubles::Mode(1024, 768, 60, D3DFMT_X8R8G8B8);
    installation.adapters = {HalAdapter(desktop, {desktop})};
  }

  // Builds the catalogue; the framework is then ready for ChooseInitialSettings.
  void Enumerate() {
    direct3d = std::make_unique<test_doubles::ScriptedDirect3D>(installation);
    framework = std::make_unique<AppFramework>();
    framework->direct3d = direct3d.get();
    framework->enumerator.SetDirect3D(direct3d.get());
    // Must be set before Enumerate runs, because it affects which configurations enter the
    // catalogue.
    framework->enumerator.needsDepthBuffer = needsDepthBuffer;
    ASSERT_EQ(framework->enumerator.Enumerate(), S_OK);
    direct3d->ClearCalls();
  }

  const EnumFormatSet* WindowedSet() const { return framework->settings.windowedChoice.formatSet; }
  const EnumFormatSet* FullscreenSet() const { return framework->settings.fullscreenChoice.formatSet; }

  test_doubles::Installation installation;
  bool needsDepthBuffer = false;
  // Declared before `framework`, so it is destroyed after the framework that holds a plain pointer
  // to it.
  std::unique_ptr<test_doubles::ScriptedDirect3D> direct3d;
  std::unique_ptr<AppFramework> framework;
};
