// The quad and the font belong to SceneApp from its construction: a start-up that fails before
// the window exists (no Direct3D object) never runs ShutdownScene, and they must still go.
#include <gtest/gtest.h>

#include "allocation_probe.h"
#include "scene_app.h"

namespace {

TEST(SceneLifetime, AnAppThatNeverShutsDownFreesItsQuadAndFont) {
  { SceneApp warmUp; }  // statics the framework makes once
  std::ptrdiff_t before = allocation_probe::LiveBlocks();
  {
    SceneApp app;
    ASSERT_NE(app.quad, nullptr);
    ASSERT_NE(app.font, nullptr);
  }
  EXPECT_EQ(allocation_probe::LiveBlocks(), before);
}

TEST(SceneLifetime, ShutdownSceneThenTheDestructorFreesEachOnce) {
  std::ptrdiff_t before = allocation_probe::LiveBlocks();
  {
    SceneApp app;
    EXPECT_EQ(app.ShutdownScene(), S_OK);
    EXPECT_EQ(app.quad, nullptr);
    EXPECT_EQ(app.font, nullptr);
  }
  EXPECT_EQ(allocation_probe::LiveBlocks(), before);
}

}  // namespace
