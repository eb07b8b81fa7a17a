// A fork while fontconfig's configuration is still loading on its thread waits for that thread
// to end, so that the child inherits no allocator lock it held. The configuration is a pipe the
// test hands over only once the fork has begun. Its own executable: fontconfig reads its
// configuration once per process.
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "font_configuration.h"

namespace {

std::string configurationPipe;

int ThreadsOfThisProcess() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("Threads:")) return std::stoi(line.substr(8));
  return -1;
}

// A fork handler registered after the loading's own, so it runs before it. The loading thread
// waits in its open of the pipe for a writer; the system's configuration keeps it busy after.
void HandTheConfigurationOver() {
  constexpr std::string_view kConfiguration =
      "<?xml version=\"1.0\"?>\n<fontconfig><include>/etc/fonts/fonts.conf</include></fontconfig>\n";
  const int pipe = open(configurationPipe.c_str(), O_WRONLY | O_CLOEXEC);
  if (pipe < 0) return;
  [[maybe_unused]] const ssize_t written = write(pipe, kConfiguration.data(), kConfiguration.size());
  close(pipe);
}

TEST(FontConfigurationLoading, AForkWaitsForTheLoadingThreadToEnd) {
  char folder[] = "/tmp/font_loading_fork_XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  configurationPipe = std::string(folder) + "/fonts.conf";
  ASSERT_EQ(mkfifo(configurationPipe.c_str(), 0600), 0);
  setenv("FONTCONFIG_FILE", configurationPipe.c_str(), 1);
  const int threadsBefore = ThreadsOfThisProcess();
  platform::gdi::StartLoadingFontConfiguration();
  ASSERT_EQ(pthread_atfork(HandTheConfigurationOver, nullptr, nullptr), 0);

  const pid_t child = fork();
  if (child == 0) _exit(0);
  const int threadsAfter = ThreadsOfThisProcess();
  ASSERT_GT(child, 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(threadsAfter, threadsBefore) << "the loading thread was still running at the fork";
  unlink(configurationPipe.c_str());
  rmdir(folder);
}

}  // namespace
