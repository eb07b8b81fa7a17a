// A fork while fontconfig's configuration is still loading on its thread waits for that thread
// to end: the child has no copy of the thread, so it would wait for the loading for ever, or
// find the allocator locked by it. The configuration is a pipe the test hands over only once the
// fork has begun. Its own executable: fontconfig reads its configuration once per process.
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>

#include "font_configuration.h"

namespace {

using namespace std::chrono_literals;

std::string configurationPipe;

// A fork handler registered after the loading's own, so it runs before it. The loading thread
// opens the pipe and reads it to the end; the system's configuration keeps it busy after.
void HandTheConfigurationOver() {
  constexpr std::string_view kConfiguration =
      "<?xml version=\"1.0\"?>\n<fontconfig><include>/etc/fonts/fonts.conf</include></fontconfig>\n";
  int pipe = -1;
  const auto limit = std::chrono::steady_clock::now() + 30s;
  while ((pipe = open(configurationPipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0 && errno == ENXIO &&
         std::chrono::steady_clock::now() < limit)
    poll(nullptr, 0, 1);  // no reader yet
  if (pipe < 0) return;
  [[maybe_unused]] const ssize_t written = write(pipe, kConfiguration.data(), kConfiguration.size());
  close(pipe);
}

TEST(FontConfigurationLoading, AChildForkedWhileItLoadsMakesFonts) {
  char folder[] = "/tmp/font_loading_fork_XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  configurationPipe = std::string(folder) + "/fonts.conf";
  ASSERT_EQ(mkfifo(configurationPipe.c_str(), 0600), 0);
  setenv("FONTCONFIG_FILE", configurationPipe.c_str(), 1);
  platform::gdi::StartLoadingFontConfiguration();
  ASSERT_EQ(pthread_atfork(HandTheConfigurationOver, nullptr, nullptr), 0);

  const pid_t child = fork();
  if (child == 0)
    _exit(CreateFontA(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, ANTIALIASED_QUALITY, 0, "Arial") ? 0 : 1);
  ASSERT_GT(child, 0);
  int status = 0;
  bool ended = false;
  for (const auto limit = std::chrono::steady_clock::now() + 30s;
       !(ended = waitpid(child, &status, WNOHANG) == child) && std::chrono::steady_clock::now() < limit;)
    poll(nullptr, 0, 10);
  if (!ended) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  EXPECT_TRUE(ended) << "the child did not answer in 30 s";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  unlink(configurationPipe.c_str());
  rmdir(folder);
}

}  // namespace
