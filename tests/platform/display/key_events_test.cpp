// Keys SDL reports without a keyboard-focus window (SDL's focus change can lag behind the
// window system's) reach the window that took the focus last, and only that one.
#include "backend_window_test.h"
#include "display/video.h"

namespace {

class KeyEventsTest : public BackendWindowTest {
 protected:
  static void PushKeyWithoutWindow(SDL_Keycode key, SDL_Scancode scan) {
    SDL_Event sdl{};
    sdl.type = SDL_KEYDOWN;
    sdl.key.windowID = 0;
    sdl.key.state = SDL_PRESSED;
    sdl.key.keysym.sym = key;
    sdl.key.keysym.scancode = scan;
    ASSERT_TRUE(platform::display::System().PushEvent(sdl));
  }
  static bool NextKey(platform::display::Event* key) {
    platform::display::Event event;
    while (platform::display::PollEvent(&event))
      if (event.kind == platform::display::EventKind::Key) return *key = event, true;
    return false;
  }
};

TEST_F(KeyEventsTest, AKeyWithoutAFocusWindowGoesToTheWindowThatTookTheFocus) {
  DrainEvents();
  platform::display::FocusBackendWindow(window);
  PushKeyWithoutWindow(SDLK_f, SDL_SCANCODE_F);
  platform::display::Event key;
  ASSERT_TRUE(NextKey(&key));
  EXPECT_EQ(key.window, window);
  EXPECT_EQ(key.vk, 'F');
  EXPECT_TRUE(key.down);
}

TEST_F(KeyEventsTest, AKeyWithoutAFocusWindowIsDroppedWhenNoWindowHasTheFocus) {
  platform::display::FocusBackendWindow(window);
  ASSERT_TRUE(platform::testing::InjectFocus(window, false));
  DrainEvents();
  PushKeyWithoutWindow(SDLK_f, SDL_SCANCODE_F);
  platform::display::Event key;
  EXPECT_FALSE(NextKey(&key));
}

}  // namespace
