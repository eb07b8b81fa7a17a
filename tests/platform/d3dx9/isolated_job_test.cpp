/*
 * Runs small jobs in a child process through RunIsolated and checks what the parent learns: the
 * outcome, the reason in words and the records the child sent. A job can report only through its
 * RecordSink, since changes to captured variables stay in the child. The jobs that must be stopped
 * share one parameterised test, where each case brings its own job, limits and expected ending.
 */
#include "effect/isolated_job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace platform::d3dx9 {
namespace {

using namespace std::chrono_literals;

// Deeper than any stack; the addition after the call keeps every level's frame.
int RecurseDeeply(int depth) {
  // Volatile keeps the array in every frame, so each level uses at least 256 bytes and a 1 MiB
  // stack is gone within 4096 levels.
  volatile char frame[256];
  frame[0] = char(depth);
  if (depth > (1 << 30)) return 0;
  return RecurseDeeply(depth + 1) + frame[0];
}

TEST(IsolatedJob, RecordsComeBackInOrderWholeAndLargerThanThePipe) {
  // At 3 MiB this is far more than a pipe holds, so the parent must read while the child is still
  // writing, or both would wait forever.
  std::string big(3 << 20, 'x');
  JobResult result = RunIsolated([&](const RecordSink& send) {
    send("first");
    // An empty record must still arrive as a record of its own.
    send("");
    send(big);
  });
  EXPECT_EQ(result.outcome, JobOutcome::Finished) << result.reason;
  ASSERT_EQ(result.records.size(), 3u);
  EXPECT_EQ(result.records[0], "first");
  EXPECT_EQ(result.records[1], "");
  EXPECT_EQ(result.records[2], big);
}

// The name in what also becomes the test's name, so it must be unique and made of letters and
// digits.
struct StoppedJob {
  const char* what;
  IsolatedJob job;
  IsolationLimits limits;
  JobOutcome outcome;
  const char* reason;
};

IsolationLimits Limits(size_t memory, size_t stack, std::chrono::milliseconds deadline,
                       size_t resultBytes = size_t{256} << 20) {
  return IsolationLimits{memory, stack, deadline, resultBytes};
}

class StoppedJobs : public testing::TestWithParam<StoppedJob> {};

// What was sent before the stop must survive it, while "after" must not arrive, because no job
// here returns normally.
TEST_P(StoppedJobs, StopTheChildOnlyAndSayWhy) {
  const StoppedJob& c = GetParam();
  JobResult result = RunIsolated(
      [&](const RecordSink& send) {
        send("before");
        c.job(send);
        send("after");
      },
      c.limits);
  EXPECT_EQ(result.outcome, c.outcome) << result.reason;
  EXPECT_EQ(result.reason, c.reason);
  ASSERT_FALSE(result.records.empty());
  EXPECT_EQ(result.records.front(), "before");
  // Counts instead of comparing the whole list, because the flood case puts records of its own
  // after "before".
  EXPECT_EQ(std::count(result.records.begin(), result.records.end(), "after"), 0);
}

const IsolationLimits kDefault{};

INSTANTIATE_TEST_SUITE_P(
    Cases, StoppedJobs,
    testing::Values(
        StoppedJob{"Fault", [](const RecordSink&) { raise(SIGSEGV); }, kDefault, JobOutcome::Crashed,
                   "it crashed (SIGSEGV)"},
        StoppedJob{"Abort", [](const RecordSink&) { std::abort(); }, kDefault, JobOutcome::Crashed,
                   "it crashed (SIGABRT)"},
        StoppedJob{"UnboundedRecursion", [](const RecordSink&) { RecurseDeeply(0); },
                   Limits(size_t{1} << 30, size_t{1} << 20, 60s), JobOutcome::OutOfStack, "it ran out of stack"},
        StoppedJob{"BadAlloc", [](const RecordSink&) { throw std::bad_alloc(); }, kDefault, JobOutcome::OutOfMemory,
                   "it ran out of memory"},
        StoppedJob{"OtherException", [](const RecordSink&) { throw std::runtime_error("no"); }, kDefault,
                   JobOutcome::Crashed, "it stopped on an exception"},
        StoppedJob{"Exit", [](const RecordSink&) { std::_Exit(3); }, kDefault, JobOutcome::Crashed,
                   "it exited with code 3"},
        StoppedJob{"Hang",
                   [](const RecordSink&) {
                     // The volatile read on each turn keeps the compiler from assuming that the
                     // loop ends and removing it.
                     for (volatile bool forever = true; forever;) {
                     }
                   },
                   Limits(size_t{1} << 30, size_t{1} << 20, 300ms), JobOutcome::TimedOut,
                   "it took longer than 0.3 s"},
        StoppedJob{"FloodOfResults",
                   [](const RecordSink& send) {
                     // Chunks of 1 MiB pass the 8 MiB result limit after a few sends, long before
                     // the 60 s deadline. This limit too is reported as OutOfMemory.
                     std::string chunk(1 << 20, 'y');
                     while (true) send(chunk);
                   },
                   Limits(size_t{1} << 30, size_t{1} << 20, 60s, size_t{8} << 20), JobOutcome::OutOfMemory,
                   "it sent back more than 8 MiB"}),
    [](const testing::TestParamInfo<StoppedJob>& info) { return std::string(info.param.what); });

// Allocation past the limit fails inside the child. AddressSanitizer reports a failed
// allocation itself and ends the child, so there the outcome is a crash; the caller survives
// either way and learns that the child did not finish.
TEST(IsolatedJob, AllocationPastTheMemoryLimitEndsTheChildNotTheCaller) {
  JobResult result = RunIsolated(
      [](const RecordSink& send) {
        std::vector<std::vector<char>> held;
        // Asks for 1024 blocks of 16 MiB, 16 GiB in all, against a limit of 256 MiB, so it fails
        // within the first 16 blocks.
        for (int i = 0; i < 1024; ++i) held.emplace_back(size_t{16} << 20, char(i));
        send("all allocated");
      },
      Limits(size_t{256} << 20, size_t{1} << 20, 60s));
#if defined(__SANITIZE_ADDRESS__)
  EXPECT_NE(result.outcome, JobOutcome::Finished);
#else
  EXPECT_EQ(result.outcome, JobOutcome::OutOfMemory) << result.reason;
#endif
  // The only send comes after the loop, so an empty list shows that the allocations never all
  // succeeded.
  EXPECT_TRUE(result.records.empty());
}

}  // namespace
}  // namespace platform::d3dx9
