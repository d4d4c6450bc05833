/*
 * Runs the controller commands on a real port the way the editor's window does, and records when
 * each phase ended, how much CPU time the process had used and how many threads it had. RunCommand
 * sets up a TComPort, probes with Transfer::IsConnected, loads or saves, then closes, stamping a
 * TOutcome along the way. ExpectedFrames and RegisterCommands describe the same exchange from the
 * line's side: the probe's write and read, the frequency register, then the curve registers in
 * TransferOrder. TNodeRemovalWatch runs its own thread blocked in poll on an inotify watch and an
 * eventfd; it records the first removal of the node under a mutex until Stop writes the eventfd
 * and joins the thread.
 */
#include "GuestCommand.h"

#include "controller/RegisterMap.h"
#include "controller/Transfer.h"
#include "serial/ComPort.h"

#include <dirent.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace HwGuest {

namespace {

// Command characters that open each frame on the line.
constexpr char WriteCommand = 'w';
constexpr char ReadCommand = 'r';

// The window's progress window, which the test has no use for.
class TNoProgress : public Transfer::TProgressSink {
 public:
  void Start(const std::string&, const std::string&, int) override {}
  void Message(const std::string&) override {}
  void Step() override {}
  void Finish() override {}
};

// A frame is the command, the register byte and, only for a value of 0 or more, a value byte.
// Reads keep the default -1, so they are two bytes and writes are three: register 5 written with 0
// gives 'w', 5, 0.
void AddFrame(std::string& bytes, char command, int reg, int value = -1) {
  bytes += command;
  bytes += static_cast<char>(reg);
  if (value >= 0) bytes += static_cast<char>(value);
}

}  // namespace

int RegisterCommands(TCommand command) {
  switch (command) {
    case TCommand::cmTest: return 2;
    case TCommand::cmRead: return 2 + 1 + Transfer::CurveEntries;
    // The probe's two frames, one for the frequency register, and for each curve entry a write
    // plus its read-back.
    case TCommand::cmWrite: return 2 + 1 + 2 * Transfer::CurveEntries;
  }
  // Reached only for a value outside the three named commands.
  return 0;
}

std::string ExpectedFrames(TCommand command, const TSpedV4Device& profile) {
  std::string bytes;
  AddFrame(bytes, WriteCommand, Transfer::ProbeRegister, Transfer::ProbeValue);
  AddFrame(bytes, ReadCommand, Transfer::ProbeRegister);
  if (command == TCommand::cmTest) return bytes;
  // Zeroed and then filled from the profile, so that the write frames carry the values a Write of
  // this profile sends.
  Transfer::TRegisterFile regs{};
  Transfer::ProfileToRegisters(profile, regs);
  if (command == TCommand::cmRead)
    AddFrame(bytes, ReadCommand, Transfer::FrequencyRegister);
  else
    AddFrame(bytes, WriteCommand, Transfer::FrequencyRegister, regs[Transfer::FrequencyRegister]);
  // Each curve register in transfer order gets a write (Write only), followed by a read.
  for (int entry : Transfer::TransferOrder()) {
    const int reg = Transfer::CurveRegister(entry);
    if (command == TCommand::cmWrite) AddFrame(bytes, WriteCommand, reg, regs[reg]);
    AddFrame(bytes, ReadCommand, reg);
  }
  return bytes;
}

// RUSAGE_SELF sums every thread of the process, so the event thread's CPU time is counted too.
double CpuSeconds() {
  rusage ru{};
  ::getrusage(RUSAGE_SELF, &ru);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(ru.ru_utime) + seconds(ru.ru_stime);
}

// Each entry of /proc/self/task is one thread; "." and ".." are skipped. If the directory cannot
// be opened, the count is 0.
int ThreadCount() {
  int n = 0;
  if (DIR* d = ::opendir("/proc/self/task")) {
    while (const dirent* e = ::readdir(d))
      if (e->d_name[0] != '.') ++n;
    ::closedir(d);
  }
  return n;
}

TOutcome RunCommand(const std::string& port, TCommand command, TSpedV4Device& profile) {
  TOutcome out;
  // Counted before Open, so that the count after Close shows whether the port left a thread
  // running.
  out.ThreadsBefore = ThreadCount();
  TComPort com;
  // As the window: hand-overs held for the whole command, the waits served by a hook (here with
  // no window to serve).
  com.HoldHandOvers(true);
  com.SetWaitHook([] {});
  com.SetPort(port);
  // If Open fails, the message is kept and Connected and Result stay false. ThreadsAfter is still
  // filled in so the thread check can run.
  try {
    com.Open();
  } catch (const EComError& e) {
    out.OpenError = e.what();
    out.ThreadsAfter = ThreadCount();
    return out;
  }
  out.Opened = true;
  com.SetDTR(true);
  com.SetRTS(true);
  TNoProgress progress;
  // Stamped before the probe, so TransferEnd - ProbeStart covers the probe's frames as well as the
  // transfer. That matches RegisterCommands, which counts the probe's two.
  out.ProbeStart = TClock::now();
  out.Connected = Transfer::IsConnected(com);
  // No transfer is tried without a probe answer, and Result then stays false.
  if (out.Connected && command == TCommand::cmRead)
    out.Result = Transfer::LoadFromDevice(com, profile, progress) == Transfer::TOutcome::toDone;
  if (out.Connected && command == TCommand::cmWrite)
    out.Result = Transfer::SaveToDevice(com, profile, progress) == Transfer::TOutcome::toDone;
  if (command == TCommand::cmTest) out.Result = out.Connected;
  out.TransferEnd = TClock::now();
  // CPU is sampled at the transfer's end and after Close, so the two spans can be measured
  // separately against a removal time.
  out.CpuAtTransferEnd = CpuSeconds();
  out.CloseStart = TClock::now();
  // The hook is cleared and the hand-overs are released before Close, undoing the setup in reverse
  // order.
  com.SetWaitHook({});
  com.HoldHandOvers(false);
  com.Close();
  out.CloseEnd = TClock::now();
  out.CpuAtCloseEnd = CpuSeconds();
  // Close has joined the event thread; the kernel may list it for a moment longer.
  out.ThreadsAfter = ThreadCount();
  // At most 50 retries, 2 ms apart (about 100 ms), stopping as soon as the count is back down to
  // the count before Open.
  for (int i = 0; i < 50 && out.ThreadsAfter > out.ThreadsBefore; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    out.ThreadsAfter = ThreadCount();
  }
  return out;
}

// FName is the node's last path component; both descriptors are non-blocking.
TNodeRemovalWatch::TNodeRemovalWatch(const std::string& nodePath)
    : FName(nodePath.substr(nodePath.rfind('/') + 1)),
      FInotify(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)),
      FStop(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  // An IN_DELETE watch on the directory reports each removed entry by name, which Run compares
  // with FName.
  const std::string dir = nodePath.substr(0, nodePath.rfind('/'));
  // If inotify could not be set up, no watch is added; the thread still runs and Seen stays false.
  if (FInotify.Valid()) ::inotify_add_watch(FInotify.Get(), dir.c_str(), IN_DELETE);
  // Started last, so that every field Run reads is already set.
  FThread = std::thread([this] { Run(); });
}

TNodeRemovalWatch::~TNodeRemovalWatch() { Stop(); }

// Safe to call more than once: after the first join the thread is no longer joinable. Writing 1 to
// the eventfd wakes Run's poll.
void TNodeRemovalWatch::Stop() {
  if (!FThread.joinable()) return;
  const uint64_t one = 1;
  [[maybe_unused]] auto n = ::write(FStop.Get(), &one, sizeof one);
  FThread.join();
}

bool TNodeRemovalWatch::Seen() const {
  std::lock_guard lock(FMutex);
  return FSeen;
}

TClock::time_point TNodeRemovalWatch::When() const {
  std::lock_guard lock(FMutex);
  return FWhen;
}

double TNodeRemovalWatch::CpuAtRemoval() const {
  std::lock_guard lock(FMutex);
  return FCpu;
}

void TNodeRemovalWatch::Run() {
  alignas(inotify_event) char buf[4096];
  for (;;) {
    pollfd fds[2] = {{FStop.Get(), POLLIN, 0}, {FInotify.Get(), POLLIN, 0}};
    // A failed poll, such as one interrupted by a signal, is simply retried.
    if (::poll(fds, 2, -1) < 0) continue;
    // The stop descriptor is checked first, so a stop request wins over pending inotify events.
    if (fds[0].revents) return;
    const ssize_t n = ::read(FInotify.Get(), buf, sizeof buf);
    // Walks the variable-length records. Each one takes a header plus ev->len name bytes; a failed
    // read (n of -1) runs no iteration.
    for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
      const auto* ev = reinterpret_cast<const inotify_event*>(buf + at);
      // Records without a name are skipped, and only the first matching removal is kept.
      if (ev->len > 0 && FName == ev->name) {
        // Time and CPU are read before taking the lock, so the lock does not delay the stamp.
        const auto now = TClock::now();
        const double cpu = CpuSeconds();
        std::lock_guard lock(FMutex);
        if (!FSeen) {
          FSeen = true;
          FWhen = now;
          FCpu = cpu;
        }
      }
      at += static_cast<ssize_t>(sizeof(inotify_event) + ev->len);
    }
  }
}

// The first stat comes before the deadline test, so a zero limit gives exactly one check; after
// that it polls every 10 ms.
bool WaitForNode(const std::string& path, bool present, std::chrono::milliseconds limit) {
  const auto end = TClock::now() + limit;
  for (;;) {
    struct stat st {};
    if ((::stat(path.c_str(), &st) == 0) == present) return true;
    if (TClock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace HwGuest
