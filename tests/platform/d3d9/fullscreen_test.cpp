// Fullscreen devices: the window takes the display mode and gives it back; minimising or
// unfocusing the window (as the window system reports it) loses the device.
#include "device_fixture.h"
#include "display/events.h"
#include "window_events.h"

namespace {

using platform::testing::BackendWindowState;

// The headless display's own size, the largest of its modes.
constexpr UINT kModeWidth = 1024, kModeHeight = 768;

// The tests move a device between windowed and fullscreen and compare the window's reported state
// with a snapshot taken in SetUp. They enter fullscreen either by Reset or by replacing the
// fixture's device. Loss is provoked by injecting window events; Pump must then drain the queue
// before the device's answers are checked. A lost device goes from D3DERR_DEVICELOST to
// D3DERR_DEVICENOTRESET when its window returns, and works again after a successful Reset.
class FullscreenTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    // The window is where a program's CreateWindow would leave it: placed, shown and active.
    platform::display::WindowGeometry geometry;
    // A position away from the origin lets ExpectWindowedAsBefore notice a window that came back
    // in the wrong place.
    geometry.x = 40;
    geometry.y = 30;
    geometry.width = static_cast<int>(kWidth);
    geometry.height = static_cast<int>(kHeight);
    platform::display::ConfigureBackendWindow(window, geometry);
    platform::display::FocusBackendWindow(window);
    // The events of placing and focusing are drained before the snapshot, so they do not mix with
    // those a test causes.
    Pump();
    windowed = State();
  }

  D3DPRESENT_PARAMETERS FullscreenParameters() const {
    D3DPRESENT_PARAMETERS p = WindowedParameters();
    p.Windowed = FALSE;
    p.BackBufferWidth = kModeWidth;
    p.BackBufferHeight = kModeHeight;
    p.Flags = 0;
    return p;
  }

  // Releasing must return 0, which shows that the old device is gone before a new one takes the
  // same window. A failed assertion returns only from this helper, not from the test that called
  // it.
  void GoFullscreenByCreation() {
    ASSERT_EQ(device->Release(), 0u);
    device = nullptr;
    D3DPRESENT_PARAMETERS p = FullscreenParameters();
    ASSERT_EQ(direct3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING,
                                     &p, &device),
              D3D_OK);
  }

  BackendWindowState State() {
    // ASSERT macros need a void function, so a failed read is reported with EXPECT and the state
    // is still returned.
    BackendWindowState state;
    EXPECT_TRUE(platform::testing::ReadBackendWindowState(window, &state));
    return state;
  }

  // Size and the fullscreen flag are compared, not the position. The defaults are the display's
  // largest mode.
  void ExpectFullscreenInTheMode(UINT width = kModeWidth, UINT height = kModeHeight) {
    const BackendWindowState state = State();
    EXPECT_TRUE(state.fullscreen);
    EXPECT_EQ(state.width, static_cast<int>(width));
    EXPECT_EQ(state.height, static_cast<int>(height));
  }

  void ExpectWindowedAsBefore() {
    const BackendWindowState state = State();
    EXPECT_FALSE(state.fullscreen);
    EXPECT_EQ(state.x, windowed.x);
    EXPECT_EQ(state.y, windowed.y);
    EXPECT_EQ(state.width, windowed.width);
    EXPECT_EQ(state.height, windowed.height);
  }

  // Delivers what the window system queued, as a message loop would.
  static void Pump() {
    platform::display::Event event;
    while (platform::display::PollEvent(&event)) {
    }
  }

  // Taken once at the end of SetUp and never updated, so it stays the reference however many mode
  // changes a test makes.
  BackendWindowState windowed;
};

TEST_F(FullscreenTest, ACreatedFullscreenDeviceTakesTheModeAndGivesItBackOnRelease) {
  EXPECT_FALSE(windowed.fullscreen);
  GoFullscreenByCreation();
  ExpectFullscreenInTheMode();
  device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF00FF00, 1.0f, 0);
  ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
  platform::testing::WindowPixels shown;
  ASSERT_TRUE(platform::testing::ReadWindowPixels(window, &shown));
  EXPECT_EQ(shown.width, static_cast<int>(kModeWidth));
  // The last pixel of the bottom row, index 767 × 1024 + 1023, is filled only if the picture
  // reaches the far corner of the mode.
  EXPECT_EQ(shown.pixels[static_cast<size_t>(kModeHeight - 1) * kModeWidth + kModeWidth - 1], 0x00FF00u);
  // This was the last reference, so the device is destroyed here and must hand the window back by
  // itself, without a Reset to windowed first.
  EXPECT_EQ(device->Release(), 0u);
  device = nullptr;
  ExpectWindowedAsBefore();
}

TEST_F(FullscreenTest, ResetSwitchesBetweenWindowedAndFullscreen) {
  D3DPRESENT_PARAMETERS p = FullscreenParameters();
  ASSERT_EQ(device->Reset(&p), D3D_OK);
  ExpectFullscreenInTheMode();
  // The parameters are filled in afresh for each Reset, because Reset may write to the structure
  // it is given.
  p = WindowedParameters();
  ASSERT_EQ(device->Reset(&p), D3D_OK);
  ExpectWindowedAsBefore();
  p = FullscreenParameters();
  ASSERT_EQ(device->Reset(&p), D3D_OK);
  ExpectFullscreenInTheMode();
}

TEST_F(FullscreenTest, ResetChangesTheDisplayModeAndPresentsAtTheNewSize) {
  struct Mode {
    UINT width, height;
  };
  // The sizes go down twice and then up to the largest, so switching is tried in both directions
  // without a windowed step between.
  for (const Mode mode : {Mode{800, 600}, Mode{640, 480}, Mode{kModeWidth, kModeHeight}}) {
    SCOPED_TRACE(testing::Message() << mode.width << " x " << mode.height);
    D3DPRESENT_PARAMETERS p = FullscreenParameters();
    p.BackBufferWidth = mode.width;
    p.BackBufferHeight = mode.height;
    p.FullScreen_RefreshRateInHz = 60;
    ASSERT_EQ(device->Reset(&p), D3D_OK);
    ExpectFullscreenInTheMode(mode.width, mode.height);
    D3DDISPLAYMODE current;
    ASSERT_EQ(device->GetDisplayMode(0, &current), D3D_OK);
    EXPECT_EQ(current.Width, mode.width);
    EXPECT_EQ(current.Height, mode.height);
    EXPECT_EQ(current.RefreshRate, 60u);
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f, 0);
    ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    platform::testing::WindowPixels shown;
    ASSERT_TRUE(platform::testing::ReadWindowPixels(window, &shown));
    // The sizes are asserted rather than expected, because the index below is computed from them:
    // for 640 x 480 it is 307199, the last pixel.
    ASSERT_EQ(shown.width, static_cast<int>(mode.width));
    ASSERT_EQ(shown.height, static_cast<int>(mode.height));
    EXPECT_EQ(shown.pixels[static_cast<size_t>(mode.height) * mode.width - 1], 0x0000FFu);
  }
  D3DPRESENT_PARAMETERS p = WindowedParameters();
  ASSERT_EQ(device->Reset(&p), D3D_OK);
  ExpectWindowedAsBefore();
  D3DDISPLAYMODE desktop;
  // Asked of the adapter and not the device: after the return to windowed, the desktop has to be
  // in its own mode again.
  ASSERT_EQ(direct3d->GetAdapterDisplayMode(0, &desktop), D3D_OK);
  EXPECT_EQ(desktop.Width, kModeWidth);
  EXPECT_EQ(desktop.Height, kModeHeight);
}

TEST_F(FullscreenTest, AModeTheDisplayDoesNotHaveIsRefusedAndLeavesTheWindowAlone) {
  D3DPRESENT_PARAMETERS p = FullscreenParameters();
  p.BackBufferWidth = 1000;  // between the listed sizes
  p.BackBufferHeight = 700;
  // A refused Reset on a windowed device must fail before it touches the window.
  EXPECT_EQ(device->Reset(&p), D3DERR_INVALIDCALL);
  ExpectWindowedAsBefore();
  ASSERT_EQ(device->Release(), 0u);
  device = nullptr;
  IDirect3DDevice9* refused = nullptr;
  p = FullscreenParameters();
  // Here the size is valid and only the refresh rate is not, so the rate has to be checked as
  // well, this time by CreateDevice.
  p.FullScreen_RefreshRateInHz = 61;
  EXPECT_EQ(direct3d->CreateDevice(0, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &p, &refused),
            D3DERR_INVALIDCALL);
  EXPECT_EQ(refused, nullptr);
  ExpectWindowedAsBefore();
}

// One way of taking the window from the user and the matching way back, so that each test can run
// the same steps for both. The functions return false when the injection fails; the name labels a
// failure.
struct Deactivation {
  const char* name;
  bool (*leave)(HWND);
  bool (*comeBack)(HWND);
};

const Deactivation kDeactivations[] = {
    {"minimised", &platform::testing::InjectMinimize, &platform::testing::InjectRestore},
    {"unfocused", [](HWND w) { return platform::testing::InjectFocus(w, false); },
     [](HWND w) { return platform::testing::InjectFocus(w, true); }},
};

TEST_F(FullscreenTest, LeavingTheWindowLosesTheDeviceUntilItIsBackAndReset) {
  for (const Deactivation& d : kDeactivations) {
    SCOPED_TRACE(d.name);
    D3DPRESENT_PARAMETERS p = FullscreenParameters();
    ASSERT_EQ(device->Reset(&p), D3D_OK);
    EXPECT_EQ(device->TestCooperativeLevel(), D3D_OK);
    ASSERT_TRUE(d.leave(window));
    // The injected change is only queued until this; the device is asked after it has been
    // delivered.
    Pump();
    EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICELOST);
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_DEVICELOST);
    p = FullscreenParameters();
    // While the window is away even a Reset with valid parameters is refused with the same error.
    EXPECT_EQ(device->Reset(&p), D3DERR_DEVICELOST);
    ASSERT_TRUE(d.comeBack(window));
    Pump();
    // The window's return does not revive the device. It only changes the answer to "not reset",
    // while Present goes on reporting a loss.
    EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_DEVICELOST);
    p = FullscreenParameters();
    // The successful Reset also leaves a working fullscreen device for the next pass of the loop.
    ASSERT_EQ(device->Reset(&p), D3D_OK);
    EXPECT_EQ(device->TestCooperativeLevel(), D3D_OK);
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    ExpectFullscreenInTheMode();
  }
}

TEST_F(FullscreenTest, ALossBetweenTwoLooksIsStillALoss) {
  for (const Deactivation& d : kDeactivations) {
    SCOPED_TRACE(d.name);
    // The previous pass ends with a lost device, so each pass starts from a new one.
    GoFullscreenByCreation();
    ASSERT_TRUE(d.leave(window));
    // Nothing is pumped or asked between leaving and coming back, so both changes arrive together.
    // By then the window is in order again, and a check of its present state alone would miss the
    // loss.
    ASSERT_TRUE(d.comeBack(window));
    Pump();
    // Present comes first, so it has to report the loss without TestCooperativeLevel having been
    // asked before.
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_DEVICELOST);
    EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
  }
}

TEST_F(FullscreenTest, AWindowedDeviceIsNotLostWithItsWindow) {
  for (const Deactivation& d : kDeactivations) {
    SCOPED_TRACE(d.name);
    // The fixture's device stays windowed here. It must keep working while the window is away and
    // after its return, with no Reset in between.
    ASSERT_TRUE(d.leave(window));
    Pump();
    EXPECT_EQ(device->TestCooperativeLevel(), D3D_OK);
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    ASSERT_TRUE(d.comeBack(window));
    Pump();
    EXPECT_EQ(device->TestCooperativeLevel(), D3D_OK);
  }
}

}  // namespace
