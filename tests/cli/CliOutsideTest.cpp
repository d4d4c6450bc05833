// torvanic-cli meeting what it does not control: another program holding its port under a name
// made of terminal control bytes, the reader of its output gone in the middle of a write.
#include "CliRun.h"
#include "EscSimulator.h"
#include "TempDir.h"
#include "profile/SpedV4Device.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <csignal>

namespace {

// The holder's name reaches the user escaped: it never clears the screen.
TEST(CliOutside, HolderNamedWithControlBytes) {
  TTempDir dir;
  TEscSimulator sim;
  const std::string port = sim.SlavePath();
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  if (holder == 0) {                   // system calls only: the test program has threads
    for (int fd = 3; fd < 1024; ++fd)  // the simulator's end of the terminal too
      if (fd != ready[1]) ::close(fd);
    ::prctl(PR_SET_NAME, "\x1b[2J\x1b[Hevil");
    if (::open(port.c_str(), O_RDWR | O_NOCTTY) < 0 || ::write(ready[1], "y", 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  ::close(ready[1]);
  pollfd p{ready[0], POLLIN, 0};
  char answer = 0;
  const bool held = ::poll(&p, 1, 10000) == 1 && ::read(ready[0], &answer, 1) == 1;
  const TResult r = held ? Finish(dir, Start(dir, {"test", port})) : TResult{};
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  ::close(ready[0]);
  ASSERT_TRUE(held);
  EXPECT_EQ(r.Status, 3);
  EXPECT_NE(r.Err.find("It is held open by \\x1b[2J\\x1b[Hevil (process "), std::string::npos) << r.Err;
  EXPECT_EQ(r.Err.find('\x1b'), std::string::npos);
}

// The reader of the output gone (a pipe into `head`) ends a write as Ctrl+C does: the note, the
// log, and the history of the controller written before; nothing sent to the next one.
TEST(CliOutside, ClosedOutputEndsAWriteAsCtrlC) {
  TTempDir dir;
  TSpedV4Device profile;
  profile.Clear();
  profile.SaveToFile(dir.File("p.spp"));
  TEscSimulator sim, sim2;
  int out[2];
  ASSERT_EQ(::pipe2(out, O_CLOEXEC), 0);
  ::close(out[0]);
  const std::vector<std::string> args = {"write",          dir.File("p.spp"), sim.SlavePath(),
                                         sim2.SlavePath(), "--log",           dir.File("log")};
  const pid_t pid = Start(dir, args, true, "", {"LANG=C"}, out[1]);
  ::close(out[1]);
  const TResult r = Finish(dir, pid);
  EXPECT_EQ(r.Status, 130);
  EXPECT_NE(r.Err.find("interrupted after 1 controller written"), std::string::npos) << r.Err;
  EXPECT_NE(TTempDir::Read(dir.File("log")).find("Exit status: 130\n"), std::string::npos);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("history")), {}), 1);
  EXPECT_EQ(sim2.FrameCount(), 0);
}

}  // namespace
