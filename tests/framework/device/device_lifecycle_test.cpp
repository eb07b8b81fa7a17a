// Creation, reset, release and the reference fall-back on real devices, with the order of the
// application's steps and the device's calls.
#include "device_lifecycle_fixture.h"

#include <cstring>

namespace {

constexpr DWORD kPureHardware = D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_PUREDEVICE;

TEST_F(DeviceLifecycleTest, CreationUsesTheChoiceThenCreatesAndRestoresTheApplicationsObjects) {
  StartUp();
  ASSERT_EQ(app->InitializeDevice(), S_OK);
  // The arguments are adapter 0, D3DDEVTYPE_HAL, which is 1, and the behavior flags: 0x40 for
  // hardware vertex processing plus 0x10 for a pure device is 0x50, or 80.
  EXPECT_EQ(direct3d->CallsTo("CreateDevice"), (std::vector<std::string>{"CreateDevice(0, 1, 80)"}));
  EXPECT_EQ(direct3d->lastFocusWindow, app->mainWindow);
  EXPECT_EQ(direct3d->lastParameters.hDeviceWindow, app->mainWindow);
  EXPECT_TRUE(direct3d->lastParameters.Windowed);
  EXPECT_EQ(log, (Log{"CreateDevice(HAL)", "CreateDeviceObjects", "RestoreVideoObjects"}));
  EXPECT_TRUE(app->objectsCreated);
  EXPECT_TRUE(app->objectsRestored);
  EXPECT_EQ(app->behaviorFlags, kPureHardware);
  EXPECT_EQ(app->deviceCaps.DeviceType, D3DDEVTYPE_HAL) << "the device's own caps";
  // A client rectangle starts at (0, 0), so its right and bottom are the width and height a
  // windowed back buffer takes.
  EXPECT_EQ(app->backBufferDesc.Width, static_cast<UINT>(app->clientRect.right));
  EXPECT_EQ(app->backBufferDesc.Height, static_cast<UINT>(app->clientRect.bottom));
  EXPECT_STREQ(app->deviceStatsText, "HAL (pure hw vp): Scripted adapter");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(DeviceLifecycleTest, ResetInvalidatesThenResetsThenRestores) {
  StartWithDevice();
  ASSERT_EQ(app->ResetDevice(), S_OK) << "the real Reset refuses while the default-pool buffer lives";
  EXPECT_EQ(log, (Log{"InvalidateVideoObjects", "Reset", "RestoreVideoObjects"}));
  EXPECT_TRUE(app->objectsRestored);
  EXPECT_FALSE(app->stepOnce) << "an animating program needs no single step";
}

TEST_F(DeviceLifecycleTest, AResetWhileNotAnimatingAsksForOneUpdatedFrame) {
  StartWithDevice();
  // Changed after creation, so a step request seen below comes from the reset.
  app->animating = false;
  ASSERT_EQ(app->ResetDevice(), S_OK);
  EXPECT_TRUE(app->stepOnce);
}

TEST_F(DeviceLifecycleTest, AFailedRestoreAfterResetIsUndoneAtOnce) {
  StartWithDevice();
  // Set once the device is running, so the first restore succeeded and only the one after the
  // reset fails.
  app->restoreFailure = E_OUTOFMEMORY;
  EXPECT_EQ(app->ResetDevice(), E_OUTOFMEMORY);
  // The last entry is the undo: the application may have made some of its objects before failing,
  // and they must not stay behind in the default pool.
  EXPECT_EQ(log, (Log{"InvalidateVideoObjects", "Reset", "RestoreVideoObjects", "InvalidateVideoObjects"}));
  EXPECT_FALSE(app->objectsRestored);
}

TEST_F(DeviceLifecycleTest, ReleaseInvalidatesThenDestroysThenReleasesOnce) {
  StartWithDevice();
  app->ReleaseDevice();
  EXPECT_EQ(log, (Log{"InvalidateVideoObjects", "DestroyDeviceObjects", "Release -> 0"}));
  EXPECT_EQ(app->device, nullptr);
  EXPECT_FALSE(app->objectsCreated);
  EXPECT_FALSE(app->objectsRestored);
  app->ReleaseDevice();
  EXPECT_EQ(log.size(), 3u) << "a second release finds nothing to do";
  EXPECT_TRUE(boxes.empty());
}

TEST_F(DeviceLifecycleTest, AReleaseThatLeavesReferencesIsFatalAndClosesTheWindowOnce) {
  StartWithDevice();
  IDirect3DDevice9* kept = app->device;
  // This extra reference makes the framework's Release return 1 instead of 0, which is what it
  // treats as fatal.
  kept->AddRef();
  app->ReleaseDevice();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("This sample will now exit."), std::string::npos) << boxes[0].text;
  EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_ICONERROR));
  EXPECT_EQ(app->device, nullptr);
  EXPECT_EQ(app->mainWindow, nullptr) << "the notice closed the window";
  // Closing the window leads to another release attempt while the first is still running. The log
  // holds a single Release because `device` was already null by then.
  EXPECT_EQ(log, (Log{"InvalidateVideoObjects", "DestroyDeviceObjects", "Release -> 1"}))
      << "the nested close found no device to release again";
  // The test gives back its own reference, which ends the real device. `kept` is still valid
  // because `direct3d` owns the wrapper.
  EXPECT_EQ(kept->Release(), 0u);
}

// One way for the HAL device to fail. S_OK in a field means that step works, `expected` is the
// complete log including the second attempt on REF, and `what` becomes part of the test name.
struct FallBackCase {
  const char* what;
  HRESULT createDeviceFailure;
  HRESULT createObjectsFailure;
  HRESULT restoreFailure;
  Log expected;
};

class ReferenceFallBackTest : public DeviceLifecycleTest, public testing::WithParamInterface<FallBackCase> {};

TEST_P(ReferenceFallBackTest, AFailedHardwareDeviceEndsWindowedOnTheReferenceDeviceAfterOneWarning) {
  const FallBackCase& c = GetParam();
  StartUp();
  // Guarded because CreateDevice treats any entry as an answer: storing S_OK would report success
  // without a device.
  if (FAILED(c.createDeviceFailure)) direct3d->failures[D3DDEVTYPE_HAL] = c.createDeviceFailure;
  int warnings = 0;
  app->createFailure = c.createObjectsFailure;
  app->restoreFailure = c.restoreFailure;
  // Only the hardware device's objects fail: the warning ends the scripted failures.
  platform::testing::SetMessageBoxObserver([&](const platform::testing::MessageBoxSeen& box) {
    boxes.push_back(box);
    app->createFailure = S_OK;
    app->restoreFailure = S_OK;
    ++warnings;
    return IDOK;
  });
  ASSERT_EQ(app->InitializeDevice(), S_OK);
  EXPECT_EQ(log, c.expected);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_ICONWARNING));
  EXPECT_NE(boxes[0].text.find("Switching to the reference rasterizer"), std::string::npos) << boxes[0].text;
  EXPECT_TRUE(app->isWindowed);
  EXPECT_TRUE(app->settings.windowed);
  EXPECT_EQ(app->settings.CurrentDeviceType(), D3DDEVTYPE_REF);
  EXPECT_STREQ(app->deviceStatsText, "REF (sw vp)") << "the reference device of this installation has no hardware vertex processing";
  EXPECT_EQ(warnings, 1);
}

// The later the failure, the more must be undone before REF is tried. A failed CreateDevice leaves
// nothing to undo, a failed CreateDeviceObjects needs the destroy step and the release, and a
// failed RestoreVideoObjects needs InvalidateVideoObjects before those two. Each case then ends
// with the same three REF steps.
INSTANTIATE_TEST_SUITE_P(
    Failures, ReferenceFallBackTest,
    testing::Values(
        FallBackCase{"CreateDevice", E_FAIL, S_OK, S_OK,
                     {"CreateDevice(HAL)", "CreateDevice(REF)", "CreateDeviceObjects", "RestoreVideoObjects"}},
        FallBackCase{"CreateDeviceObjects", S_OK, E_OUTOFMEMORY, S_OK,
                     {"CreateDevice(HAL)", "CreateDeviceObjects", "DestroyDeviceObjects", "Release -> 0",
                      "CreateDevice(REF)", "CreateDeviceObjects", "RestoreVideoObjects"}},
        FallBackCase{"RestoreVideoObjects", S_OK, S_OK, D3DERR_OUTOFVIDEOMEMORY,
                     {"CreateDevice(HAL)", "CreateDeviceObjects", "RestoreVideoObjects", "InvalidateVideoObjects",
                      "DestroyDeviceObjects", "Release -> 0", "CreateDevice(REF)", "CreateDeviceObjects",
                      "RestoreVideoObjects"}}),
    [](const testing::TestParamInfo<FallBackCase>& info) { return std::string(info.param.what); });

TEST_F(DeviceLifecycleTest, MissingMediaNeverFallsBackToTheReferenceDevice) {
  for (HRESULT missing : {FW_E_MEDIA_NOT_FOUND, HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)}) {
    // StartUp does not clear the log, so the second round would otherwise still hold the entries
    // of the first.
    log.clear();
    StartUp();
    app->createFailure = missing;
    EXPECT_EQ(app->InitializeDevice(), missing);
    // The objects are undone and the device released as for any failed creation, but no
    // CreateDevice(REF) follows and the error comes back unchanged: another device would not find
    // the file either.
    EXPECT_EQ(log, (Log{"CreateDevice(HAL)", "CreateDeviceObjects", "DestroyDeviceObjects", "Release -> 0"}));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(app->device, nullptr);
    // Each round makes a new window and the fixture destroys only the last one it knows, so this
    // one is destroyed here and its handle cleared to keep it from being destroyed twice.
    DestroyWindow(app->mainWindow);
    app->mainWindow = nullptr;
  }
}

TEST_F(DeviceLifecycleTest, AFailingReferenceDeviceIsReturnedWithoutASecondFallBack) {
  StartUp();
  direct3d->failures[D3DDEVTYPE_HAL] = E_FAIL;
  direct3d->failures[D3DDEVTYPE_REF] = D3DERR_NOTAVAILABLE;
  // The result is the REF device's error, not the E_FAIL that started the fall-back. The one
  // warning belongs to the switch, which was announced before REF was tried.
  EXPECT_EQ(app->InitializeDevice(), D3DERR_NOTAVAILABLE);
  EXPECT_EQ(log, (Log{"CreateDevice(HAL)", "CreateDevice(REF)"}));
  EXPECT_EQ(boxes.size(), 1u) << "one warning only";
  EXPECT_EQ(app->device, nullptr);
}

TEST_F(DeviceLifecycleTest, WithoutAWindowedReferenceConfigurationTheFailureIsReturned) {
  // Must come before StartUp, which copies the installation and builds the catalogue from it. With
  // no REF entry there is nothing to switch to, so the HAL error is returned and no warning
  // appears.
  installation.adapters[0].caps.erase(D3DDEVTYPE_REF);
  StartUp();
  direct3d->failures[D3DDEVTYPE_HAL] = E_FAIL;
  EXPECT_EQ(app->InitializeDevice(), E_FAIL);
  EXPECT_EQ(log, (Log{"CreateDevice(HAL)"}));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(DeviceLifecycleTest, TheNullReferenceDeviceIsReportedAndCreationGoesOn) {
  // The flag goes on the HAL entry because that is the device the initial choice picks. It marks a
  // device that does not render, which earns a warning while start-up still succeeds.
  installation.adapters[0].caps[D3DDEVTYPE_HAL].PrimitiveMiscCaps = D3DPMISCCAPS_NULLREFERENCE;
  StartUp();
  EXPECT_EQ(app->InitializeDevice(), S_OK);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_ICONWARNING));
  EXPECT_NE(app->mainWindow, nullptr) << "not fatal";
}

}  // namespace
