// torvanic-cli meeting what it does not control: another program holding its port under a name
// made of terminal control bytes, the terminal closed or the reader of its output gone in the
// middle of a write, a log that cannot be written at the end.
#include "CliRun.h"
#include "EscSimulator.h"
#include "ShownText.h"
#include "SpedV4Device.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <csignal>

namespace {

// The profile the tests write: not the default.
struct TGoodProfile : TSpedV4Device {
  TGoodProfile() {
    Clear();
    SetY(20, 200);
    SetFrequencies(13, 13);
  }
};

// A process named `name` holding `port` open until it is dropped: there when the constructor
// returns. It keeps nothing else of the test program open (the simulator's end of the terminal
// would make it the terminal's device side, not a user of the port).
class THolder {
 public:
  THolder(const std::string& port, const char* name) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    FPid = ::fork();
    if (FPid == 0) {  // only system calls from here: the test program has threads
      for (int fd = 3; fd < 1024; ++fd)
        if (fd != ready[1]) ::close(fd);
      ::prctl(PR_SET_NAME, name);
      const bool open = ::open(port.c_str(), O_RDWR | O_NOCTTY) >= 0;
      [[maybe_unused]] auto n = ::write(ready[1], open ? "y" : "n", 1);
      for (;;) ::pause();
    }
    ::close(ready[1]);
    pollfd p{ready[0], POLLIN, 0};
    char answer = 0;
    FReady = ::poll(&p, 1, 10000) == 1 && ::read(ready[0], &answer, 1) == 1 && answer == 'y';
    ::close(ready[0]);
  }
  ~THolder() {
    if (FPid <= 0) return;
    ::kill(FPid, SIGKILL);
    ::waitpid(FPid, nullptr, 0);
  }
  bool Ready() const { return FReady; }

 private:
  pid_t FPid = -1;
  bool FReady = false;
};

// The holder's name reaches the user escaped, in the message and in --json: it never clears the
// screen.
TEST(CliOutside, HolderNamedWithControlBytes) {
  struct TCase {
    std::vector<std::string> Args;  // the port after them
    int Status;
    std::string Out, Err;
  };
  const TCase cases[] = {
      {{"test"}, 3, "", "It is held open by \\x1b[2J\\x1b[Hevil (process "},
      {{"check", "--json"}, 3, "is in use by another program: \\\\x1b[2J\\\\x1b[Hevil (process ", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Args.front());
    TTempDir dir;
    TEscSimulator sim;
    const THolder holder(sim.SlavePath(), "\x1b[2J\x1b[Hevil");
    ASSERT_TRUE(holder.Ready());
    auto args = c.Args;
    args.insert(args.begin() + 1, sim.SlavePath());
    const TResult r = Finish(dir, Start(dir, args));
    EXPECT_EQ(r.Status, c.Status) << r.Err;
    EXPECT_NE(r.Out.find(c.Out), std::string::npos) << r.Out;
    EXPECT_NE(r.Err.find(c.Err), std::string::npos) << r.Err;
    EXPECT_EQ(ShownLines(r.Out), r.Out);
    EXPECT_EQ(ShownLines(r.Err), r.Err);
    EXPECT_EQ(sim.FrameCount(), 0);
  }
}

// The kinds of the history's entries, newest first, as `history --json` lists them.
std::vector<std::string> HistoryKinds(const TTempDir& dir) {
  TTempDir listing;
  const TResult r = Finish(listing, Start(listing, {"history", "--json"}, true, dir.File("history")));
  std::vector<std::string> kinds;
  for (size_t at = 0; (at = r.Out.find("\"kind\": \"", at)) != std::string::npos; at += 9)
    kinds.push_back(r.Out.substr(at + 9, r.Out.find('"', at + 9) - at - 9));
  return kinds;
}

// The terminal closed (SIGHUP) or the reader of the output gone (a pipe into `head`) in the middle
// of a write end it as Ctrl+C does: the note of where the controller was left, the log, and the
// history of what was done before.
TEST(CliOutside, HangUpAndClosedOutputEndAWriteAsCtrlC) {
  struct TCase {
    const char* Name;
    std::vector<std::string> Args;  // after "write good.spp"; "@port", "@port2" filled in
    long HangUpAtFrame;             // 0: the output is a pipe without a reader instead
    const char* Says;
    std::vector<std::string> Kept;  // the history's entries, newest first
    long Frames2;
  };
  const TCase cases[] = {
      // The probe (2 frames), the backup read (97), then the write.
      {"HangUp",
       {"@port", "--backup"},
       120,
       "the controller holds part of the new profile; write it again",
       {"read"},
       0},
      {"ClosedOutput", {"@port", "@port2"}, 0, "interrupted after 1 controller written", {"write"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempDir dir;
    TGoodProfile().SaveToFile(dir.File("good.spp"));
    std::atomic<pid_t> pid = 0;
    std::atomic<long> frames = 0;
    TEscSimulator::TOptions o;
    // The signal comes while the frame is answered, so the register commands after it see it.
    o.OnFrame = [&](char, uint8_t, uint8_t, bool) {
      if (++frames == c.HangUpAtFrame && pid > 0) ::kill(pid, SIGHUP);
    };
    TEscSimulator sim(o), sim2;
    std::vector<std::string> args = {"write", dir.File("good.spp"), "--log", dir.File("log.txt")};
    for (const auto& a : c.Args) args.push_back(a == "@port" ? sim.SlavePath() : a == "@port2" ? sim2.SlavePath() : a);
    int pipe[2] = {-1, -1};
    if (c.HangUpAtFrame == 0) {
      ASSERT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
      ::close(pipe[0]);
    }
    pid = Start(dir, args, true, "", {"LANG=C"}, pipe[1]);
    if (pipe[1] >= 0) ::close(pipe[1]);
    const TResult r = Finish(dir, pid);
    EXPECT_EQ(r.Status, 130);
    EXPECT_NE(r.Err.find(c.Says), std::string::npos) << r.Err;
    EXPECT_NE(TTempDir::Read(dir.File("log.txt")).find("Exit status: 130\n"), std::string::npos);
    EXPECT_EQ(HistoryKinds(dir), c.Kept);
    EXPECT_EQ(sim2.FrameCount(), c.Frames2);
  }
}

// A log that cannot be written at the end is said; a command that succeeded then ends with a
// status of its own, one that failed keeps its own.
TEST(CliOutside, LogThatCannotBeWritten) {
  for (const bool silent : {false, true}) {
    SCOPED_TRACE(silent ? "silent" : "connected");
    TTempDir dir;
    TTempDir::Write(dir.File("log.txt"), "kept");
    ::chmod(dir.File("log.txt").c_str(), 0444);  // read-only: not replaced, also for root
    TEscSimulator::TOptions o;
    o.Silent = silent;
    TEscSimulator sim(o);
    const TResult r = Finish(dir, Start(dir, {"test", sim.SlavePath(), "--log", dir.File("log.txt")}));
    EXPECT_EQ(r.Status, silent ? 1 : 4);
    EXPECT_NE(r.Err.find("the log could not be written: "), std::string::npos) << r.Err;
    EXPECT_EQ(TTempDir::Read(dir.File("log.txt")), "kept");
  }
}

}  // namespace
