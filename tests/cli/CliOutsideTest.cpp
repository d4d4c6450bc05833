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
#include <unistd.h>
#include <csignal>

namespace {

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

}  // namespace
