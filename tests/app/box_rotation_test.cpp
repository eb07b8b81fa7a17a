/*
 * Checks the box's rotation helpers: how held arrow keys change yaw and pitch over time, that
 * inactivity suppresses the keys, and the order in which the two angles are combined.
 */
#include "box_rotation.h"

#include <gtest/gtest.h>

namespace {

TEST(TurnBox, EachHeldKeyTurnsOneRadianPerSecondAndOppositeKeysCancel) {
  const struct {
    const char* held;
    ArrowKeys keys;
    float yawChange, pitchChange;
  } cases[] = {
      {"nothing", {FALSE, FALSE, FALSE, FALSE}, 0, 0},
      {"left", {FALSE, FALSE, TRUE, FALSE}, 2, 0},
      {"right", {FALSE, FALSE, FALSE, TRUE}, -2, 0},
      {"left and right", {FALSE, FALSE, TRUE, TRUE}, 0, 0},
      {"up", {TRUE, FALSE, FALSE, FALSE}, 0, 2},
      {"down", {FALSE, TRUE, FALSE, FALSE}, 0, -2},
      {"up and down", {TRUE, TRUE, FALSE, FALSE}, 0, 0},
      {"up and left", {TRUE, FALSE, TRUE, FALSE}, 2, 2},
  };
  for (const auto& c : cases) {
    // Non-zero starting angles show that the turn is added to the old values and does not replace
    // them. Two seconds at one radian per second give the 2 in the table.
    float yaw = 0.78539819f, pitch = -0.31415927f;
    TurnBox(c.keys, 2.0f, yaw, pitch);
    EXPECT_FLOAT_EQ(yaw, 0.78539819f + c.yawChange) << c.held;
    EXPECT_FLOAT_EQ(pitch, -0.31415927f + c.pitchChange) << c.held;
  }
}

TEST(ReadArrowKeys, AnInactiveApplicationSeesNoKeys) {
  const ArrowKeys keys = ReadArrowKeys(false);
  EXPECT_FALSE(keys.up || keys.down || keys.left || keys.right);
}

TEST(BoxOrientation, TurnsAboutYFirstThenAboutX) {
  D3DXMATRIX aboutY, aboutX, expected;
  D3DXMatrixRotationY(&aboutY, 0.5f);
  D3DXMatrixRotationX(&aboutX, -0.25f);
  // With Direct3D's row vectors the left factor acts first, so this product turns about Y and then
  // about X.
  D3DXMatrixMultiply(&expected, &aboutY, &aboutX);
  const D3DXMATRIX orientation = BoxOrientation(0.5f, -0.25f);
  // Element i is row i / 4, column i % 4; a mismatch at 6 is m[1][2].
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(orientation.m[i / 4][i % 4], expected.m[i / 4][i % 4]) << i;
}

}  // namespace
