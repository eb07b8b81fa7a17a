/*
 * Checks that debug text reaches standard error with nothing added, and that null prints nothing.
 */
#include <windows.h>

#include <gtest/gtest.h>

TEST(DebugOutput, GoesToStandardErrorUnchanged) {
  testing::internal::CaptureStderr();
  OutputDebugStringA("main.cpp(12): CreateEffectFromFile\n");
  OutputDebugStringA(nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "main.cpp(12): CreateEffectFromFile\n");
}
