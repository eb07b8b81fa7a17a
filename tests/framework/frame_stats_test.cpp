// RefreshFrameStats: a frame count per call, an update only after more than a second, and the
// statistics line as the overlay shows it.
#include "framework_fixture.h"

namespace {

// Calls RefreshFrameStats directly, without a device or a window, and compares the rate and the
// text it leaves in the application. SetUp fills in the fields the line is built from; RunFrames
// then supplies the frame count and the time, so the expected rate is frames divided by seconds
// since the last update. The count and the time of that update are process-wide and carry over
// between calls within a test.
class FrameStatsTest : public FrameworkTest {
 protected:
  void SetUp() override {
    app.backBufferDesc.Width = 750;
    app.backBufferDesc.Height = 450;
    app.backBufferDesc.Format = D3DFMT_X8R8G8B8;
    app.settings.windowed = true;
    app.settings.windowedChoice.displayMode.Format = D3DFMT_X8R8G8B8;
    app.settings.windowedChoice.depthStencilFormat = D3DFMT_D16;
    app.enumerator.needsDepthBuffer = true;
  }
  // `frames` calls, the last one `seconds` after the previous update.
  void RunFrames(int frames, double seconds) {
    // These calls come before the clock moves, so they only add to the count as long as no more
    // than a second has passed since the last update.
    for (int i = 0; i < frames - 1; ++i) app.RefreshFrameStats();
    AdvanceClock(seconds);
    app.RefreshFrameStats();
  }
};

TEST_F(FrameStatsTest, TheLineReadsRateSizeFormatAndDepth) {
  // 5987 frames in 100 s give 59.87. Equal back buffer and desktop formats are named once.
  RunFrames(5987, 100.0);
  EXPECT_FLOAT_EQ(app.framesPerSecond, 59.87f);
  EXPECT_STREQ(app.frameStatsText, "59.87 fps (750x450), X8R8G8B8 (D16)");
}

TEST_F(FrameStatsTest, DifferentBackBufferAndDesktopFormatsAreBothNamed) {
  app.backBufferDesc.Format = D3DFMT_R5G6B5;
  app.enumerator.needsDepthBuffer = false;
  // 3 frames in 1.5 s give 2.00; without a depth buffer the bracketed depth format is left out.
  RunFrames(3, 1.5);
  EXPECT_STREQ(app.frameStatsText, "2.00 fps (750x450), backbuf R5G6B5, adapter X8R8G8B8");
}

TEST_F(FrameStatsTest, TheMultisampleTypeEndsTheLine) {
  struct Case {
    D3DMULTISAMPLE_TYPE type;
    const char* ending;
  };
  // 17 lies past the last multisample type, 16 samples, and must add nothing, just like no
  // multisampling. Each pass lets 2 s go by so that the line is written anew.
  for (Case c : {Case{D3DMULTISAMPLE_NONE, "(D16)"}, Case{D3DMULTISAMPLE_NONMASKABLE, " (Nonmaskable Multisample)"},
                 Case{D3DMULTISAMPLE_2_SAMPLES, " (2x Multisample)"}, Case{D3DMULTISAMPLE_4_SAMPLES, " (4x Multisample)"},
                 Case{D3DMULTISAMPLE_16_SAMPLES, " (16x Multisample)"},
                 Case{static_cast<D3DMULTISAMPLE_TYPE>(17), "(D16)"}}) {
    app.settings.windowedChoice.multisampleType = c.type;
    RunFrames(1, 2.0);
    const std::string text = app.frameStatsText;
    const std::string ending = c.ending;
    // Stops a line shorter than its ending here, before the subtraction below could wrap around.
    ASSERT_GE(text.size(), ending.size()) << text;
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending) << c.type;
    EXPECT_EQ(text.find("Multisample") == std::string::npos, ending.find("Multisample") == std::string::npos) << text;
  }
}

TEST_F(FrameStatsTest, ExactlyOneSecondWaitsAndMoreThanOneUpdates) {
  RunFrames(1, 2.0);  // the first update, at 2 s
  ASSERT_FLOAT_EQ(app.framesPerSecond, 0.5f);
  RunFrames(10, 1.0);  // 3 s: exactly one second later
  EXPECT_FLOAT_EQ(app.framesPerSecond, 0.5f);
  EXPECT_EQ(statsFrameCount, 10u);
  // Nine calls still at 3 s only count, for the limit is not passed; the tenth, at 3.25 s, divides
  // 20 by 3.25 - 2 = 1.25 and gets 16.
  RunFrames(10, 0.25);  // 20 frames in 1.25 s
  EXPECT_FLOAT_EQ(app.framesPerSecond, 16.0f);
  EXPECT_EQ(statsFrameCount, 0u);
  EXPECT_FLOAT_EQ(statsLastTime, 3.25f);
}

TEST_F(FrameStatsTest, TheFirstCallUpdatesAtOnceOnceTheClockIsPastOneSecond) {
  // The last update time starts at 0, so the first interval is measured from the clock's zero: 1.0
  // s is not enough, 1.001 s is.
  AdvanceClock(1.0);
  app.RefreshFrameStats();
  EXPECT_STREQ(app.frameStatsText, "");
  AdvanceClock(0.001);
  app.RefreshFrameStats();
  EXPECT_NE(app.frameStatsText[0], '\0');
}

TEST_F(FrameStatsTest, TheReadingIgnoresThePause) {
  // The frame rate counts wall-clock time; a paused running time does not slow it.
  ASSERT_EQ(pauseCount, 1);
  // 4 frames in 2 s give 2.00. The pause from construction is still held, so a reading of the
  // running time would stand still and never bring an update.
  RunFrames(4, 2.0);
  EXPECT_FLOAT_EQ(app.framesPerSecond, 2.0f);
}

TEST_F(FrameStatsTest, ALongLineIsCutAt89Characters) {
  app.backBufferDesc.Width = 4000000000u;
  app.backBufferDesc.Height = 4000000000u;
  app.backBufferDesc.Format = D3DFMT_A2B10G10R10;
  app.settings.windowedChoice.displayMode.Format = D3DFMT_X1R5G5B5;
  app.settings.windowedChoice.depthStencilFormat = D3DFMT_D24FS8;
  app.settings.windowedChoice.multisampleType = D3DMULTISAMPLE_NONMASKABLE;
  // A million frames in 2 s give 500000.00. In full the line would have 111 characters, so the cut
  // falls inside the multisample ending.
  RunFrames(1000000, 2.0);
  const std::string text = app.frameStatsText;
  EXPECT_EQ(text.size(), 89u);
  EXPECT_EQ(text.rfind("500000.00 fps (", 0), 0u) << text;
}

}  // namespace
