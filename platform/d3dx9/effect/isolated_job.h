// Runs a job in a forked child process with bounded memory, stack and time, so that a crash,
// an exhausted limit or a hang of the job ends the child and never the caller. The job sends
// its results back as records through a pipe; the records that arrived before the child
// stopped are kept. The child has only the calling thread: a worker thread of ours inside the
// allocator at the fork would leave it locked there (AddressSanitizer's allocator is not made
// safe for fork), so the modules with worker threads wait for them to end at a fork
// (pthread_atfork: the texture fills, the font configuration's loading).
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::d3dx9 {

struct IsolationLimits {
  size_t memoryBytes = size_t{1} << 30;  // address space the child may add to what it inherits
  size_t stackBytes = size_t{64} << 20;  // stack of the thread the job runs on
  std::chrono::milliseconds deadline{60000};
  size_t resultBytes = size_t{256} << 20;  // the most the job may send back
};

enum class JobOutcome { Finished, Crashed, OutOfMemory, OutOfStack, TimedOut };

struct JobResult {
  JobOutcome outcome = JobOutcome::Crashed;
  std::vector<std::string> records;  // in the order the job sent them
  std::string reason;                // why it stopped, when not Finished: "it crashed (SIGSEGV)", ...
};

using RecordSink = std::function<void(std::string_view record)>;
using IsolatedJob = std::function<void(const RecordSink& send)>;

// A std::bad_alloc leaving the job, or a thread it cannot start, counts as OutOfMemory.
JobResult RunIsolated(const IsolatedJob& job, const IsolationLimits& limits = {});

}  // namespace platform::d3dx9
