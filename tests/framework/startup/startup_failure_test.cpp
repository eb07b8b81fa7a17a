// Each way start-up can fail: one fatal notice with its exact text, no window left, the
// Direct3D object released exactly once, and the entry function's exit code 0.
#include "startup_fixture.h"

#include <algorithm>
#include <ostream>

#include "d3d9_testing.h"
#include "framework_errors.h"

namespace {

constexpr char kExitSuffix[] = "\n\nThis sample will now exit.";

// One way to fail: arrange changes the fresh application before start-up, code is what
// CreateWindowAndDevice must return, and message is the notice without kExitSuffix. windowMade is
// false where start-up fails before the window exists, and then neither WM_CREATE nor
// ShutdownScene may be logged.
struct FailureCase {
  const char* name;
  std::function<void(StartUpApp&)> arrange;
  HRESULT code;
  std::string message;
  bool windowMade;
};

// googletest finds this overload by argument-dependent lookup; without it a failing case would be
// printed as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class StartUpFailureTest : public StartUpTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(StartUpFailureTest, ShowsOneFatalNoticeLeavesNoWindowAndExitsWithZero) {
  const FailureCase& c = GetParam();
  c.arrange(app);
  HRESULT startUp = S_OK;
  // The exit code is 0 for failures too, so the HRESULT comes back through the pointer to tell the
  // cases apart.
  EXPECT_EQ(RunAsEntryFunction(&startUp), 0);
  EXPECT_EQ(startUp, c.code);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, c.message + kExitSuffix);
  EXPECT_EQ(boxes[0].caption, "D3D9 Application");
  EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_ICONERROR));
  EXPECT_EQ(boxes[0].owner, nullptr);
  EXPECT_EQ(app.mainWindow, nullptr);
  // A null title matches any window of the class, so a window that app.mainWindow no longer points
  // to is found as well.
  EXPECT_EQ(FindWindowA("D3D Window", nullptr), nullptr);
  EXPECT_EQ(app.device, nullptr);
  EXPECT_EQ(app.direct3d, nullptr);
  EXPECT_EQ(std::find(log.begin(), log.end(), "WM_CREATE") != log.end(), c.windowMade);
  EXPECT_EQ(std::find(log.begin(), log.end(), "ShutdownScene") != log.end(), c.windowMade)
      << "a window that was made is closed through the shutdown";
  EXPECT_EQ(std::find(log.begin(), log.end(), "SetPaused(false)"), log.end()) << "the pause is never lifted";
  // heldDirect3D is set at the first AcceptDevice, so it is null in the NoDirect3D case and there
  // is no object to count.
  if (app.heldDirect3D != nullptr) {
    EXPECT_EQ(FrameworkReferencesToDirect3D(), 0) << "released exactly once";
  }
}

// A device step that leaks a device reference makes the release report it fatally; that
// notice's close has already released the Direct3D object when start-up fails.
INSTANTIATE_TEST_SUITE_P(
    Failures, StartUpFailureTest,
    testing::Values(
        FailureCase{"NoDirect3D", [](StartUpApp&) { platform::d3d9::testing::FailDirect3DCreate9(true); },
                    FW_E_NO_DIRECT3D,
                    "Could not initialize Direct3D. You may\nwant to check that the latest version of\nDirectX is "
                    "correctly installed on your\nsystem.  Also make sure that this program\nwas compiled with "
                    "header files that match\nthe installed DirectX DLLs.",
                    false},
        FailureCase{"EnumerationOutOfMemory", [](StartUpApp& a) { a.failEnumeration = true; }, E_OUTOFMEMORY,
                    "Not enough memory.", false},
        FailureCase{"NoCompatibleDevices", [](StartUpApp& a) { a.acceptResult = E_FAIL; }, FW_E_NO_COMPATIBLE_DEVICES,
                    "Could not find any compatible Direct3D\ndevices.", true},
        FailureCase{"InitSceneFails", [](StartUpApp& a) { a.initSceneResult = E_FAIL; }, E_FAIL,
                    "Generic application error. Enable\ndebug output for detailed information.", true},
        FailureCase{"DeviceCreationFails", [](StartUpApp& a) { a.createResult = FW_E_MEDIA_NOT_FOUND; },
                    FW_E_MEDIA_NOT_FOUND, "Could not load required media.", true},
        FailureCase{"ReleaseClosesTheWindowFirst",
                    [](StartUpApp& a) {
                      // Both flags act in one CreateDeviceObjects call, which takes the extra
                      // reference and then fails. The returned code stays that of the failure,
                      // while the one notice reports the reference count, so code and message
                      // describe different errors here.
                      a.createResult = FW_E_MEDIA_NOT_FOUND;
                      a.keepDeviceReference = true;
                    },
                    FW_E_MEDIA_NOT_FOUND,
                    "A D3D object has a non-zero reference\ncount (meaning things were not properly\ncleaned up).",
                    true}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(StartUpTest, WithoutDirect3DNothingElseRuns) {
  // The fixture's destructor switches this failure off again, so it does not reach the next test.
  platform::d3d9::testing::FailDirect3DCreate9(true);
  EXPECT_EQ(app.CreateWindowAndDevice(instance), FW_E_NO_DIRECT3D);
  EXPECT_TRUE(log.empty()) << "no enumeration, no window, no scene step, no resume";
  // The one pause from construction is still in place: SetPaused(false) comes last in start-up and
  // was not reached.
  EXPECT_EQ(pauseCount, 1);
}

}  // namespace
