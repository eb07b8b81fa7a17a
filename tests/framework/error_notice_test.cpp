// ShowError: the text of every code, the suffix and icon of every kind, the window title as
// caption, no owner, and one fatal notice per process that closes the window.
#include "framework_fixture.h"
#include "framework_errors.h"

#include <d3d9.h>

namespace {

using ErrorNoticeTest = FrameworkTest;

constexpr char kGeneric[] = "Generic application error. Enable\ndebug output for detailed information.";
// Both suffixes begin with a blank line, which sets them off from whatever message they follow.
constexpr char kExitSuffix[] = "\n\nThis sample will now exit.";
constexpr char kReferenceSuffix[] =
    "\n\nSwitching to the reference rasterizer,\na software device that implements the entire\n"
    "Direct3D feature set, but runs very slowly.";

struct CodeText {
  HRESULT code;
  const char* text;
};

// The order of the rows matters: a test below takes the longest message by its index, 7, so a row
// inserted before it changes what that test expects. The codes written as numbers pin the values
// themselves; 0x8007000E, for instance, is E_OUTOFMEMORY.
const CodeText kTexts[] = {
    {FW_E_NO_DIRECT3D,
     "Could not initialize Direct3D. You may\nwant to check that the latest version of\nDirectX is correctly "
     "installed on your\nsystem.  Also make sure that this program\nwas compiled with header files that "
     "match\nthe installed DirectX DLLs."},
    {FW_E_NO_COMPATIBLE_DEVICES, "Could not find any compatible Direct3D\ndevices."},
    {FW_E_NO_WINDOWABLE_DEVICES,
     "This sample cannot run in a desktop\nwindow with the current display settings.\nPlease change your "
     "desktop settings to a\n16- or 32-bit display mode and re-run this\nsample."},
    {FW_E_NO_HARDWARE_DEVICE, "No hardware-accelerated Direct3D devices\nwere found."},
    {FW_E_HAL_NOT_COMPATIBLE,
     "This sample requires functionality that is\nnot available on your Direct3D hardware\naccelerator."},
    {FW_E_NO_WINDOWED_HAL,
     "Your Direct3D hardware accelerator cannot\nrender into a window.\nPress F2 while the app is running to "
     "see a\nlist of available devices and modes."},
    {FW_E_NO_DESKTOP_HAL,
     "Your Direct3D hardware accelerator cannot\nrender into a window with the current\ndesktop display "
     "settings.\nPress F2 while the app is running to see a\nlist of available devices and modes."},
    {FW_E_NO_HAL_THIS_MODE,
     "This sample requires functionality that is\nnot available on your Direct3D hardware\naccelerator with "
     "the current desktop display\nsettings.\nPress F2 while the app is running to see a\nlist of available "
     "devices and modes."},
    {FW_E_NONZERO_REFCOUNT,
     "A D3D object has a non-zero reference\ncount (meaning things were not properly\ncleaned up)."},
    {FW_E_MEDIA_NOT_FOUND, "Could not load required media."},
    {FW_E_RESET_FAILED, "Could not reset the Direct3D device."},
    {FW_E_NULL_REF_DEVICE,
     "Warning: Nothing will be rendered.\nThe reference rendering device was selected, but your\ncomputer only "
     "has a reduced-functionality reference device\ninstalled.  Install the DirectX SDK to get the full\n"
     "reference device.\n"},
    {static_cast<HRESULT>(0x80070002), "Could not load required media."},
    {static_cast<HRESULT>(0x8007000E), "Not enough memory."},
    {static_cast<HRESULT>(0x8876017C), "Not enough video memory."},
    // Framework-range codes without a row of their own, and codes outside the tables.
    {static_cast<HRESULT>(0x82000002), kGeneric},
    {static_cast<HRESULT>(0x8200000E), kGeneric},
    {E_FAIL, kGeneric},
    {D3DERR_DEVICELOST, kGeneric},
    {S_OK, kGeneric},
};

TEST_F(ErrorNoticeTest, EveryCodeShowsItsOwnTextAsAWarningTitledWithTheWindowTitle) {
  app.windowTitle = "Relief";
  for (const CodeText& row : kTexts) {
    // Each row must produce exactly one box. The loop can run on because ErrorNotice::None is not
    // fatal and does not silence the next notice.
    boxes.clear();
    // The code comes back unchanged, even S_OK and codes without a text of their own, so a caller
    // can report an error and return it in one statement.
    EXPECT_EQ(app.ShowError(row.code, ErrorNotice::None), row.code);
    ASSERT_EQ(boxes.size(), 1u) << std::hex << row.code;
    EXPECT_EQ(boxes[0].text, row.text) << std::hex << row.code;
    EXPECT_EQ(boxes[0].caption, "Relief");
    // The whole type word is compared: the warning icon with the plain OK button, which is 0, and
    // no other flag.
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_ICONWARNING));
    EXPECT_EQ(boxes[0].owner, nullptr);
  }
}

TEST_F(ErrorNoticeTest, NotEnoughMemoryIsAWarningWithoutSuffixAndTheProgramGoesOn) {
  EXPECT_EQ(app.ShowError(E_OUTOFMEMORY, ErrorNotice::None), static_cast<HRESULT>(0x8007000E));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Not enough memory.");
  EXPECT_FALSE(fatalNoticeShown);
  // A second notice still opens a box, since only a fatal one silences those that follow.
  app.ShowError(E_OUTOFMEMORY, ErrorNotice::None);
  EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(ErrorNoticeTest, EachKindAppendsItsSuffixWithItsIcon) {
  struct Case {
    // An int and not the enumeration, so that values outside it, 7 and -1, can be tried. They
    // behave like kind 0: a warning without a suffix.
    int kind;
    const char* suffix;
    UINT icon;
  };
  // The fatal kind last: nothing is shown after it.
  for (Case c : {Case{0, "", MB_ICONWARNING}, Case{2, kReferenceSuffix, MB_ICONWARNING},
                 Case{7, "", MB_ICONWARNING}, Case{-1, "", MB_ICONWARNING}, Case{1, kExitSuffix, MB_ICONERROR}}) {
    boxes.clear();
    app.ShowError(D3DERR_OUTOFVIDEOMEMORY, static_cast<ErrorNotice>(c.kind));
    ASSERT_EQ(boxes.size(), 1u) << c.kind;
    // The message is the same for every kind, so the suffix and the icon are all that can differ.
    EXPECT_EQ(boxes[0].text, std::string("Not enough video memory.") + c.suffix) << c.kind;
    EXPECT_EQ(boxes[0].type, c.icon) << c.kind;
  }
}

TEST_F(ErrorNoticeTest, TheNullReferenceWarningEndsInALineBreak) {
  app.ShowError(FW_E_NULL_REF_DEVICE, ErrorNotice::None);
  ASSERT_EQ(boxes.size(), 1u);
  ASSERT_FALSE(boxes[0].text.empty());
  // The trailing line break belongs to the text, and is easily lost when the message is edited.
  EXPECT_EQ(boxes[0].text.back(), '\n');
}

TEST_F(ErrorNoticeTest, TheLongestMessageWithTheLongestSuffixFitsWhole) {
  app.ShowError(FW_E_NO_HAL_THIS_MODE, ErrorNotice::SwitchedToReference);
  ASSERT_EQ(boxes.size(), 1u);
  // The full string is compared, so a message cut short at the end of a buffer would fail.
  EXPECT_EQ(boxes[0].text, std::string(kTexts[7].text) + kReferenceSuffix);
}

// A plain window that counts the WM_CLOSE messages it receives.
int closesReceived = 0;
// Returning 0 keeps WM_CLOSE from DefWindowProcA, which would destroy the window. It stays alive
// and can count a second close if one ever arrives.
LRESULT CALLBACK CountCloses(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    ++closesReceived;
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(ErrorNoticeTest, TheFirstFatalNoticeClosesTheWindowOnceAndSilencesEveryLaterNotice) {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = CountCloses;
  windowClass.lpszClassName = "Close counter";
  RegisterClassA(&windowClass);
  HWND window = CreateWindowExA(0, "Close counter", "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr, nullptr,
                                nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  app.mainWindow = window;
  // The counter is global to the process and has to start from zero here.
  closesReceived = 0;

  EXPECT_EQ(app.ShowError(FW_E_RESET_FAILED, ErrorNotice::MustExit), FW_E_RESET_FAILED);
  EXPECT_TRUE(fatalNoticeShown);
  // The test pumps no messages, so the close must already have been delivered when ShowError
  // returns.
  EXPECT_EQ(closesReceived, 1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, std::string("Could not reset the Direct3D device.") + kExitSuffix);
  EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_ICONERROR));

  // After the fatal notice each kind still returns its code, but none opens a box or closes the
  // window again.
  EXPECT_EQ(app.ShowError(E_OUTOFMEMORY, ErrorNotice::MustExit), E_OUTOFMEMORY);
  EXPECT_EQ(app.ShowError(E_FAIL, ErrorNotice::SwitchedToReference), E_FAIL);
  EXPECT_EQ(app.ShowError(FW_E_MEDIA_NOT_FOUND, ErrorNotice::None), FW_E_MEDIA_NOT_FOUND);
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(closesReceived, 1);
  DestroyWindow(window);
  // The window belongs to this test, so the application must not keep its handle once it is
  // destroyed.
  app.mainWindow = nullptr;
}

TEST_F(ErrorNoticeTest, AFatalNoticeIsMarkedBeforeItsBoxOpens) {
  bool markedWhileOpen = false;
  // The observer runs while the box counts as open, and its return value stands for the user's
  // answer. The mark has to be set by then because a message box dispatches messages: an error
  // raised meanwhile would otherwise open a second notice on top of the first.
  platform::testing::SetMessageBoxObserver([&](const platform::testing::MessageBoxSeen&) {
    markedWhileOpen = fatalNoticeShown;
    return IDOK;
  });
  app.ShowError(E_FAIL, ErrorNotice::MustExit);  // no window: nothing to close
  EXPECT_TRUE(markedWhileOpen);
}

}  // namespace
