/*
 * Forks a child that runs the job on a thread with a stack of its own, while the caller collects
 * the child's pipe output and then reaps it. Records travel through the pipe; the reason for
 * stopping travels separately, as an exit code or signal. The caller reads until the end of the
 * pipe, the deadline or the size cap, kills the child in the last two cases, and only then waits
 * for it. Inside the child the guard range, the address space limit and the fault handler must be
 * in place before the job starts.
 */
#include "isolated_job.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

#include "length_prefixed.h"

namespace platform::d3dx9 {
namespace {

// Describe turns these exit codes back into an outcome, so both sides have to agree on them; 0
// means the job returned normally.
constexpr int kOutOfMemoryExit = 86;
constexpr int kOutOfStackExit = 87;
constexpr int kExceptionExit = 88;
constexpr size_t kStackGuardBytes = size_t{1} << 20;

// --- the child ---

// The job thread's guard region: a fault there is the stack running out.
uintptr_t guardLow = 0;
uintptr_t guardHigh = 0;
// Static storage, so the handler has room to run when the job's stack has none left.
alignas(16) char faultStack[64 * 1024];

// Uses the fault address to tell a stack overflow from other crashes. The range is half-open and
// is set in RunChild before the job thread exists.
void OnFault(int signal, siginfo_t* info, void*) {
  auto address = reinterpret_cast<uintptr_t>(info->si_addr);
  if (address >= guardLow && address < guardHigh) _exit(kOutOfStackExit);
  // Ends the child with the signal: pending until the handler returns, or met again by the
  // faulting instruction.
  ::signal(signal, SIG_DFL);
  raise(signal);
}

// On a signal stack of its own (or the sanitizer's, when it set one up for the thread).
void CatchStackFaults() {
  stack_t alternate{};
  // The alternate stack is a per-thread setting, so this has to run on the job thread itself. The
  // first call only asks whether one is already set.
  sigaltstack(nullptr, &alternate);
  if (alternate.ss_flags & SS_DISABLE) {
    alternate = {};
    alternate.ss_sp = faultStack;
    alternate.ss_size = sizeof faultStack;
    sigaltstack(&alternate, nullptr);
  }
  struct sigaction action {};
  action.sa_sigaction = OnFault;
  // Without SA_ONSTACK the handler would be started on the exhausted stack and could not run.
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  sigaction(SIGSEGV, &action, nullptr);
  sigaction(SIGBUS, &action, nullptr);
}

void WriteAll(int fd, const void* data, size_t size) {
  const char* bytes = static_cast<const char*>(data);
  // A pipe may accept only part of the data, so the rest is sent in further rounds.
  while (size > 0) {
    ssize_t written = write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) _exit(kExceptionExit);  // the caller is gone
    bytes += written;
    size -= size_t(written);
  }
}

struct ChildJob {
  const IsolatedJob* job;
  int fd;
  int exitCode = kExceptionExit;
};

// Turns the way the job ended into child.exitCode, which RunChild reads after the join. Exceptions
// have to be caught here, since one leaving a thread's start function would terminate the process
// and lose the distinction between lack of memory and other exceptions.
void* RunJobThread(void* argument) {
  auto& child = *static_cast<ChildJob*>(argument);
  CatchStackFaults();
  try {
    (*child.job)([&child](std::string_view record) {
      std::string frame;
      AppendField(frame, record);
      WriteAll(child.fd, frame.data(), frame.size());
    });
    child.exitCode = 0;
  } catch (const std::bad_alloc&) {
    child.exitCode = kOutOfMemoryExit;
  } catch (...) {
    child.exitCode = kExceptionExit;
  }
  return nullptr;
}

// The first number in statm is the total mapped size in pages: 50000 pages of 4096 bytes are
// 204800000 bytes. If it cannot be read the result is 0, and the limit built on it is tighter.
size_t AddressSpaceInUse() {
  FILE* statm = std::fopen("/proc/self/statm", "r");
  unsigned long pages = 0;
  if (statm) {
    if (std::fscanf(statm, "%lu", &pages) != 1) pages = 0;
    std::fclose(statm);
  }
  return size_t(pages) * size_t(sysconf(_SC_PAGESIZE));
}

// RLIMIT_AS counts everything mapped, including what the fork inherited, so the allowance is added
// to the current size: 200 MiB in use plus 1024 MiB gives a limit of 1224 MiB. A lower limit
// already in force is kept. Core files are turned off, so a crash leaves none.
void LimitAddressSpace(size_t extraBytes) {
  rlimit limit{};
  getrlimit(RLIMIT_AS, &limit);
  rlim_t wanted = rlim_t(AddressSpaceInUse() + extraBytes);
  if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > wanted) limit.rlim_cur = wanted;
  setrlimit(RLIMIT_AS, &limit);
  rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
}

[[noreturn]] void RunChild(const IsolatedJob& job, const IsolationLimits& limits, int fd) {
  // The kernel kills the child if the thread that forked it ends first, so no job is left running
  // alone.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  signal(SIGINT, SIG_DFL);
  signal(SIGTERM, SIG_DFL);
  size_t mapped = limits.stackBytes + kStackGuardBytes;
  void* stack = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (stack == MAP_FAILED) _exit(kOutOfMemoryExit);
  // The stack grows downwards, so the guard is the low end of the mapping: with the default 64 MiB
  // stack, 65 MiB are mapped and the lowest 1 MiB is unreadable. A stack handed to pthread gets no
  // guard from the library.
  mprotect(stack, kStackGuardBytes, PROT_NONE);
  guardLow = reinterpret_cast<uintptr_t>(stack);
  guardHigh = guardLow + kStackGuardBytes;
  // Comes after the mapping, so the job's stack is already counted as in use and does not eat into
  // memoryBytes.
  LimitAddressSpace(limits.memoryBytes);
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstack(&attributes, static_cast<char*>(stack) + kStackGuardBytes, limits.stackBytes);
  ChildJob child{&job, fd};
  pthread_t thread;
  if (pthread_create(&thread, &attributes, RunJobThread, &child) != 0) _exit(kOutOfMemoryExit);
  pthread_join(thread, nullptr);
  // _exit skips the exit handlers and the buffered output inherited from the caller, which belong
  // to the caller alone.
  _exit(child.exitCode);
}

// --- the caller ---

// The last record may be cut off where the child stopped.
std::vector<std::string> SplitRecords(std::string_view bytes) {
  std::vector<std::string> records;
  std::string_view record;
  while (TakeField(bytes, record)) records.emplace_back(record);
  return records;
}

std::string SignalName(int signal) {
  const char* abbreviation = sigabbrev_np(signal);
  return abbreviation ? std::string("SIG") + abbreviation : "signal " + std::to_string(signal);
}

void Describe(int status, JobResult& result) {
  // A child ended by a signal gets -1, which matches none of the codes and falls through to the
  // signal case. The branches that set no outcome rely on JobResult starting as Crashed.
  int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (code == 0) result.outcome = JobOutcome::Finished;
  else if (code == kOutOfMemoryExit) result.outcome = JobOutcome::OutOfMemory, result.reason = "it ran out of memory";
  else if (code == kOutOfStackExit) result.outcome = JobOutcome::OutOfStack, result.reason = "it ran out of stack";
  else if (code == kExceptionExit) result.reason = "it stopped on an exception";
  else if (WIFSIGNALED(status)) result.reason = "it crashed (" + SignalName(WTERMSIG(status)) + ")";
  else result.reason = "it exited with code " + std::to_string(code);
}

// Reads until the child closes its end, the deadline passes or it sends more than `cap` bytes.
enum class ReadEnd { Closed, Deadline, TooMuch };

ReadEnd ReadUntilClosed(int fd, std::chrono::milliseconds deadline, size_t cap, std::string& bytes) {
  auto end = std::chrono::steady_clock::now() + deadline;
  char buffer[64 * 1024];
  while (true) {
    // Recomputed each round from a fixed end, so interruptions and a slow trickle of data do not
    // extend the deadline.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return ReadEnd::Deadline;
    pollfd wait{fd, POLLIN, 0};
    int ready = poll(&wait, 1, int(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    // A poll that timed out goes back to the top, where the time left decides.
    if (ready <= 0) continue;
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return ReadEnd::Closed;
    bytes.append(buffer, size_t(got));
    // Checked after appending, so `bytes` can pass the cap by up to one buffer, 64 KiB.
    if (bytes.size() > cap) return ReadEnd::TooMuch;
  }
}

}  // namespace

JobResult RunIsolated(const IsolatedJob& job, const IsolationLimits& limits) {
  JobResult result;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    result.reason = std::string("it could not start (") + std::strerror(errno) + ")";
    return result;
  }
  pid_t child = fork();
  if (child < 0) {
    result.outcome = errno == ENOMEM ? JobOutcome::OutOfMemory : JobOutcome::Crashed;
    result.reason = std::string("it could not start (") + std::strerror(errno) + ")";
    close(ends[0]);
    close(ends[1]);
    return result;
  }
  if (child == 0) {
    close(ends[0]);
    RunChild(job, limits, ends[1]);
  }
  // The caller's copy of the write end must go before reading, or the end of the pipe would never
  // be seen.
  close(ends[1]);
  std::string bytes;
  ReadEnd end = ReadUntilClosed(ends[0], limits.deadline, limits.resultBytes, bytes);
  close(ends[0]);
  if (end != ReadEnd::Closed) kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // Done for every outcome, so a job that timed out or crashed still delivers its complete
  // records.
  result.records = SplitRecords(bytes);
  // After a kill the status would only show our own SIGKILL, so how the reading ended is looked at
  // first.
  if (end == ReadEnd::Deadline) {
    result.outcome = JobOutcome::TimedOut;
    char reason[64];
    std::snprintf(reason, sizeof reason, "it took longer than %.1f s", double(limits.deadline.count()) / 1000.0);
    result.reason = reason;
  } else if (end == ReadEnd::TooMuch) {
    result.outcome = JobOutcome::OutOfMemory;
    result.reason = "it sent back more than " + std::to_string(limits.resultBytes >> 20) + " MiB";
  } else {
    Describe(status, result);
  }
  return result;
}

}  // namespace platform::d3dx9
