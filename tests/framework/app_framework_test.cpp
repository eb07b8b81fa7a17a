/*
 * Checks the framework with no window or device: the values a new AppFramework holds, its base
 * steps, and the callback that asks the application whether a device will do. Constructing a
 * framework makes it the global instance. AcceptDeviceCallback takes no framework argument, so its
 * tests construct an AskedFramework first, whose override logs each question and returns a
 * scripted answer.
 */
#include "app_framework.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

TEST(AppFramework, ConstructionSetsTheDefaultsAndBecomesTheInstance) {
  AppFramework framework;
  EXPECT_EQ(frameworkInstance, &framework);
  EXPECT_TRUE(framework.isWindowed);
  EXPECT_TRUE(framework.animating);
  for (bool flag : {framework.isActive, framework.isDeviceLost, framework.isMinimized, framework.isMaximized,
                    framework.suppressSizeChange, framework.objectsCreated, framework.objectsRestored,
                    framework.stepOnce, framework.showCursorFullscreen, framework.clipCursorFullscreen,
                    framework.startFullscreen})
    EXPECT_FALSE(flag);
  EXPECT_EQ(framework.mainWindow, nullptr);
  EXPECT_EQ(framework.focusWindow, nullptr);
  EXPECT_EQ(framework.savedMenu, nullptr);
  EXPECT_EQ(framework.direct3d, nullptr);
  EXPECT_EQ(framework.device, nullptr);
  EXPECT_EQ(framework.behaviorFlags, 0u);
  EXPECT_EQ(framework.appTime, 0.0f);
  EXPECT_EQ(framework.elapsedTime, 0.0f);
  EXPECT_EQ(framework.framesPerSecond, 0.0f);
  EXPECT_STREQ(framework.deviceStatsText, "");
  EXPECT_STREQ(framework.frameStatsText, "");
  EXPECT_STREQ(framework.windowTitle, "D3D9 Application");
  EXPECT_EQ(framework.initialWidth, 400u);
  EXPECT_EQ(framework.initialHeight, 300u);
}

TEST(AppFramework, TheEnumeratorStartsWithItsDefaults) {
  AppFramework framework;
  const DeviceEnumerator& e = framework.enumerator;
  EXPECT_EQ(e.direct3dObject, nullptr);
  EXPECT_EQ(e.adapters, nullptr);
  EXPECT_EQ(e.allowedAdapterFormats, nullptr);
  EXPECT_EQ(e.acceptCallback, nullptr);
  EXPECT_EQ(e.minModeWidth, 640u);
  EXPECT_EQ(e.minModeHeight, 480u);
  EXPECT_EQ(e.minChannelBits, 5u);
  EXPECT_EQ(e.minAlphaBits, 0u);
  EXPECT_EQ(e.minDepthBits, 15u);
  EXPECT_EQ(e.minStencilBits, 0u);
  for (bool flag : {e.needsDepthBuffer, e.offerMixedVP, e.windowedOnly, e.fullscreenOnly}) EXPECT_FALSE(flag);
}

// An application overrides just the steps it needs, as AskedFramework does with AcceptDevice. The
// base accepts even a pure device with zeroed caps, so it applies no requirement of its own.
TEST(AppFramework, BaseStepsDoNothingAndSucceed) {
  AppFramework framework;
  D3DCAPS9 caps = {};
  EXPECT_EQ(framework.AcceptDevice(&caps, D3DCREATE_PUREDEVICE, D3DFMT_A8R8G8B8), S_OK);
  EXPECT_EQ(framework.InitScene(), S_OK);
  EXPECT_EQ(framework.CreateDeviceObjects(), S_OK);
  EXPECT_EQ(framework.RestoreVideoObjects(), S_OK);
  EXPECT_EQ(framework.UpdateFrame(), S_OK);
  EXPECT_EQ(framework.RenderFrame(), S_OK);
  EXPECT_EQ(framework.InvalidateVideoObjects(), S_OK);
  EXPECT_EQ(framework.DestroyDeviceObjects(), S_OK);
  EXPECT_EQ(framework.ShutdownScene(), S_OK);
}

// An application that answers from a script and remembers what it was asked.
class AskedFramework : public AppFramework {
 public:
  struct Question {
    // Kept as a pointer, so a test can tell that the caller's own structure was passed on.
    const D3DCAPS9* caps;
    DWORD behaviorFlags;
    D3DFORMAT backBufferFormat;
  };
  HRESULT AcceptDevice(const D3DCAPS9* caps, DWORD flags, D3DFORMAT backBufferFormat) override {
    // Logged before answering, so a refused device leaves its question too.
    questions.push_back({caps, flags, backBufferFormat});
    return answer;
  }
  std::vector<Question> questions;
  HRESULT answer = S_OK;
};

// The values are D3DCREATE flags: 0x20 software, 0x40 hardware and 0x80 mixed vertex processing.
// The pure kind is hardware plus PUREDEVICE, 0x40 | 0x10 = 0x50. A kind of 7 matches none of the
// four, yet the application is still asked, with flags 0.
TEST(AcceptDeviceCallback, AsksTheApplicationWithTheKindsCreationFlags) {
  AskedFramework framework;
  D3DCAPS9 caps = {};
  struct Case {
    // A plain integer, so that a value outside the named kinds can be put in the table and cast at
    // the call.
    UINT kind;
    DWORD flags;
  };
  for (Case c : {Case{SOFTWARE_VP, 0x20}, Case{MIXED_VP, 0x80}, Case{HARDWARE_VP, 0x40}, Case{PURE_HARDWARE_VP, 0x50},
                 Case{7, 0}}) {
    // Makes the size check count this round's question alone.
    framework.questions.clear();
    EXPECT_TRUE(AcceptDeviceCallback(&caps, static_cast<VertexProcessingType>(c.kind), D3DFMT_R5G6B5));
    ASSERT_EQ(framework.questions.size(), 1u);
    EXPECT_EQ(framework.questions[0].caps, &caps);
    EXPECT_EQ(framework.questions[0].behaviorFlags, c.flags) << c.kind;
    EXPECT_EQ(framework.questions[0].backBufferFormat, D3DFMT_R5G6B5);
  }
}

// An HRESULT is a failure when its top bit is set. S_FALSE (1) and 0x7FFFFFFF, the largest success
// code, must therefore be accepted; comparing with S_OK alone would turn both away.
TEST(AcceptDeviceCallback, AcceptsEverySuccessCodeAndRefusesEveryFailure) {
  AskedFramework framework;
  D3DCAPS9 caps = {};
  struct Case {
    HRESULT answer;
    bool accepted;
  };
  for (Case c : {Case{S_OK, true}, Case{S_FALSE, true}, Case{0x7FFFFFFF, true}, Case{E_FAIL, false},
                 Case{D3DERR_NOTAVAILABLE, false}}) {
    framework.answer = c.answer;
    EXPECT_EQ(AcceptDeviceCallback(&caps, HARDWARE_VP, D3DFMT_X8R8G8B8), c.accepted) << std::hex << c.answer;
  }
}

}  // namespace
