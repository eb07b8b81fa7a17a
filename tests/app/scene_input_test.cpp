// SceneApp's acceptance of devices, its defaults, and the arrow keys turning the box.
#include <gtest/gtest.h>

#include <ostream>

#include "scene_fixture.h"
#include "window_events.h"

namespace {

struct AcceptCase {
  const char* name;
  DWORD vertexShader;
  DWORD pixelShader;
  DWORD behavior;
  HRESULT expected;
  // GoogleTest finds this through the argument's type and prints the case's name instead of the
  // struct's raw bytes.
  friend void PrintTo(const AcceptCase& c, std::ostream* out) { *out << c.name; }
};

constexpr DWORD kSoftware = D3DCREATE_SOFTWARE_VERTEXPROCESSING;
constexpr DWORD kHardware = D3DCREATE_HARDWARE_VERTEXPROCESSING;
constexpr DWORD kMixed = D3DCREATE_MIXED_VERTEXPROCESSING;
// A pure device is only valid together with hardware vertex processing, so the two flags go
// together.
constexpr DWORD kPure = D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_PUREDEVICE;

// The cases sit on both sides of each limit. Pixel shader 1.4 fails in all four modes, even with
// vertex shader 3.0, while vertex shader 1.0 fails only where the hardware may process vertices. A
// version of 0 means no shader support: acceptable for vertices in software, but not for pixels.
const AcceptCase kAcceptCases[] = {
    {"ps2_vs11_hardware", D3DVS_VERSION(1, 1), D3DPS_VERSION(2, 0), kHardware, S_OK},
    {"ps2_vs11_mixed", D3DVS_VERSION(1, 1), D3DPS_VERSION(2, 0), kMixed, S_OK},
    {"ps2_vs11_pure", D3DVS_VERSION(1, 1), D3DPS_VERSION(2, 0), kPure, S_OK},
    {"ps3_vs3_hardware", D3DVS_VERSION(3, 0), D3DPS_VERSION(3, 0), kHardware, S_OK},
    {"ps2_vs10_software", D3DVS_VERSION(1, 0), D3DPS_VERSION(2, 0), kSoftware, S_OK},
    {"ps2_vs10_hardware", D3DVS_VERSION(1, 0), D3DPS_VERSION(2, 0), kHardware, E_FAIL},
    {"ps2_vs10_mixed", D3DVS_VERSION(1, 0), D3DPS_VERSION(2, 0), kMixed, E_FAIL},
    {"ps2_vs10_pure", D3DVS_VERSION(1, 0), D3DPS_VERSION(2, 0), kPure, E_FAIL},
    {"ps2_novs_software", 0, D3DPS_VERSION(2, 0), kSoftware, S_OK},
    {"ps14_vs3_hardware", D3DVS_VERSION(3, 0), D3DPS_VERSION(1, 4), kHardware, E_FAIL},
    {"ps14_vs3_software", D3DVS_VERSION(3, 0), D3DPS_VERSION(1, 4), kSoftware, E_FAIL},
    {"ps14_vs3_mixed", D3DVS_VERSION(3, 0), D3DPS_VERSION(1, 4), kMixed, E_FAIL},
    {"ps14_vs3_pure", D3DVS_VERSION(3, 0), D3DPS_VERSION(1, 4), kPure, E_FAIL},
    {"nops_software", D3DVS_VERSION(3, 0), 0, kSoftware, E_FAIL},
};

class AcceptDevice : public ::testing::TestWithParam<AcceptCase> {};

TEST_P(AcceptDevice, NeedsPixelShader2AndVertexShader11UnlessVerticesAreInSoftware) {
  const AcceptCase& c = GetParam();
  SceneApp app;
  // The other capabilities stay zero, so an accepted case shows that the scene does not ask for
  // them.
  D3DCAPS9 caps = {};
  caps.VertexShaderVersion = c.vertexShader;
  caps.PixelShaderVersion = c.pixelShader;
  // Two back buffer formats with the same expected result: the format must not influence the
  // decision.
  for (D3DFORMAT format : {D3DFMT_X8R8G8B8, D3DFMT_R5G6B5}) EXPECT_EQ(app.AcceptDevice(&caps, c.behavior, format), c.expected);
  app.ShutdownScene();
}

// GoogleTest allows only letters, digits and underscores in these names and needs them to be
// unique, which the table's names have to respect.
INSTANTIATE_TEST_SUITE_P(Cases, AcceptDevice, ::testing::ValuesIn(kAcceptCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SceneDefaults, WindowAndDeviceRequirementsAndStartingAngles) {
  SceneApp app;
  EXPECT_EQ(app.initialWidth, 750u);
  EXPECT_EQ(app.initialHeight, 450u);
  EXPECT_STREQ(app.windowTitle, "main");
  EXPECT_TRUE(app.enumerator.needsDepthBuffer);
  EXPECT_FALSE(app.startFullscreen);
  EXPECT_FALSE(app.showCursorFullscreen);
  // The starting angles are pi / 4 (45 degrees) and -pi / 10 (-18 degrees), in radians and
  // compared exactly.
  EXPECT_EQ(app.yaw, 0.78539819f);
  EXPECT_EQ(app.pitch, -0.31415927f);
  EXPECT_TRUE(app.isLoading);
  // The effect needs a device and is still null here, while the quad and font objects already
  // exist before any device does.
  EXPECT_EQ(app.effect, nullptr);
  EXPECT_NE(app.quad, nullptr);
  EXPECT_NE(app.font, nullptr);
  app.ShutdownScene();
  EXPECT_EQ(app.quad, nullptr);
  EXPECT_EQ(app.font, nullptr);
}

// Keys reach the program as the window system delivers them; GetAsyncKeyState then reads them.
class ArrowKeysTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    app->isActive = true;
    app->elapsedTime = 0.5f;
    // GetAsyncKeyState also reports a press since the previous call, and reading it clears that
    // mark.
    for (int vk : {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT}) GetAsyncKeyState(vk);  // forget earlier presses
  }
  void TearDown() override {
    // Release the keys while the window still exists, since InjectKey sends them to it.
    for (int vk : {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT}) Key(vk, false);  // the key state outlives the test
    SceneTest::TearDown();
  }
  void Key(int vk, bool down) {
    ASSERT_TRUE(platform::testing::InjectKey(window, vk, down));
    // Empties the message queue, so the key event has been delivered before UpdateFrame asks for
    // the key state.
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  }
  void ExpectTurnedTo(float yaw, float pitch) {
    EXPECT_EQ(app->yaw, yaw);
    EXPECT_EQ(app->pitch, pitch);
    // Compares the matrix without tolerance, so the scene must have rebuilt it from exactly these
    // angles.
    EXPECT_EQ(app->world, BoxOrientation(yaw, pitch)) << "the world follows the angles";
  }
  const float startYaw = 0.78539819f, startPitch = -0.31415927f;
};

TEST_F(ArrowKeysTest, LeftAndRightTurnTheYawByTheElapsedSeconds) {
  Key(VK_LEFT, true);
  // One radian per second: half a second takes the yaw from 0.785 to 1.285, and the next 1.5
  // seconds take it to 2.785.
  ASSERT_EQ(app->UpdateFrame(), S_OK);
  EXPECT_TRUE(app->keys.left);
  ExpectTurnedTo(startYaw + 0.5f, startPitch);
  app->elapsedTime = 1.5f;
  ASSERT_EQ(app->UpdateFrame(), S_OK);
  // The sum is written step by step, in the order of the frames, because the comparison is exact
  // and float rounding depends on that order.
  ExpectTurnedTo(startYaw + 0.5f + 1.5f, startPitch);
  // Left has to come up first, or it would cancel the right key.
  Key(VK_LEFT, false);
  Key(VK_RIGHT, true);
  ASSERT_EQ(app->UpdateFrame(), S_OK);
  ExpectTurnedTo(startYaw + 0.5f + 1.5f - 1.5f, startPitch);
}

TEST_F(ArrowKeysTest, UpAndDownTurnThePitch) {
  Key(VK_UP, true);
  ASSERT_EQ(app->UpdateFrame(), S_OK);
  ExpectTurnedTo(startYaw, startPitch + 0.5f);
  Key(VK_UP, false);
  Key(VK_DOWN, true);
  app->elapsedTime = 0.25f;
  ASSERT_EQ(app->UpdateFrame(), S_OK);
  ExpectTurnedTo(startYaw, startPitch + 0.5f - 0.25f);
}

TEST_F(ArrowKeysTest, OppositeKeysHeldTogetherCancel) {
  for (int vk : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}) Key(vk, true);
  // The yaw must come back bit for bit. In single precision 0.78539819 + 0.5 passes 1 and loses
  // its last bit, so adding first and then subtracting 0.5 would miss the start value.
  ASSERT_EQ(app->UpdateFrame(), S_OK);
  EXPECT_TRUE(app->keys.left && app->keys.right && app->keys.up && app->keys.down);
  ExpectTurnedTo(startYaw, startPitch);
}

TEST_F(ArrowKeysTest, OnlyAKeyDownNowTurnsNotOnePressedAndReleasedSinceTheLastFrame) {
  // After this pair GetAsyncKeyState may still report a press since the last call in its low bit;
  // only the high bit says that the key is down now.
  Key(VK_LEFT, true);
  Key(VK_LEFT, false);
  ASSERT_EQ(app->UpdateFrame(), S_OK);
  EXPECT_FALSE(app->keys.left);
  ExpectTurnedTo(startYaw, startPitch);
}

TEST_F(ArrowKeysTest, AnInactiveApplicationDoesNotTurn) {
  app->isActive = false;
  Key(VK_LEFT, true);
  Key(VK_UP, true);
  ASSERT_EQ(app->UpdateFrame(), S_OK);
  // The keys really are down, so the flags stay false only because the application is inactive.
  EXPECT_FALSE(app->keys.left || app->keys.up);
  ExpectTurnedTo(startYaw, startPitch);
}

}  // namespace
